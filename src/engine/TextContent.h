#pragma once

#include "engine/Event.h"
#include "engine/Math.h"

#include <string>

namespace tovrelin {

class Fields;

/// What a text in the user interface and a text in the scene have in common.
class TextContent {
public:
    Color color = white;

    /// Raised with the new text whenever it changes.
    Event<const std::string&> textChanged;

    const std::string& text() const { return _text; }
    void setText(std::string text);

protected:
    virtual ~TextContent() = default;

    void listTextFields(Fields& fields);

private:
    std::string _text;
};

} // namespace tovrelin
