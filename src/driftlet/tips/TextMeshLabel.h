#pragma once

#include "driftlet/tips/BaseTipsLabel.h"
#include "engine/TextContent.h"

namespace Fenro::Driftlet {

/// Draws a tip through a text component.
class TextMeshLabel : public BaseTipsLabel {
public:
    /// A text mesh in the scene, or a text label of the user interface.
    Handle<tovrelin::TextContent> meshText;

    void setText(OptionalText value) override;
    void SetColor(Color color) override { meshText->color = color; }
    void SetAlpha(float alpha) override { meshText->color.a = alpha; }

    void listFields(tovrelin::Fields& fields) override;

protected:
    bool IsWhole() const override;

    /// Only a text mesh has a sorting order.
    void UpdateSortingOrder(float t) override;
};

} // namespace Fenro::Driftlet
