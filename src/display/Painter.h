#pragma once

#include "display/Textures.h"

#include <array>

namespace tovrelin {

/// The few shapes that everything on the screen is made of, in pixels.
class Painter {
public:
    /// Clockwise from the corner that shows the texture's top left.
    using Quad = std::array<Vec2, 4>;

    explicit Painter(SDL_Renderer& renderer) : textures(renderer), _renderer(renderer) {}

    Textures textures;

    void clear(Color color);
    void fill(const Rect& rect, Color color, float cornerRadius = 0);
    void image(const Texture& texture, const Rect& rect, Color tint);
    void image(const Texture& texture, const Quad& quad, Color tint, bool additive);

    /// Shows the frame and ends it.
    void present();

private:
    void copy(const Texture& texture, const SDL_Rect* part, const SDL_Rect& to, Color tint);

    SDL_Renderer& _renderer;
};

} // namespace tovrelin
