#pragma once

namespace Fenro::Driftlet {

/// Lets scenes, templates and data assets name the package's classes.
void RegisterDriftletTypes();

} // namespace Fenro::Driftlet
