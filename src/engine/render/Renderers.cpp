#include "engine/render/Renderers.h"

#include "engine/Fields.h"

namespace tovrelin {

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::ownMaterial() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

void Renderer::listFields(Fields& fields) {
    fields("sortingOrder", sortingOrder);
    fields("material", _material);
}

void SpriteRenderer::listFields(Fields& fields) {
    Renderer::listFields(fields);
    fields("color", color);
    fields("sprite", sprite);
}

void TextMesh::listFields(Fields& fields) {
    Renderer::listFields(fields);
    listTextFields(fields);
    fields("fontSize", fontSize);
}

} // namespace tovrelin
