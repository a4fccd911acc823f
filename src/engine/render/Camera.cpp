#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/Scene.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace tovrelin {

Handle<Camera> Camera::findMain() {
    static Handle<Camera> cached;
    if (!cached || !cached->object().activeInHierarchy()) {
        cached = Scene::get().findFirst<Camera>();
    }
    return cached;
}

glm::mat4 Camera::worldToScreen() const {
    const Vec2 centre = Screen::get().size / 2.0f;
    const float focalLength = std::min(centre.x, centre.y) / std::tan(glm::radians(fieldOfView) / 2);

    glm::mat4 projection(0);
    projection[0].x = focalLength;
    projection[1].y = -focalLength; // up in the scene, down on the screen
    projection[2] = {centre.x, centre.y, 0, 1};
    return projection * glm::inverse(object().worldMatrix());
}

void Camera::listFields(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("background", background);
}

} // namespace tovrelin
