#include "engine/ui/Widgets.h"

#include "engine/Fields.h"

#include <array>

namespace tovrelin {

static auto enumNames(TextLabel::Alignment) {
    using enum TextLabel::Alignment;
    return std::to_array<EnumName<TextLabel::Alignment>>(
        {{Center, "Center"}, {TopLeft, "TopLeft"}, {Right, "Right"}});
}

void Widget::listFields(Fields& fields) {
    fields("anchors", anchors, "left, top, right, bottom as fractions of the enclosing widget");
    fields("offsets", offsets, "left, top, right, bottom in canvas units");
}

void Panel::listFields(Fields& fields) {
    Widget::listFields(fields);
    fields("color", color);
    fields("cornerRadius", cornerRadius);
    fields("image", image);
}

void Button::click() {
    for (const EditorListener& listener : std::vector(_editorListeners)) {
        if (!guarded([&listener] { listener.object->setActive(listener.active); })) {
            return;
        }
    }
    clicked.raiseUntilError();
}

void Button::listFields(Fields& fields) {
    Panel::listFields(fields);
    fields("listeners", _editorListeners);
}

void Button::EditorListener::listFields(Fields& fields) {
    fields("object", object);
    fields("active", active);
}

void TextLabel::listFields(Fields& fields) {
    Widget::listFields(fields);
    listTextFields(fields);
    fields("fontSize", fontSize);
    fields("alignment", alignment);
}

} // namespace tovrelin
