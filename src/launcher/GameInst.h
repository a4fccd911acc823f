#pragma once

#include "engine/Scene.h"

namespace tovrelin {

/// The base of a scene component of which there is one. Main thread only.
template <class T>
class GameInst : public Component {
public:
    /// The instance found earlier while it exists, or else the first active one in the scene. It never
    /// creates one: the handle is not set if there is none.
    static Handle<T> Inst() {
        if (!_inst) {
            _inst = Scene::get().findFirst<T>();
        }
        return _inst;
    }

protected:
    GameInst() = default;

private:
    static inline Handle<T> _inst;
};

/// The base of plain data of which there is one. It takes no lock.
template <class T>
class DataInst {
public:
    /// Created at the first call and never freed.
    static T& Inst() {
        if (_inst == nullptr) {
            _inst = new T();
        }
        return *_inst;
    }

protected:
    DataInst() = default;

private:
    static inline T* _inst = nullptr;
};

} // namespace tovrelin
