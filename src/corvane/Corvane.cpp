#include "corvane/Corvane.h"

#include "corvane/CorvaneBehaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Morvask {

using namespace tovrelin;

void Corvane::init(Text appKey, Text appChannel) {
    if (bInited) {
        Log::info("Corvane.init不可以被多次调用，请检查代码");
        return;
    }
    bInited = true;

    const JavaObject activity = JavaClass::currentActivity();
    javaClass.emplace("com.morvask.Corvane");
    javaClass->callStatic("init", {activity, appKey, appChannel});

    const Handle<SceneObject> session = Scene::get().create("");
    session->add<CorvaneBehaviour>();
    session->setName("CorvaneBehaviour");
}

std::optional<std::string> Corvane::getOnlineConfig(Text param, Text def) {
    if (!javaClass) {
        throw Error("Corvane.getOnlineConfig needs Corvane.init first");
    }
    return javaClass->callStaticForString("getOnlineConfig", {param, def});
}

} // namespace Morvask
