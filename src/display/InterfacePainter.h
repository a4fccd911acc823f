#pragma once

#include "display/Painter.h"
#include "engine/ui/Gui.h"

namespace tovrelin {

void paintCanvas(Painter& painter);
void paintGui(Painter& painter, const Gui& gui);

} // namespace tovrelin
