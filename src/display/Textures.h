#pragma once

#include "base/Owned.h"
#include "engine/Math.h"
#include "engine/assets/Asset.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

namespace tovrelin {

/// An image that the renderer holds. Without a handle it could not be made, and is not drawn.
struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    Vec2 size{};
};

struct TextRequest {
    std::string text;
    int pixelSize = 0;

    /// 0 breaks lines only at line feeds.
    int wrapWidth = 0;
    int alignment = TTF_WRAPPED_ALIGN_LEFT;

    auto operator<=>(const TextRequest&) const = default;
};

/// Makes textures and keeps them while they are in use. Texts and discs are white, to be tinted when they are
/// drawn, so a change of colour costs nothing.
class Textures {
public:
    explicit Textures(SDL_Renderer& renderer);

    const Texture& text(const TextRequest& request);
    const Texture& disc(int radius);
    const Texture& sprite(const std::shared_ptr<Sprite>& sprite);

    /// Frees the texts and discs that this frame did not draw, and the images of sprites that are gone.
    void endFrame();

    std::size_t count() const { return _texts.size() + _discs.size() + _sprites.size(); }

private:
    struct FontSystem {
        FontSystem() { TTF_Init(); }
        FontSystem(FontSystem&&) = delete;
        ~FontSystem() { TTF_Quit(); }
    };

    struct Entry {
        Texture texture;
        bool drawn = false;
    };

    /// Takes the surface over. Null gives an empty texture.
    Texture upload(SDL_Surface* surface) const;

    SDL_Surface* rasterise(const TextRequest& request);

    template <class Key, class Draw>
    const Texture& cached(std::map<Key, Entry>& cache, const Key& key, const Draw& draw);

    SDL_Renderer& _renderer;
    FontSystem _fontSystem;
    Owned<TTF_Font, TTF_CloseFont> _font;
    int _fontPixelSize = 16;

    std::map<TextRequest, Entry> _texts;
    std::map<int, Entry> _discs;
    std::map<std::weak_ptr<Sprite>, Texture, std::owner_less<>> _sprites;
};

} // namespace tovrelin
