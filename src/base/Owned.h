#pragma once

#include <memory>

namespace tovrelin {

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

/// Sole ownership of a C library's object, which `Free` disposes of.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace tovrelin
