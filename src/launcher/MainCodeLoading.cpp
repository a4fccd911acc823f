#include "launcher/Main.h"

#include "platform/code/CodeRuntime.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovrelin {
namespace {

void CheckTextAsset(const AssetFile& file) {
    if (file.kind != AssetKind::Text) {
        throw FormatError("it is not a text asset");
    }
}

void CheckModule(const AssetFile& file) {
    CheckTextAsset(file);
    if (const char* defect = CodeRuntime::findDefect(file.bytes)) {
        throw BadModuleError(defect);
    }
}

} // namespace

std::vector<std::string> Main::MetadataImageKeys() {
    return {"Queries.image", "Core.image", "GameKitTools.image", "System.image"};
}

std::vector<std::string> Main::EssentialKeys() {
    std::vector<std::string> keys = DownloadKeys();
    std::ranges::move(MetadataImageKeys(), std::back_inserter(keys));
    return keys;
}

AssetChecks Main::BootChecks(const std::string& applicationVersion) {
    AssetChecks checks{{"VersionAsset", std::bind_front(CheckVersionAsset, applicationVersion)},
                       {"HotUpdate.dll", CheckModule}};
    for (const std::string& key : MetadataImageKeys()) {
        checks[key] = CheckTextAsset;
    }
    return checks;
}

Routine Main::LoadMetadataForAOTAssemblies() {
    DebugLog("InLoadMetadataForAOTAssemblies");
    stateText->setText(GetLocalString("LoadingSystem"));

    constexpr ImageMode mode = ImageMode::Superset;
    for (const std::string& key : MetadataImageKeys()) {
        const ContentCatalog::Load load = ContentCatalog::get().load(key);
        co_await load;
        const ImageResult result =
            CodeRuntime::loadMetadataImage(loadedAsset<TextAsset>(load, key)->bytes, mode);
        DebugLog(fmt::format("LoadMetadataForAOTAssembly:{0}. mode:{1} ret:{2}", key, nameOf(mode),
                             nameOf(result)));
    }
}

Routine Main::LoadMetadataForAOTAssembliesMine(std::vector<std::string> aotMetaAssemblyFiles) {
    stateText->setText(GetLocalString("LoadingSystem"));

    for (const std::string& key : aotMetaAssemblyFiles) {
        if (key == "Third.dll") {
            DebugLog("thirdCount==" + std::to_string(++thirdCount));
        }
        if (key == "HotUpdate.dll") {
            DebugLog("hotUpdateCount==" + std::to_string(++hotUpdateCount));
        }
        DebugLog(key + "===================");

        const ContentCatalog::Load load = ContentCatalog::get().load(key);
        co_await load;
        const auto module = std::dynamic_pointer_cast<TextAsset>(load.result());
        if (!module) {
            DebugLog("aotDllNameError===" + key);
            co_return;
        }
        CodeRuntime::loadModule(module->bytes, key);
        DebugLog(key + "SUCCESS==========================>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    }
}

Routine Main::SetHotUpdate() {
    // Code cannot be unloaded, so the content must stay the one that this module was built for.
    ContentCatalog::get().keepRelease();

    const std::vector<std::string> keys{"HotUpdate.dll"};
    co_await start(LoadMetadataForAOTAssembliesMine(keys));

    const std::vector<const Module*>& modules = CodeRuntime::modules();
    const auto logic = std::ranges::find(modules, "HotUpdate", &Module::name);
    if (logic == modules.end()) {
        throw LookupError("no module named \"HotUpdate\" is loaded");
    }
    (*logic)->type("UIManager").method("OpenUpdateUI").invoke();
}

} // namespace tovrelin
