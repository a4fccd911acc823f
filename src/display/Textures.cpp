#include "display/Textures.h"

#include "base/Text.h"
#include "engine/Log.h"

#include <SDL_image.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace tovrelin {
namespace {

SDL_Surface* drawDisc(int radius) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; surface != nullptr && y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(surface->pixels) +
                                              std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The share of the pixel that lies inside the circle, taken from the distance of its centre.
            const float distance = glm::length(Vec2(x - radius, y - radius) + 0.5f);
            const float coverage = std::clamp(static_cast<float>(radius) + 0.5f - distance, 0.0f, 1.0f);
            row[x] = static_cast<Uint32>(coverage * 255) << 24 | 0xFFFFFF;
        }
    }
    return surface;
}

} // namespace

Textures::Textures(SDL_Renderer& renderer) : _renderer(renderer) {
    _font.reset(TTF_OpenFont(TOVRELIN_FONT, _fontPixelSize));
    if (!_font) {
        throw Error(std::string("cannot open the font " TOVRELIN_FONT ": ") + TTF_GetError());
    }
}

template <class Key, class Draw>
const Texture& Textures::cached(std::map<Key, Entry>& cache, const Key& key, const Draw& draw) {
    const auto [place, isNew] = cache.try_emplace(key);
    if (isNew) {
        place->second.texture = upload(draw());
    }
    place->second.drawn = true;
    return place->second.texture;
}

const Texture& Textures::text(const TextRequest& request) {
    return cached(_texts, request, [&] { return rasterise(request); });
}

const Texture& Textures::disc(int radius) {
    return cached(_discs, radius, [radius] { return drawDisc(radius); });
}

const Texture& Textures::sprite(const std::shared_ptr<Sprite>& sprite) {
    const auto [place, isNew] = _sprites.try_emplace(sprite);
    if (isNew) {
        SDL_RWops* bytes = SDL_RWFromConstMem(sprite->png.data(), static_cast<int>(sprite->png.size()));
        place->second = upload(IMG_LoadTyped_RW(bytes, 1, "PNG"));
        if (!place->second.handle) {
            Log::error("The sprite \"" + sprite->name() + "\" cannot be drawn: " + IMG_GetError());
        }
    }
    return place->second;
}

void Textures::endFrame() {
    const auto dropUndrawn = [](auto& cache) {
        std::erase_if(cache, [](const auto& entry) { return !entry.second.drawn; });
        for (auto& [key, entry] : cache) {
            entry.drawn = false;
        }
    };
    dropUndrawn(_texts);
    dropUndrawn(_discs);
    std::erase_if(_sprites, [](const auto& entry) { return entry.first.expired(); });
}

SDL_Surface* Textures::rasterise(const TextRequest& request) {
    // Setting the size empties the font's glyph cache, even if it is the size it had.
    constexpr int largestPixelSize = 512;
    const int pixelSize = std::clamp(request.pixelSize, 1, largestPixelSize);
    if (std::exchange(_fontPixelSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(_font.get(), pixelSize);
    }
    TTF_SetFontWrappedAlign(_font.get(), request.alignment);

    std::string text = toValidUtf8(request.text);
    std::ranges::replace(text, '\0', ' ');
    return TTF_RenderUTF8_Blended_Wrapped(_font.get(), text.c_str(), {255, 255, 255, 255},
                                          std::max(request.wrapWidth, 0));
}

Texture Textures::upload(SDL_Surface* surface) const {
    const Owned<SDL_Surface, SDL_FreeSurface> owned(surface);
    if (surface == nullptr) {
        return {};
    }
    return {decltype(Texture::handle)(SDL_CreateTextureFromSurface(&_renderer, surface)),
            {surface->w, surface->h}};
}

} // namespace tovrelin
