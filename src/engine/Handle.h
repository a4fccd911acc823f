#pragma once

#include "base/Error.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace tovrelin {

/// A handle was used that is not set, or whose target has been destroyed.
struct MissingReferenceError : Error {
    using Error::Error;
};

/// The base of everything that a Handle can refer to. Each such object holds a slot in one table; the slot's
/// generation moves on when the object ends, which outdates every handle to it at once. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked() { expireHandles(); }

    /// Outdates all handles ahead of the destructor, so that nothing reaches a half-destroyed object.
    void expireHandles();

private:
    template <class T>
    friend class Handle;

    /// Slot 0 belongs to no object. An id with that slot is not set, and its `generation` is free to hold
    /// the number of a text that says which field was left out.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool operator==(const Id&) const = default;
    };

    static bool isAlive(Id id) { return id.slot != 0 && _generations[id.slot] == id.generation; }
    static Id unsetId(const std::string& field);
    [[noreturn]] static void throwMissing(Id id, const std::type_info& type);

    static inline const std::uint32_t* _generations = nullptr;

    Id _id;
};

/// A checked reference. It tests false when it is not set or its target has been destroyed, and using it then
/// throws a MissingReferenceError.
template <class T>
class Handle {
public:
    Handle() = default;

    template <std::derived_from<T> U>
    Handle(U* target)
        : _target(target), _id(target ? static_cast<const Tracked*>(target)->_id : Tracked::Id{}) {}

    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : _target(other.get()), _id(other._id) {}

    /// A handle that is not set, and that names `field` in its error.
    static Handle unset(const std::string& field) { return {nullptr, Tracked::unsetId(field)}; }

    explicit operator bool() const { return Tracked::isAlive(_id); }

    /// The target, or null if it is missing.
    T* get() const { return *this ? _target : nullptr; }

    T* operator->() const {
        if (!*this) [[unlikely]] {
            Tracked::throwMissing(_id, typeid(T));
        }
        return _target;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; not set if it is missing or of another type.
    template <class U>
    Handle<U> as() const {
        U* target = dynamic_cast<U*>(get());
        return target ? Handle<U>(target, _id) : Handle<U>();
    }

    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    template <class U>
    friend class Handle;

    Handle(T* target, Tracked::Id id) : _target(target), _id(id) {}

    T* _target = nullptr;
    Tracked::Id _id;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace tovrelin
