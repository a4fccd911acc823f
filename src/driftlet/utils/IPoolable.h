#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Fenro::Driftlet {

/// An object that takes part in its own pooling. The three properties are plain storage that the pool keeps
/// up to date; a new object must not be in use.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The key of the latest allocation.
    virtual const std::optional<std::string>& poolKey() const = 0;
    virtual void setPoolKey(std::optional<std::string> key) = 0;

    virtual bool inUse() const = 0;
    virtual void setInUse(bool inUse) = 0;

    /// The number of allocations so far.
    virtual std::int32_t useCount() const = 0;
    virtual void setUseCount(std::int32_t count) = 0;

    virtual void OnAllocate() = 0;
    virtual void OnRecycle() = 0;

    /// The pool is discarding the object.
    virtual void Destory() = 0;
};

} // namespace Fenro::Driftlet
