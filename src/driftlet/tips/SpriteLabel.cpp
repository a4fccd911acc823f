#include "driftlet/tips/SpriteLabel.h"

#include "driftlet/tips/TipsDocker.h"
#include "engine/Fields.h"

#include <algorithm>

namespace Fenro::Driftlet {

using namespace tovrelin;

void SpriteLabel::listFields(Fields& fields) {
    BaseTipsLabel::listFields(fields);
    fields("font", font, "Tips Font");
    fields("customMaterial", customMaterial, "Custom material to replace default sprite material");
}

void SpriteLabel::setText(OptionalText value) {
    // The same text without sprites is the template's own, which has not been laid out yet.
    if (value != _text || _sprites.empty()) {
        BaseTipsLabel::setText(value);
        Layout();
    }
}

void SpriteLabel::Layout() {
    if (!tipsDocker) {
        return;
    }
    ClearChars();
    if (!_text || !font) {
        return;
    }

    const std::u16string characters = toUtf16(*_text);
    const float half = font->fontWidth * static_cast<float>(characters.size()) * 0.5f;
    try {
        for (const char16_t character : characters) {
            const std::shared_ptr<Sprite>& sprite = font->GetChar(character).sprite;
            const float x = font->fontWidth * static_cast<float>(_sprites.size()) - half;

            std::shared_ptr<PoolableGObject> wrapper = tipsDocker->AllocateChar();
            SpriteRenderer& renderer = *wrapper->component.as<SpriteRenderer>();
            _sprites.push_back({&renderer, std::move(wrapper)});

            renderer.sprite = sprite;
            if (customMaterial) {
                renderer.setMaterial(customMaterial);
            }
            renderer.object().setParent(*target);
            // The whole placement, or the sprite would keep the tilt of the tip that it last belonged to.
            renderer.object().local = {.position = {x, 0, 0}};
        }
    } catch (...) {
        ClearChars();
        _text.reset();
        throw;
    }
}

void SpriteLabel::ClearChars() {
    for (const Character& character : _sprites) {
        // A free sprite stays a child of `target`, whose scaling would draw it back in from where it is
        // parked.
        if (character.renderer) {
            character.renderer->sprite = nullptr;
        }
        tipsDocker->RecycleChar(character.wrapper);
    }
    _sprites.clear();
}

bool SpriteLabel::IsWhole() const {
    const auto survives = [](const Character& character) { return Survives(character.wrapper->gObject()); };
    return BaseTipsLabel::IsWhole() && std::ranges::all_of(_sprites, survives);
}

void SpriteLabel::UpdateSortingOrder(float t) {
    const std::int32_t order = GetSortingOrder(t);
    for (const Character& character : _sprites) {
        character.renderer->sortingOrder = order;
    }
}

void SpriteLabel::SetColor(Color color) {
    for (const Character& character : _sprites) {
        character.renderer->color = color;
    }
}

void SpriteLabel::SetAlpha(float alpha) {
    if (!_sprites.empty()) {
        SpriteLabel::SetColor(Color(Vec3(_sprites.front().renderer->color), alpha));
    }
}

} // namespace Fenro::Driftlet
