#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/Scene.h"

#include <algorithm>

namespace tovrelin {
namespace {

Rect place(const Widget& widget, const Rect& enclosing, float pixelsPerUnit) {
    const Vec3 position = widget.object().local.position;
    const auto corner = [&](Vec2 anchor, Vec2 offset) {
        return enclosing.corner + enclosing.size * anchor +
               (offset + Vec2(position.x, -position.y)) * pixelsPerUnit;
    };
    const Vec2 topLeft =
        corner({widget.anchors[0], widget.anchors[1]}, {widget.offsets[0], widget.offsets[1]});
    const Vec2 bottomRight =
        corner({widget.anchors[2], widget.anchors[3]}, {widget.offsets[2], widget.offsets[3]});
    return {topLeft, bottomRight - topLeft};
}

void layOutChildren(const SceneObject& parent, const Rect& enclosing, float pixelsPerUnit,
                    std::vector<PlacedWidget>& placed) {
    for (const auto& child : parent.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const Handle<Widget> widget = child->find<Widget>();
        const Rect rect = widget ? place(*widget, enclosing, pixelsPerUnit) : enclosing;
        if (widget && widget->isLive()) {
            placed.push_back({widget, rect, pixelsPerUnit});
        }
        layOutChildren(*child, rect, pixelsPerUnit, placed);
    }
}

} // namespace

std::vector<PlacedWidget> Canvas::layOutAll() {
    const Vec2 screen = Screen::get().size;
    std::vector<PlacedWidget> placed;
    for (const Handle<Canvas>& canvas : Scene::get().root().collectActive<Canvas>()) {
        if (canvas->isLive()) {
            const float pixelsPerUnit = std::min(screen.x, screen.y) / std::max(canvas->shortSide, 1.0f);
            layOutChildren(canvas->object(), {Vec2(0), screen}, pixelsPerUnit, placed);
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
