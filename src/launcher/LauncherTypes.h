#pragma once

namespace tovrelin {

/// Lets scenes, templates and data assets name the launcher's classes.
void RegisterLauncherTypes();

} // namespace tovrelin
