#include "diagnostics/LoadDll.h"

#include "launcher/Main.h"
#include "platform/code/CodeRuntime.h"

namespace tovrelin {

Routine LoadDll::LoadAndRun() {
    const std::string key = "Hot.dll";
    const ContentCatalog::Load load = ContentCatalog::get().load(key);
    load.wait();
    co_await load; // it is done, so this only lets the frame end

    const ModuleType& type =
        CodeRuntime::loadModule(loadedAsset<TextAsset>(load, key)->bytes, key).type("Hello");
    Main::DebugLog("type===" + type.name);
    type.method("Run").invoke();
    Main::DebugLog("Invoke Run===");
}

} // namespace tovrelin
