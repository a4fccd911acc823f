#pragma once

#include "engine/Component.h"
#include "engine/TextContent.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>

namespace tovrelin {

/// Something flat that the main camera draws in its object's xy plane.
class Renderer : public Component {
public:
    /// Higher orders are drawn on top; within one order, nearer things are.
    std::int32_t sortingOrder = 0;

    /// Null for the default look. Other renderers may share it.
    const std::shared_ptr<Material>& material() const { return _material; }
    void setMaterial(std::shared_ptr<Material> material);

    /// A material that can be changed without touching other renderers: a copy, made at the first call.
    Material& ownMaterial();

    void listFields(Fields& fields) override;

private:
    bool _ownsMaterial = false;
    std::shared_ptr<Material> _material;
};

class SpriteRenderer : public Renderer {
public:
    Color color = white;

    /// Without one, nothing is drawn.
    std::shared_ptr<Sprite> sprite;

    void listFields(Fields& fields) override;
};

/// Text in the scene, centred on its object.
class TextMesh : public Renderer, public TextContent {
public:
    /// In the object's units.
    float fontSize = 0.5f;

    void listFields(Fields& fields) override;
};

} // namespace tovrelin
