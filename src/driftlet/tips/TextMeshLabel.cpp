/*
 * Shows a tip's text through a single text component, leaving timing and tracks to the base class.
 * The mesh is written only when its text differs, and the base keeps its own copy.
 */
#include "driftlet/tips/TextMeshLabel.h"

#include "driftlet/utils/PoolableGObject.h"
#include "engine/Fields.h"
#include "engine/render/Renderers.h"

namespace Fenro::Driftlet {

void TextMeshLabel::listFields(tovrelin::Fields& fields) {
    BaseTipsLabel::listFields(fields);
    fields("meshText", meshText);
}

void TextMeshLabel::setText(OptionalText value) {
    // Against the mesh's own text, since the template's `_text` has never reached it.
    if (const std::string_view shown = value.value_or(""); shown != meshText->text()) {
        meshText->setText(std::string(shown));
    }
    BaseTipsLabel::setText(value);
}

bool TextMeshLabel::IsWhole() const {
    // The cast leads from the text interface to the component, and so to the object that must
    // survive.
    const auto mesh = meshText.as<tovrelin::Component>();
    return BaseTipsLabel::IsWhole() && mesh && Survives(&mesh->object());
}

void TextMeshLabel::UpdateSortingOrder(float t) {
    if (const auto mesh = meshText.as<tovrelin::TextMesh>()) {
        mesh->sortingOrder = GetSortingOrder(t);
    }
}

} // namespace Fenro::Driftlet
