#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <glm/mat4x4.hpp>

namespace tovrelin {

/// A perspective view along its object's forward direction.
class Camera : public Component {
public:
    /// Nothing nearer than this is drawn, nor anything behind the camera.
    static constexpr float nearDistance = 0.3f;

    /// In degrees, across the screen's shorter side, so that the same things fit in portrait and landscape.
    float fieldOfView = 60;
    Color background{0, 0, 0, 1};

    /// The first active camera of the scene; not set if there is none.
    static Handle<Camera> findMain();

    /// Takes a world point to (x, y, _, w): w is its distance ahead, and x / w and y / w are its pixel.
    glm::mat4 worldToScreen() const;

    void listFields(Fields& fields) override;
};

} // namespace tovrelin
