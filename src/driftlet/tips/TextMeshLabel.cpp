#include "driftlet/tips/TextMeshLabel.h"

#include "engine/Fields.h"
#include "engine/render/Renderers.h"

namespace Fenro::Driftlet {

void TextMeshLabel::listFields(tovrelin::Fields& fields) {
    BaseTipsLabel::listFields(fields);
    fields("meshText", meshText);
}

void TextMeshLabel::setText(OptionalText value) {
    if (value != _text) {
        meshText->setText(std::string(value.value_or("")));
        _text = value;
    }
}

void TextMeshLabel::UpdateSortingOrder(float t) {
    if (const auto mesh = meshText.as<tovrelin::TextMesh>()) {
        mesh->sortingOrder = GetSortingOrder(t);
    }
}

} // namespace Fenro::Driftlet
