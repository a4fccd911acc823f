#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/Scene.h"

#include <algorithm>

namespace tovrelin {
namespace {

Rect place(const Widget& widget, const Rect& enclosing, float pixelsPerCanvasUnit) {
    const Vec3 position = widget.object().local.position;
    const auto corner = [&](Vec2 anchor, Vec2 offset) {
        return enclosing.corner + enclosing.size * anchor +
               (offset + Vec2(position.x, -position.y)) * pixelsPerCanvasUnit;
    };
    const Vec2 topLeft =
        corner({widget.anchors[0], widget.anchors[1]}, {widget.offsets[0], widget.offsets[1]});
    const Vec2 bottomRight =
        corner({widget.anchors[2], widget.anchors[3]}, {widget.offsets[2], widget.offsets[3]});
    return {topLeft, bottomRight - topLeft};
}

void layOutChildren(const SceneObject& parent, const Rect& enclosing, float pixelsPerCanvasUnit,
                    std::vector<PlacedWidget>& placed) {
    for (const auto& child : parent.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const Handle<Widget> widget = child->find<Widget>();
        const Rect rect = widget ? place(*widget, enclosing, pixelsPerCanvasUnit) : enclosing;
        if (widget && widget->isLive()) {
            placed.push_back({widget, rect, pixelsPerCanvasUnit});
        }
        layOutChildren(*child, rect, pixelsPerCanvasUnit, placed);
    }
}

} // namespace

std::vector<PlacedWidget> Canvas::layOutAll() {
    const Vec2 screen = Screen::get().size;
    std::vector<PlacedWidget> placed;
    for (const Handle<Canvas>& canvas : Scene::get().root().collectActive<Canvas>()) {
        if (canvas->isLive()) {
            const float pixelsPerCanvasUnit =
                std::min(screen.x, screen.y) / std::max(canvas->shortSide, 1.0f);
            layOutChildren(canvas->object(), {Vec2(0), screen}, pixelsPerCanvasUnit, placed);
        }
    }
    return placed;
}

Handle<Panel> Canvas::panelAt(Vec2 point) {
    Handle<Panel> topmost;
    for (const PlacedWidget& placed : layOutAll()) {
        if (const Handle<Panel> panel = placed.widget.as<Panel>(); panel && placed.rect.contains(point)) {
            topmost = panel;
        }
    }
    return topmost;
}

void Canvas::listFields(Fields& fields) {
    fields("shortSide", shortSide);
}

} // namespace tovrelin
