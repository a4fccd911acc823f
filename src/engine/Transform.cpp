/*
 * Turns position, angles and scale into matrices on demand, and undoes the same steps to bring
 * points into local space.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace tovrelin {

glm::mat4 Transform::matrix() const {
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4(rotation()), scale);
}

glm::mat3 Transform::rotation() const {
    if (eulerAngles == Vec3(0)) {
        return glm::mat3(1); // most objects are never turned, and are spared the sines
    }
    const Vec3 angles = glm::radians(eulerAngles);
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

void Transform::setRotation(const glm::mat3& rotation) {
    Vec3 angles{};
    // The angles may differ from those once set, though they describe the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4(rotation), angles.y, angles.x, angles.z);
    eulerAngles = glm::degrees(angles);
}

Vec3 Transform::unscale(Vec3 value) const {
    constexpr float nothing = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > nothing) {
            value[axis] /= scale[axis];
        }
    }
    return value;
}

Vec3 Transform::toLocalPoint(Vec3 point) const {
    // The steps are undone in reverse: with position 10 and scale 2, unturned, 12 becomes (12 -
    // 10) / 2 = 1.
    return unscale(glm::transpose(rotation()) * (point - position));
}

} // namespace tovrelin
