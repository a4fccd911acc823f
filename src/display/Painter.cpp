#include "display/Painter.h"

#include "base/Numbers.h"
#include "engine/Application.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovrelin {
namespace {

SDL_Color toBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::clamp(truncateTo<int>(std::round(channel * 255)), 0, 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// On whole pixels, so that text stays sharp and the parts of a shape meet without seams.
SDL_Rect toPixels(const Rect& rect) {
    const auto pixel = [](float value) { return int{truncateTo<std::int16_t>(std::round(value))}; };
    return {pixel(rect.corner.x), pixel(rect.corner.y), pixel(rect.size.x), pixel(rect.size.y)};
}

/// A convex shape. Each corner holds its pixel and, after that, its place in the texture.
using Outline = std::vector<glm::dvec4>;

/// The part of `outline` whose corners have an `inside` that is not negative.
Outline cutOff(const Outline& outline, const auto& inside) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::dvec4& from = outline[i];
        const glm::dvec4& to = outline[(i + 1) % outline.size()];
        if (inside(from) >= 0) {
            kept.push_back(from);
        }
        if (inside(from) * inside(to) < 0) {
            kept.push_back(glm::mix(from, to, inside(from) / (inside(from) - inside(to))));
        }
    }
    return kept;
}

Outline clippedToScreen(Outline outline) {
    const Vec2 screen = Screen::get().size;
    for (const int axis : {0, 1}) {
        outline = cutOff(outline, [&](const glm::dvec4& corner) { return corner[axis]; });
        outline = cutOff(outline, [&](const glm::dvec4& corner) { return screen[axis] - corner[axis]; });
    }
    return outline;
}

/// The software renderer stretches a picture to its full size before it draws the part that shows. So one
/// that reaches further out than half a screen must be clipped first.
bool liesNearTheScreen(Vec2 point) {
    const Vec2 screen = Screen::get().size;
    return Rect{-screen / 2.0f, screen * 2.0f}.contains(point);
}

} // namespace

void Painter::clear(Color color) {
    const SDL_Color bytes = toBytes(color);
    SDL_SetRenderDrawColor(&_renderer, bytes.r, bytes.g, bytes.b, 255);
    SDL_RenderClear(&_renderer);
}

void Painter::fill(const Rect& rect, Color color, float cornerRadius) {
    const auto [x, y, width, height] = toPixels(rect);
    if (width <= 0 || height <= 0) {
        return;
    }
    const int r = std::clamp(truncateTo<int>(cornerRadius), 0, std::min(width, height) / 2);

    // Three bands and four quarter discs, none overlapping, so a translucent colour comes out even.
    const SDL_Color bytes = toBytes(color);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    for (const SDL_Rect& band :
         {SDL_Rect{x + r, y, width - 2 * r, r}, SDL_Rect{x, y + r, width, height - 2 * r},
          SDL_Rect{x + r, y + height - r, width - 2 * r, r}}) {
        if (!SDL_RectEmpty(&band)) {
            SDL_RenderFillRect(&_renderer, &band);
        }
    }
    for (int corner = 0; r > 0 && corner < 4; ++corner) {
        const int right = corner % 2;
        const int bottom = corner / 2;
        const SDL_Rect quarter{right * r, bottom * r, r, r};
        copy(textures.disc(r), &quarter, {x + right * (width - r), y + bottom * (height - r), r, r}, color);
    }
}

void Painter::image(const Texture& texture, const Rect& rect, Color tint) {
    const Vec2 low = rect.corner;
    const Vec2 high = rect.corner + rect.size;
    if (rect.size == texture.size || (liesNearTheScreen(low) && liesNearTheScreen(high))) {
        copy(texture, nullptr, toPixels(rect), tint);
    } else if (texture.handle) {
        image(texture, Quad{low, {high.x, low.y}, high, {low.x, high.y}}, tint, false);
    }
}

void Painter::image(const Texture& texture, const Quad& quad, Color tint, bool additive) {
    Outline outline{{quad[0], 0, 0}, {quad[1], 1, 0}, {quad[2], 1, 1}, {quad[3], 0, 1}};
    if (!std::ranges::all_of(quad, liesNearTheScreen)) {
        outline = clippedToScreen(std::move(outline));
    }

    std::vector<SDL_Vertex> triangles;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        for (const glm::vec4 corner : {outline[0], outline[i - 1], outline[i]}) {
            triangles.push_back({{corner.x, corner.y}, toBytes(tint), {corner.z, corner.w}});
        }
    }
    SDL_SetTextureBlendMode(texture.handle.get(), additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&_renderer, texture.handle.get(), triangles.data(), static_cast<int>(triangles.size()),
                       nullptr, 0);
}

void Painter::copy(const Texture& texture, const SDL_Rect* part, const SDL_Rect& to, Color tint) {
    if (SDL_Texture* handle = texture.handle.get()) {
        const SDL_Color bytes = toBytes(tint);
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(handle, bytes.r, bytes.g, bytes.b);
        SDL_SetTextureAlphaMod(handle, bytes.a);
        SDL_RenderCopy(&_renderer, handle, part, &to);
    }
}

void Painter::present() {
    SDL_RenderPresent(&_renderer);
    textures.endFrame();
}

} // namespace tovrelin
