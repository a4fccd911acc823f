#include "engine/ui/Gui.h"

#include <algorithm>

namespace tovrelin {

void Gui::label(const Rect& rect, std::string text, const GuiStyle& style) {
    add(GuiItem::Kind::Label, rect, std::move(text), style);
}

bool Gui::button(const Rect& rect, std::string caption) {
    const Rect& onScreen = add(GuiItem::Kind::Button, rect, std::move(caption), {}).rect;
    const bool clicked = _click && onScreen.contains(_click->pressed) && onScreen.contains(_click->released);
    if (clicked) {
        _click.reset();
    }
    return clicked;
}

void Gui::beginPass(std::optional<Click> click) {
    _items.clear();
    _click = click;
}

bool Gui::covers(Vec2 point) const {
    return std::ranges::any_of(_items, [point](const GuiItem& item) {
        return item.kind == GuiItem::Kind::Button && item.rect.contains(point);
    });
}

const GuiItem& Gui::add(GuiItem::Kind kind, const Rect& rect, std::string text, const GuiStyle& style) {
    const Rect onScreen{rect.corner * _scale, rect.size * _scale};
    return _items.emplace_back(GuiItem{kind, onScreen, _scale, std::move(text), style});
}

} // namespace tovrelin
