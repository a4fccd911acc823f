#pragma once

#include "engine/ui/Widgets.h"

#include <vector>

namespace tovrelin {

struct PlacedWidget {
    Handle<Widget> widget;

    /// In pixels.
    Rect rect;
    float pixelsPerCanvasUnit;
};

/// Lays the widgets under it out over the whole screen. Later objects lie on top of earlier ones.
class Canvas : public Component {
public:
    /// The length of the screen's shorter side in canvas units, so that a square of this size always fits.
    float shortSide = 720;

    /// The live widgets of all canvases in the scene, bottom first.
    static std::vector<PlacedWidget> layOutAll();

    /// The topmost panel at a screen point; not set if there is none.
    static Handle<Panel> panelAt(Vec2 point);

    void listFields(Fields& fields) override;
};

} // namespace tovrelin
