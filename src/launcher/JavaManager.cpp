#include "launcher/JavaManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "launcher/Main.h"
#include "platform/java/JavaClass.h"

namespace tovrelin {

void JavaManager::InstallApk() {
    Main::DebugLog("开始安装");
    Log::info("begin");
    const JavaClass plugin("com.zelq.apkmanager.ApkManager");
    Log::info("jc====:" + plugin.text());
    plugin.callStatic("GetApiInfo");

    const std::string path = Application::get().persistentDataPath + "/Tovrelin.apk";
    Log::info("begin install" + path);
    Log::info(plugin.callStaticForBoolean("installAPK", {path}) ? "安装成功" : "安装失败");
}

} // namespace tovrelin
