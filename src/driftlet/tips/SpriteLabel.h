#pragma once

#include "driftlet/tips/BaseTipsLabel.h"
#include "driftlet/tips/SpriteFont.h"
#include "driftlet/utils/PoolableGObject.h"
#include "engine/render/Renderers.h"

#include <vector>

namespace Fenro::Driftlet {

/// Draws a tip with one pooled sprite for each character. It keeps the sprites while it rests in the pool, so
/// showing the same text again lays out nothing.
class SpriteLabel : public BaseTipsLabel {
public:
    std::shared_ptr<SpriteFont> font;
    std::shared_ptr<tovrelin::Material> customMaterial;

    /// Throws if the font lacks one of the characters, and then the label holds no text and no sprites.
    void setText(OptionalText value) override;

    void SetColor(Color color) override;

    /// Gives all characters the first one's colour, with this alpha.
    void SetAlpha(float alpha) override;

    void listFields(tovrelin::Fields& fields) override;

protected:
    void onFirstFrame() override { Layout(); }
    void onFieldEdited() override { Layout(); }
    bool IsWhole() const override;
    void UpdateSortingOrder(float t) override;

private:
    /// The renderer is the wrapper's `component`, cast once here rather than in every update.
    struct Character {
        Handle<tovrelin::SpriteRenderer> renderer;
        std::shared_ptr<PoolableGObject> wrapper;
    };

    void Layout();
    void ClearChars();

    std::vector<Character> _sprites;
};

} // namespace Fenro::Driftlet
