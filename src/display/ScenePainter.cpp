#include "display/ScenePainter.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace tovrelin {
namespace {

/// What a renderer shows, as a rectangle centred on its object.
struct Picture {
    const Texture* texture;
    float unitsPerPixel;
    Color color;
};

struct VisiblePicture {
    Picture picture;
    Painter::Quad quad;
    const Renderer* renderer;
    float distance;
};

std::optional<Picture> pictureOf(Handle<Renderer> renderer, Textures& textures) {
    if (const auto sprite = renderer.as<SpriteRenderer>(); sprite && sprite->sprite) {
        return Picture{&textures.sprite(sprite->sprite), 1 / Sprite::pixelsPerSceneUnit, sprite->color};
    }
    if (const auto mesh = renderer.as<TextMesh>()) {
        // Rasterised at one size and stretched, so that a text that grows or shrinks is not drawn anew.
        constexpr int pixelSize = 64;
        return Picture{&textures.text({mesh->text(), pixelSize, 0, TTF_WRAPPED_ALIGN_CENTER}),
                       mesh->fontSize / pixelSize, mesh->color};
    }
    return std::nullopt;
}

/// Absent if the rectangle reaches behind the camera or lies wholly off the screen.
std::optional<Painter::Quad> project(Vec2 size, const glm::mat4& toScreen) {
    constexpr Painter::Quad unitSquare{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}};
    Painter::Quad quad{};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const glm::vec4 corner = toScreen * glm::vec4(unitSquare[i] * size, 0, 1);
        if (!(corner.w >= Camera::nearDistance)) {
            return std::nullopt;
        }
        quad[i] = Vec2(corner) / corner.w;
    }
    const Vec2 low = glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3]));
    const Vec2 high = glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]));
    const Vec2 screen = Screen::get().size;
    const bool onScreen = high.x > 0 && high.y > 0 && low.x < screen.x && low.y < screen.y;
    return onScreen ? std::optional(quad) : std::nullopt;
}

std::vector<VisiblePicture> findVisible(const Camera& camera, Textures& textures) {
    const glm::mat4 worldToScreen = camera.worldToScreen();
    std::vector<VisiblePicture> visible;
    for (const Handle<Renderer>& renderer : Scene::get().root().collectActive<Renderer>()) {
        if (!renderer->isLive()) {
            continue;
        }
        // The distance comes first, so that parked objects hold no texture.
        const glm::mat4 toScreen = worldToScreen * renderer->object().worldMatrix();
        const float distance = toScreen[3].w;
        const auto picture = distance >= Camera::nearDistance ? pictureOf(renderer, textures) : std::nullopt;
        if (!picture || !picture->texture->handle) {
            continue;
        }
        if (const auto quad = project(picture->texture->size * picture->unitsPerPixel, toScreen)) {
            visible.push_back({*picture, *quad, renderer.get(), distance});
        }
    }
    return visible;
}

} // namespace

void paintScene(Painter& painter) {
    const Handle<Camera> camera = Camera::findMain();
    painter.clear(camera ? camera->background : Color(0, 0, 0, 1));
    if (!camera) {
        return;
    }

    std::vector<VisiblePicture> visible = findVisible(*camera, painter.textures);
    std::ranges::stable_sort(visible, {}, [](const VisiblePicture& item) {
        return std::pair(item.renderer->sortingOrder, -item.distance);
    });
    for (const VisiblePicture& item : visible) {
        const Material* material = item.renderer->material().get();
        const bool additive = material != nullptr && material->shader && material->shader->additive;
        painter.image(*item.picture.texture, item.quad,
                      item.picture.color * (material ? material->tint : white), additive);
    }
}

} // namespace tovrelin
