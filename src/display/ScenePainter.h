#pragma once

#include "display/Painter.h"

namespace tovrelin {

/// Clears the screen and draws the sprites and text meshes that the main camera sees, if there is one.
void paintScene(Painter& painter);

} // namespace tovrelin
