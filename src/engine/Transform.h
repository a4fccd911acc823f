#pragma once

#include "engine/Math.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace tovrelin {

/// A placement relative to a parent: scaled first, then turned, then moved.
///
/// It holds only what animation writes. Matrices and world placements are worked out when they are read, so
/// setting a value costs one store.
struct Transform {
    Vec3 position{0};

    /// In degrees; applied about z, then x, then y.
    Vec3 eulerAngles{0};
    Vec3 scale{1};

    glm::mat4 matrix() const;
    glm::mat3 rotation() const;
    void setRotation(const glm::mat3& rotation);

    /// Undoes the scaling. Along an axis that is scaled to nothing, every value is as good as any other and
    /// the value is left as it is.
    Vec3 unscale(Vec3 value) const;

    /// Takes a point of the parent's space into this one.
    Vec3 toLocalPoint(Vec3 point) const;
};

} // namespace tovrelin
