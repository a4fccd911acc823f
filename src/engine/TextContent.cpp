/*
 * Stores a text and raises its event only for a different value, once that value is in place.
 */
#include "engine/TextContent.h"

#include "engine/Fields.h"

namespace tovrelin {

void TextContent::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        textChanged.raise(_text);
    }
}

void TextContent::listTextFields(Fields& fields) {
    fields("text", _text);
    fields("color", color);
}

} // namespace tovrelin
