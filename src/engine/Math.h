#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tovrelin {

using Vec2 = glm::vec2;

/// In the scene, x points right, y up and z away from the viewer.
using Vec3 = glm::vec3;

/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Color white{1, 1, 1, 1};

/// A rectangle on the screen, where the origin is the top left corner and y points down.
struct Rect {
    Vec2 corner{};
    Vec2 size{};

    bool contains(Vec2 point) const {
        const Vec2 inside = point - corner;
        return inside.x >= 0 && inside.y >= 0 && inside.x < size.x && inside.y < size.y;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace tovrelin
