#include "platform/java/JavaVm.h"

#include "engine/Application.h"
#include "platform/java/JavaClass.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace tovrelin {
namespace {

std::string classPath() {
    std::set<std::string> archives;
    std::error_code noPlugins;
    for (const auto& entry : std::filesystem::directory_iterator(Application::get().pluginsPath, noPlugins)) {
        if (entry.path().extension() == ".jar") {
            archives.insert(entry.path());
        }
    }
    // To Java an empty class path means the working directory, which may hold anything.
    return archives.empty() ? "/dev/null" : fmt::to_string(fmt::join(archives, ":"));
}

/// The VM cuts the main thread's stack down to the size that it gives its own threads, so that must be the
/// size that the process has anyway.
std::string stackSizeOption() {
    constexpr rlim_t largest = rlim_t{256} << 20; // stands in for "unlimited"
    rlimit stack{largest, largest};
    ::getrlimit(RLIMIT_STACK, &stack);
    return fmt::format("-Xss{}", std::min(stack.rlim_cur, largest));
}

JavaVM* startVm() {
    const char* home = std::getenv("JAVA_HOME");
    const auto path = fmt::format("{}/lib/server/libjvm.so", home && *home ? home : TOVRELIN_JAVA_HOME);
    void* library = ::dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? ::dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (entry == nullptr) {
        throw JavaError(fmt::format("no Java VM is available: {}", ::dlerror()));
    }

    std::string classPathOption = "-Djava.class.path=" + classPath();
    std::string stackSize = stackSizeOption();
    std::string leaveSignalsAlone = "-Xrs";
    // The VM is never shut down, so it would leave its statistics file behind in every run.
    std::string noStatisticsFile = "-XX:-UsePerfData";
    std::array<JavaVMOption, 4> options{{{classPathOption.data(), nullptr},
                                         {stackSize.data(), nullptr},
                                         {leaveSignalsAlone.data(), nullptr},
                                         {noStatisticsFile.data(), nullptr}}};
    JavaVMInitArgs arguments{JNI_VERSION_10, options.size(), options.data(), JNI_TRUE};

    JavaVM* vm = nullptr;
    void* environment = nullptr;
    const jint result = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry)(&vm, &environment, &arguments);
    if (result != JNI_OK) {
        throw JavaError(fmt::format("the Java VM {} did not start: error {}", path, result));
    }
    return vm;
}

/// A thread that has entered the VM must leave it before it ends.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

} // namespace

JNIEnv& javaEnvironment() {
    static JavaVM* const vm = startVm();

    void* environment = nullptr;
    if (vm->GetEnv(&environment, JNI_VERSION_10) != JNI_OK) {
        if (vm->AttachCurrentThreadAsDaemon(&environment, nullptr) != JNI_OK) {
            throw JavaError("this thread cannot enter the Java VM");
        }
        thread_local const Attachment attachment{vm};
    }
    return *static_cast<JNIEnv*>(environment);
}

} // namespace tovrelin
