#include "diagnostics/DiagnosticTypes.h"

#include "diagnostics/ConsoleToScreen.h"
#include "diagnostics/DownTest.h"
#include "diagnostics/Fps.h"
#include "diagnostics/LoadDll.h"
#include "diagnostics/Stubs.h"
#include "engine/TypeRegistry.h"

namespace tovrelin {

void RegisterDiagnosticTypes() {
    TypeRegistry::get().add<ConsoleToScreen, Fps, DownTest, LoadDll>();
    TypeRegistry::get()
        .add<CheckUpdateAndDownload, CreateEnermyManager, Dlls, HotUpdate, MineObj, Upload, UITest>();
}

} // namespace tovrelin
