#include "display/InterfacePainter.h"

#include "base/Numbers.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tovrelin {
namespace {

constexpr Vec2 topLeft{0, 0};
constexpr Vec2 centre{0.5f, 0.5f};

/// `pivot` is the point, in fractions, at which the box of `size` and `area` coincide.
Rect aligned(Vec2 size, const Rect& area, Vec2 pivot) {
    return {area.corner + (area.size - size) * pivot, size};
}

void paintLabel(Painter& painter, const TextLabel& label, const PlacedWidget& placed) {
    const auto [lineAlignment, pivot] = [&label]() -> std::pair<int, Vec2> {
        switch (label.alignment) {
        case TextLabel::Alignment::TopLeft:
            return {TTF_WRAPPED_ALIGN_LEFT, topLeft};
        case TextLabel::Alignment::Right:
            return {TTF_WRAPPED_ALIGN_RIGHT, {1, 0.5f}};
        default:
            return {TTF_WRAPPED_ALIGN_CENTER, centre};
        }
    }();
    const Texture& text =
        painter.textures.text({label.text(), truncateTo<int>(label.fontSize * placed.pixelsPerCanvasUnit),
                               truncateTo<std::int16_t>(placed.rect.size.x), lineAlignment});
    painter.image(text, aligned(text.size, placed.rect, pivot), label.color);
}

void paintPanel(Painter& painter, const Panel& panel, const PlacedWidget& placed) {
    if (panel.image) {
        painter.image(painter.textures.sprite(panel.image), placed.rect, panel.color);
    } else {
        painter.fill(placed.rect, panel.color, panel.cornerRadius * placed.pixelsPerCanvasUnit);
    }
}

} // namespace

void paintCanvas(Painter& painter) {
    for (const PlacedWidget& placed : Canvas::layOutAll()) {
        if (const auto panel = placed.widget.as<Panel>()) {
            paintPanel(painter, *panel, placed);
        } else if (const auto label = placed.widget.as<TextLabel>()) {
            paintLabel(painter, *label, placed);
        }
    }
}

void paintGui(Painter& painter, const Gui& gui) {
    for (const GuiItem& item : gui.items()) {
        const bool isButton = item.kind == GuiItem::Kind::Button;
        if (isButton) {
            painter.fill(item.rect, {0.24f, 0.29f, 0.42f, 0.9f}, 6);
        }
        // Rasterised for the axis that is stretched more; squeezing the other loses less than enlarging
        // would.
        const auto fontSize = static_cast<float>(item.style.fontSize);
        const float pixelSize = std::max(std::round(fontSize * std::max(item.scale.x, item.scale.y)), 1.0f);
        const Texture& text = painter.textures.text({item.text, truncateTo<int>(pixelSize)});
        const Vec2 size = text.size * item.scale * (fontSize / pixelSize);
        painter.image(text, aligned(size, item.rect, isButton ? centre : topLeft), item.style.textColor);
    }
}

} // namespace tovrelin
