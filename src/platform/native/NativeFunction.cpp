#include "platform/native/NativeFunction.h"

#include "engine/Application.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>

namespace tovrelin {

void* findNativeEntry(const char* library, const char* entry) {
    const std::string fileName = fmt::format("lib{}.so", library);
    const std::string plugin = Application::get().pluginsPath + '/' + fileName;

    void* handle =
        ::dlopen((std::filesystem::exists(plugin) ? plugin : fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw NativeLookupError(
            fmt::format("cannot open the native library \"{}\": {}", library, ::dlerror()));
    }
    void* address = ::dlsym(handle, entry);
    if (address == nullptr) {
        throw NativeLookupError(fmt::format("the native library \"{}\" has no entry \"{}\"", library, entry));
    }
    return address;
}

} // namespace tovrelin
