#pragma once

#include "driftlet/utils/IPoolable.h"
#include "driftlet/utils/ObjectPool.h"
#include "engine/Log.h"

#include <concepts>

namespace Fenro::Driftlet {

/// What the two pools of poolable objects below have in common. They keep each object's properties up to
/// date, write a double allocation or recycling to the error log, and never keep an empty entry.
template <std::derived_from<IPoolable> T>
class PoolablePool : public ObjectPool<std::shared_ptr<T>> {
public:
    using Object = std::shared_ptr<T>;

    /// Makes `OnRecycle` the reset callable. It must run before the first allocation.
    virtual void Initial(CreateObjectHandler<Object> factroyMethod, std::int32_t initCount = 0,
                         PoolKey initKey = {}) {
        PoolablePool::Initial(std::move(factroyMethod), ResetObject, initCount, initKey);
    }

    /// With a reset callable of the caller's, or none, in place of `OnRecycle`.
    void Initial(CreateObjectHandler<Object> factroyMethod, ResetObjectHandler<Object> resetMethod,
                 std::int32_t initCount = 0, PoolKey initKey = {}) override {
        // `RecycleAll` goes past our `Recycle`; the reset callable is our one chance to clear the flag there.
        const auto reset = [resetMethod = std::move(resetMethod)](const Object& obj) {
            obj->setInUse(false);
            if (resetMethod) {
                resetMethod(obj);
            }
        };
        ObjectPool<Object>::Initial(std::move(factroyMethod), reset, 0, initKey);
        auto& stack = this->GetStack(initKey);
        for (std::int32_t i = 0; i < initCount; ++i) {
            if (Object obj = this->Create(initKey)) {
                stack.push_back(std::move(obj));
            }
        }
    }

    /// Without a key, the object goes back to that of its allocation; the empty key is "__default__".
    bool Recycle(Object obj, PoolKey key = {}) override {
        if (!obj) {
            return false;
        }
        if (!obj->inUse()) {
            tovrelin::Log::error("error: dumplicate free object");
            return false;
        }
        obj->setInUse(false);
        return ObjectPool<Object>::Recycle(obj, key ? key : PoolKey(obj->poolKey()));
    }

protected:
    /// The first half of an allocation: the object is listed as handed out and knows its key.
    Object Take(PoolKey anyKey) {
        std::string key(this->GetKey(anyKey));
        Object obj = Pool<Object>::Allocate(key);
        if (!obj) {
            this->GetUsing(key).pop_back();
            throw tovrelin::Error("the pool's factory gave no object for the key \"" + key + '"');
        }
        if (obj->inUse()) {
            tovrelin::Log::error("error: dumplicate allocate object");
        }
        obj->setPoolKey(std::move(key));
        return obj;
    }

    static void MarkInUse(T& obj) {
        obj.setInUse(true);
        obj.setUseCount(static_cast<std::int32_t>(static_cast<std::uint32_t>(obj.useCount()) + 1));
    }

private:
    static void ResetObject(const Object& obj) { obj->OnRecycle(); }
};

/// A pool of one class of poolable objects. Without an argument it is the untyped pool further down.
template <class T = void>
class SimpleObjectPool : public PoolablePool<T> {
public:
    /// `OnAllocate` still sees the object's earlier `inUse` and `useCount`. Throws if the factory gives
    /// nothing.
    std::shared_ptr<T> Allocate(PoolKey key = {}) override {
        std::shared_ptr<T> obj = this->Take(key);
        obj->OnAllocate();
        this->MarkInUse(*obj);
        return obj;
    }

    /// Destroys the cached objects of one key, or of all if it is absent or empty. Those handed out stay.
    void Clear(PoolKey key = {}) {
        for (std::size_t i = 0; i < this->cacheStacks.size(); ++i) {
            auto& [stackKey, stack] = this->cacheStacks[i];
            const bool chosen = this->IsUnnamed(key) || stackKey == *key;
            while (chosen && !stack.empty()) {
                const std::shared_ptr<T> obj = std::move(stack.back());
                stack.pop_back();
                obj->Destory();
            }
        }
    }
};

/// `SimpleObjectPool<>`: a pool of any poolable objects. It has no `Clear`.
template <>
class SimpleObjectPool<void> : public PoolablePool<IPoolable> {
public:
    /// `OnAllocate` sees the object already in use and counted.
    Object Allocate(PoolKey key = {}) override {
        Object obj = Take(key);
        MarkInUse(*obj);
        obj->OnAllocate();
        return obj;
    }
};

} // namespace Fenro::Driftlet
