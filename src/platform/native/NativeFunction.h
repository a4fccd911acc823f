#pragma once

#include "base/Error.h"
#include "base/Text.h"

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace tovrelin {

/// A native library, or an entry point of one, is missing.
struct NativeLookupError : Error {
    using Error::Error;
};

/// The address of `entry` in libLIBRARY.so, which is looked for in the installation's plug-in folder and then
/// wherever the system keeps libraries. The library stays loaded.
void* findNativeEntry(const char* library, const char* entry);

/// How a value crosses to C. Booleans and enumerations become 32-bit integers; other numbers stay as they
/// are.
template <class T>
struct NativeArgument {
    using Type = std::conditional_t<std::is_same_v<T, bool> || std::is_enum_v<T>, std::int32_t, T>;

    explicit NativeArgument(T value) : _value(static_cast<Type>(value)) {}
    Type get() const { return _value; }

private:
    Type _value;
};

/// A text becomes a zero-terminated copy in valid UTF-8 that lasts for the call, and an absent one null.
template <>
struct NativeArgument<OptionalText> {
    using Type = const char*;

    explicit NativeArgument(OptionalText text) : _present(text), _copy(toValidUtf8(text.value_or(""))) {}
    Type get() const { return _present ? _copy.c_str() : nullptr; }

private:
    bool _present;
    std::string _copy;
};

template <class Signature>
class NativeFunction;

/// An entry point of a native library, callable from any thread. It is looked up at its first call; a lookup
/// that fails throws and is tried again at the next.
template <class Result, class... Parameters>
class NativeFunction<Result(Parameters...)> {
public:
    constexpr NativeFunction(const char* library, const char* entry) : _library(library), _entry(entry) {}

    Result operator()(Parameters... arguments) const {
        // Two threads may both look it up. They find the same address, so no lock is needed.
        void* address = _address;
        if (address == nullptr) {
            _address = address = findNativeEntry(_library, _entry);
        }
        using Pointer = Result (*)(typename NativeArgument<Parameters>::Type...);
        return reinterpret_cast<Pointer>(address)(NativeArgument<Parameters>(arguments).get()...);
    }

private:
    const char* _library;
    const char* _entry;
    mutable std::atomic<void*> _address = nullptr;
};

} // namespace tovrelin
