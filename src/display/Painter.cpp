#include "display/Painter.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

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
    copy(texture, nullptr, toPixels(rect), tint);
}

void Painter::image(const Texture& texture, const Quad& quad, Color tint, bool additive) {
    constexpr std::array<SDL_FPoint, 4> textureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};

    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        vertices[i] = {{quad[i].x, quad[i].y}, toBytes(tint), textureCorners[i]};
    }
    SDL_SetTextureBlendMode(texture.handle.get(), additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&_renderer, texture.handle.get(), vertices.data(), vertices.size(), triangles.data(),
                       triangles.size());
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
