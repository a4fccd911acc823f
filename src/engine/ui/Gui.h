#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace tovrelin {

/// A press and its release, in pixels. It counts for a button only if both fall on it.
struct Click {
    Vec2 pressed;
    Vec2 released;
};

struct GuiStyle {
    Color textColor = white;
    int fontSize = 13;
};

/// One thing that the GUI pass drew.
struct GuiItem {
    enum class Kind { Label, Button };

    Kind kind;

    /// In pixels, with `scale` applied. The text is yet to be stretched by it.
    Rect rect;
    Vec2 scale;
    std::string text;
    GuiStyle style;
};

/// The immediate-mode GUI: components describe it anew in every frame's `onGuiPass`. It lies above the
/// canvas.
class Gui {
public:
    /// Stretches all that this component draws from here on. Each component starts at 1.
    void setScale(Vec2 scale) { _scale = scale; }

    /// Starts at the rectangle's corner; it is neither wrapped nor clipped.
    void label(const Rect& rect, std::string text, const GuiStyle& style = {});

    /// Returns whether the button was clicked.
    bool button(const Rect& rect, std::string caption);

    /// What the latest pass drew, bottom first.
    const std::vector<GuiItem>& items() const { return _items; }

private:
    friend class Engine;

    void beginPass(std::optional<Click> click);

    /// Whether a button of the latest pass lies at `point`.
    bool covers(Vec2 point) const;

    const GuiItem& add(GuiItem::Kind kind, const Rect& rect, std::string text, const GuiStyle& style);

    std::vector<GuiItem> _items;
    std::optional<Click> _click;
    Vec2 _scale{1};
};

} // namespace tovrelin
