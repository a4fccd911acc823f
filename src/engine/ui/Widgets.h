#pragma once

#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/TextContent.h"
#include "engine/assets/Asset.h"

#include <vector>

namespace tovrelin {

/// A rectangle of the user interface, laid out inside that of the nearest widget above it. A plain Widget
/// draws nothing and only groups others. An object holds at most one widget.
class Widget : public Component {
public:
    /// The left, top, right and bottom edges as fractions of the enclosing rectangle.
    glm::vec4 anchors{0, 0, 1, 1};

    /// Added to the same four edges, in canvas units. The object's local position moves them all.
    glm::vec4 offsets{0};

    void listFields(Fields& fields) override;
};

/// A filled rectangle or an image. It catches the clicks that fall on it, whether or not it wants them.
class Panel : public Widget {
public:
    Color color = white;
    float cornerRadius = 0;

    /// If set, it is stretched over the rectangle and tinted with `color`.
    std::shared_ptr<Sprite> image;

    void listFields(Fields& fields) override;
};

class Button : public Panel {
public:
    /// The listeners that code adds.
    Event<> clicked;

    /// Runs the listeners that were set up in the editor, then those of `clicked`. An error is logged and
    /// ends the click.
    void click();

    void listFields(Fields& fields) override;

private:
    /// The one thing that a button can do without code: show or hide an object.
    struct EditorListener {
        Handle<SceneObject> object;
        bool active = false;

        void listFields(Fields& fields);
    };

    std::vector<EditorListener> _editorListeners;
};

/// Text that wraps at the width of its rectangle.
class TextLabel : public Widget, public TextContent {
public:
    enum class Alignment { Center, TopLeft, Right };

    /// In canvas units.
    float fontSize = 24;
    Alignment alignment = Alignment::Center;

    void listFields(Fields& fields) override;
};

} // namespace tovrelin
