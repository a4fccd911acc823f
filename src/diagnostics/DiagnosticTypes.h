#pragma once

namespace tovrelin {

/// Lets scenes and templates name the diagnostic and development components.
void RegisterDiagnosticTypes();

} // namespace tovrelin
