/*
 * Builds a new object from the description, complete before the parent adopts it and possibly
 * activates it.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/ObjectReader.h"
#include "engine/Scene.h"

namespace tovrelin {

Handle<SceneObject> ObjectTemplate::instantiate(SceneObject& parent) const {
    return parent.adopt(ObjectReader::readObject(_description, *_assets));
}

Handle<SceneObject> ObjectTemplate::instantiate() const {
    return instantiate(Scene::get().root());
}

} // namespace tovrelin
