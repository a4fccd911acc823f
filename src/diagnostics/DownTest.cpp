#include "diagnostics/DownTest.h"

#include "engine/Application.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Renderers.h"
#include "launcher/Main.h"
#include "platform/content/AssetBundle.h"

#include <fmt/format.h>

namespace tovrelin {

void DownTest::onFirstFrame() {
    start(GetText(Application::get().persistentDataPath + "/My",
                  "hotupdatecheck_assets_hero01_59644afcf390fe9e9c1b27c114ec58a1.bundle"));
}

Routine DownTest::GetText(std::string path, std::string fileName) {
    const std::string address = "file:///" + path + '/' + fileName;
    const auto request = AssetBundle::download(address);
    co_await request;
    if (!request.succeeded()) {
        throw Error("the request for " + address + " failed: " + request.error().message);
    }
    AssetBundle& bundle = *request.result();

    const std::vector<std::string> names = bundle.assetNames();
    if (names.empty()) {
        throw LookupError("the bundle " + address + " has no assets");
    }
    Main::DebugLog(names.front());
    Main::DebugLog(fmt::to_string(fmt::join(names, "")));

    const auto templates = bundle.loadAll<ObjectTemplate>();
    if (templates.empty()) {
        throw LookupError("the bundle " + address + " has no object template");
    }
    templates.front()->instantiate();
    bundle.load<ObjectTemplate>("Characters/Hero01")->instantiate(object());
}

void DownTest::ShaderRecover(Handle<SceneObject> obj) {
    for (const Handle<Renderer>& renderer : obj->collectActive<Renderer>()) {
        if (Material& material = renderer->ownMaterial(); material.shader) {
            material.shader = Shader::builtIn(material.shader->name());
        }
    }
}

void DownTest::Handle_Completed(const ContentCatalog::Load& operation) {
    if (const auto loaded = std::dynamic_pointer_cast<ObjectTemplate>(operation.result())) {
        loaded->instantiate(object());
    }
}

} // namespace tovrelin
