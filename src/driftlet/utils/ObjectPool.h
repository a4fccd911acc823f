#pragma once

#include "driftlet/utils/Pool.h"

#include <algorithm>

namespace Fenro::Driftlet {

/// A pool that makes its objects with one callable and prepares them for reuse with another.
template <class T>
class ObjectPool : public Pool<T> {
public:
    /// Replaces both callables and caches `initCount` new objects under `initKey`, without resetting them.
    virtual void Initial(CreateObjectHandler<T> factroyMethod, ResetObjectHandler<T> resetMethod = {},
                         std::int32_t initCount = 0, PoolKey initKey = {}) {
        this->_factory = std::make_shared<CustomObjectFactroy<T>>(std::move(factroyMethod));
        _resetMethod =
            resetMethod ? std::make_shared<ResetObjectHandler<T>>(std::move(resetMethod)) : nullptr;
        auto& stack = this->GetStack(initKey);
        for (std::int32_t i = 0; i < initCount; ++i) {
            stack.push_back(this->Create(initKey));
        }
    }

    /// Resets and caches `obj`, unless the key's cache has it already. Only this key's containers are
    /// consulted, and `obj` need not have come from them.
    bool Recycle(T obj, PoolKey key = {}) override {
        // A copy, since `key` may be a view of the object's own, which its reset can change.
        const std::string ownKey(this->GetKey(key));
        auto& stack = this->GetStack(ownKey);
        if (Contains(stack, obj)) {
            return false;
        }
        Reset(obj);
        auto& inUse = this->GetUsing(ownKey);
        if (const auto listed = std::ranges::find(inUse, obj); listed != inUse.end()) {
            inUse.erase(listed);
        }
        stack.push_back(std::move(obj));
        return true;
    }

    /// Resets and caches every object that is handed out: key by key, in the order of hand-out.
    void RecycleAll() {
        for (std::size_t entry = 0; entry < this->usingArrays.size(); ++entry) {
            auto& [key, inUse] = this->usingArrays[entry];
            for (std::size_t i = 0; i < inUse.size(); ++i) {
                T obj = inUse[i];
                Reset(obj);
                // Cached twice, it would be handed to two users at once.
                if (auto& stack = this->GetStack(key); !Contains(stack, obj)) {
                    stack.push_back(std::move(obj));
                }
            }
            inUse.clear();
        }
    }

private:
    static bool Contains(const std::vector<T>& stack, const T& obj) {
        return std::ranges::find(stack, obj) != stack.end();
    }

    void Reset(const T& obj) const {
        // A copy, since the callable may replace itself through `Initial` while it runs.
        if (const auto reset = _resetMethod) {
            (*reset)(obj);
        }
    }

    std::shared_ptr<ResetObjectHandler<T>> _resetMethod;
};

} // namespace Fenro::Driftlet
