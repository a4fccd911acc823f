#include "platform/code/CodeRuntime.h"

#include "base/File.h"
#include "engine/Log.h"

#include <dlfcn.h>
#include <elf.h>
#include <fmt/format.h>

#include <array>
#include <cstring>
#include <exception>
#include <list>
#include <set>

namespace tovrelin {
namespace {

std::vector<const Module*> loadedModules;
std::set<std::string> librariesWithImage;

/// The loader knows a module by its path, /proc/self/fd/N. Were the file closed, the next module would get
/// the same N and the loader would hand back this one in its place.
std::list<File> moduleFiles;

/// An exception from a module's global initialiser unwinds through the loader and leaves it locked, so that
/// any other thread that needs it would hang. The process cannot go on from there.
void* openOrTerminate(const std::string& path, const std::string& origin) {
    // The loader is declared never to throw; called by its name, it would get no handler.
    void* (*volatile const open)(const char*, int) = ::dlopen;
    try {
        // Binding everything now turns a symbol that the host lacks into an error here, not a crash later.
        return open(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    } catch (...) {
        // Not as an exception entry, or crash capture would report it twice.
        Log::error(fmt::format("An initialiser of the module \"{}\" failed: {}", origin,
                               ErrorReport::caught().text()));
        std::terminate();
    }
}

} // namespace

const char* CodeRuntime::findDefect(std::string_view bytes) {
    // The loader maps segments without comparing them with the file's length, and the first touch beyond the
    // end kills the process.
    const auto holds = [bytes](std::uint64_t offset, std::uint64_t size) {
        return offset <= bytes.size() && size <= bytes.size() - offset;
    };
    if (bytes.empty()) {
        return "it is empty";
    }
    if (!bytes.starts_with(ELFMAG)) {
        return "it is not a shared object";
    }
    Elf64_Ehdr header{};
    if (!holds(0, sizeof header)) {
        return "it is cut short";
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(Elf64_Phdr)) {
        return "it is not a 64-bit shared object";
    }
    if (!holds(header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)) ||
        !holds(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize)) {
        return "it is cut short";
    }
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (!holds(segment.p_offset, segment.p_filesz)) {
            return "it is cut short";
        }
    }
    return nullptr;
}

std::string_view nameOf(ImageMode) {
    return "Superset";
}

std::string_view nameOf(ImageResult result) {
    return std::array{"Accepted", "Malformed", "AlreadyLoaded"}.at(static_cast<std::size_t>(result));
}

const Module& CodeRuntime::loadModule(std::string_view bytes, const std::string& origin) {
    const auto refusal = [&origin](std::string_view reason) {
        return BadModuleError(fmt::format("cannot load the module \"{}\": {}", origin, reason));
    };
    if (const char* defect = findDefect(bytes)) {
        throw refusal(defect);
    }

    File& file = moduleFiles.emplace_back(File::inMemory(origin));
    file.append(bytes);
    void* library = openOrTerminate(fmt::format("/proc/self/fd/{}", file.descriptor()), origin);
    if (library == nullptr) {
        throw refusal(::dlerror());
    }

    const auto* module = static_cast<const Module*>(::dlsym(library, "tovrelinModule"));
    if (module == nullptr) {
        throw refusal("it exports no descriptor \"tovrelinModule\"");
    }
    if (module->abi != moduleAbi) {
        throw refusal(
            fmt::format("it is built for ABI {}, and this player has ABI {}", module->abi, moduleAbi));
    }
    return *loadedModules.emplace_back(module);
}

const std::vector<const Module*>& CodeRuntime::modules() {
    return loadedModules;
}

ImageResult CodeRuntime::loadMetadataImage(std::string_view bytes, ImageMode) {
    constexpr std::string_view magic = "tovrelin-image 1 ";
    const std::string_view header = bytes.substr(0, bytes.find('\n'));
    if (!header.starts_with(magic) || !isPlainName(header.substr(magic.size()))) {
        return ImageResult::Malformed;
    }
    const bool isNew = librariesWithImage.emplace(header.substr(magic.size())).second;
    return isNew ? ImageResult::Accepted : ImageResult::AlreadyLoaded;
}

} // namespace tovrelin
