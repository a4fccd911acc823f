#pragma once

// All that a code module needs to describe itself. In one of its source files:
//
//     TOVRELIN_MODULE("HotUpdate", {"UIManager", {{"OpenUpdateUI", &UIManager::OpenUpdateUI}}});

#include <cstdint>
#include <string>
#include <vector>

namespace tovrelin {

/// Raised whenever a change to the engine or the toolkit breaks modules that were built before it.
inline constexpr std::uint32_t moduleAbi = 2;

/// A public static method without parameters.
struct ModuleMethod {
    std::string name;
    void (*invoke)();
};

struct ModuleType {
    std::string name;
    std::vector<ModuleMethod> methods;

    /// Throws a LookupError that names the type and the method.
    const ModuleMethod& method(const std::string& methodName) const;
};

struct Module {
    /// Comes first for ever: it tells whether the rest may be read.
    std::uint32_t abi;
    std::string name;
    std::vector<ModuleType> types;

    /// Throws a LookupError that names the module and the type.
    const ModuleType& type(const std::string& typeName) const;
};

} // namespace tovrelin

#define TOVRELIN_MODULE(name, ...)                                                                           \
    extern "C" const ::tovrelin::Module tovrelinModule {                                                     \
        ::tovrelin::moduleAbi, name, {                                                                       \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }
