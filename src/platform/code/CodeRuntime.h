#pragma once

#include "base/Error.h"
#include "platform/code/Module.h"

#include <string>
#include <string_view>
#include <vector>

namespace tovrelin {

/// The runtime refused a module's bytes.
struct BadModuleError : Error {
    using Error::Error;
};

enum class ImageMode { Superset };
enum class ImageResult { Accepted, Malformed, AlreadyLoaded };

std::string_view nameOf(ImageMode mode);
std::string_view nameOf(ImageResult result);

/// Loads code into the process, where it stays for good. Main thread only.
class CodeRuntime {
public:
    /// What is wrong with a module's bytes, as far as that shows without loading them; null if nothing is.
    /// Unlike the rest, any thread may call it.
    static const char* findDefect(std::string_view bytes);

    /// Loads a shared object from its bytes. `origin` names it in errors and in stack text. A second module
    /// of the same name is accepted and listed after the first. An exception from a global initialiser is
    /// logged and ends the process, as one that nothing handles does.
    static const Module& loadModule(std::string_view bytes, const std::string& origin);

    /// In the order of loading.
    static const std::vector<const Module*>& modules();

    /// Checks an image's header line, "tovrelin-image 1 LIBRARY", and records the library. That is all:
    /// native modules bring everything that their generic code needs.
    static ImageResult loadMetadataImage(std::string_view bytes, ImageMode mode);
};

} // namespace tovrelin
