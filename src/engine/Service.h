#pragma once

#include "base/Error.h"

namespace tovrelin {

/// The base of a facility that exists once. Whoever sets up the process constructs it, and for as long as it
/// lives any code reaches it through `T::get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        if (_instance == nullptr) {
            throw Error("no " + typeName(typeid(T)) + " has been set up");
        }
        return static_cast<T&>(*_instance);
    }

protected:
    Service() {
        if (_instance != nullptr) {
            throw Error("a " + typeName(typeid(T)) + " has already been set up");
        }
        _instance = this;
    }

    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

} // namespace tovrelin
