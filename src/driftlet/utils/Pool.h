#pragma once

#include "base/Error.h"
#include "base/Text.h"
#include "driftlet/utils/KeyedTable.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Fenro::Driftlet {

/// Compared exactly. One that is absent or empty stands for "__default__".
using PoolKey = tovrelin::OptionalText;

template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual T Allocate(PoolKey key = {}) = 0;

    /// Returns whether `obj` was put into the cache.
    virtual bool Recycle(T obj, PoolKey key = {}) = 0;
};

template <class T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    virtual T Create(PoolKey key = {}) = 0;
};

template <class T>
using CreateObjectHandler = std::function<T(PoolKey key)>;

template <class T>
using ResetObjectHandler = std::function<void(const T& obj)>;

/// A factory around a callable. An empty one fails only when it is first needed.
template <class T>
class CustomObjectFactroy : public IObjectFactory<T> {
public:
    explicit CustomObjectFactroy(CreateObjectHandler<T> factroyMethod)
        : _factroyMethod(std::move(factroyMethod)) {}

    T Create(PoolKey key = {}) final {
        if (!_factroyMethod) {
            throw tovrelin::Error("the pool's factory has no creation handler");
        }
        return _factroyMethod(key);
    }

private:
    CreateObjectHandler<T> _factroyMethod;
};

/// For each key, a stack of cached objects and a list of those handed out. `T` is a value that can be
/// compared: for objects with an identity, a pointer. A pool logs nothing and catches nothing. Main thread
/// only.
template <class T>
class Pool : public IPool<T> {
public:
    /// The top is the back.
    using Stack = std::vector<T>;

    /// In the order of hand-out. Objects mostly come back oldest first, and a deque gives up its front
    /// cheaply.
    using UsingList = std::deque<T>;

    /// The key's most recently cached object, or a new one. The factory gets the key just as it was passed.
    T Allocate(PoolKey key = {}) override {
        Stack& stack = GetStack(key);
        UsingList& inUse = GetUsing(key);
        if (stack.empty()) {
            return inUse.emplace_back(Create(key));
        }
        inUse.push_back(std::move(stack.back()));
        stack.pop_back();
        return inUse.back();
    }

    /// The containers themselves, created empty if need be.
    Stack& GetStack(PoolKey key = {}) { return cacheStacks.FindOrCreate(GetKey(key)); }
    UsingList& GetUsing(PoolKey key = {}) { return usingArrays.FindOrCreate(GetKey(key)); }

    /// These create nothing, and throw a LookupError if the key's container does not exist yet.
    std::int32_t GetCacheCount(PoolKey key) const { return Count(cacheStacks, key); }
    std::int32_t GetUsingCount(PoolKey key) const { return Count(usingArrays, key); }

    std::int32_t totalCacheCount() const { return Total(cacheStacks); }
    std::int32_t totalUsingCount() const { return Total(usingArrays); }

protected:
    Pool() = default;

    static bool IsUnnamed(PoolKey key) { return key.value_or("").empty(); }
    static std::string_view GetKey(PoolKey key) { return IsUnnamed(key) ? "__default__" : *key; }

    T Create(PoolKey key) {
        // A copy, since the factory may replace itself through `Initial` while it runs.
        const std::shared_ptr<IObjectFactory<T>> factory = _factory;
        if (!factory) {
            throw tovrelin::Error("the pool has no factory: call Initial first");
        }
        return factory->Create(key);
    }

    KeyedTable<Stack> cacheStacks;
    KeyedTable<UsingList> usingArrays;
    std::shared_ptr<IObjectFactory<T>> _factory;

private:
    static std::int32_t Count(const auto& table, PoolKey key) {
        const auto* container = table.Find(GetKey(key));
        if (container == nullptr) {
            throw tovrelin::LookupError("the pool has no entry for the key \"" + std::string(GetKey(key)) +
                                        '"');
        }
        return static_cast<std::int32_t>(container->size());
    }

    static std::int32_t Total(const auto& table) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            total += table[i].value.size();
        }
        return static_cast<std::int32_t>(total);
    }
};

} // namespace Fenro::Driftlet
