#include "launcher/Main.h"

#include "engine/Application.h"
#include "platform/settings/Settings.h"

#include <algorithm>

namespace tovrelin {

std::string Main::InternalIdTransformFunc(const ResourceLocation& location) const {
    const std::string& key = location.primaryKey;
    const std::string data = location.data ? location.data->text() : "";
    DebugLog("InternalIdTransformFunc----location.PrimaryKey===" + key + "&&&&&&&location.Data====" + data +
             "location.InternalId=====" + location.internalId);

    if (dynamic_cast<const BundleRequestOptions*>(location.data.get()) != nullptr) {
        DebugLog("location.Data ====" + data);
        const bool listed = std::ranges::find(bundleNames, key) != bundleNames.end();
        DebugLog(key + "==============" + boolText(listed));
        if (listed && Settings::get().getInt(key, 0) == 0) {
            return Application::get().streamingAssetsPath + "/android/" + key;
        }
    }
    return location.internalId;
}

} // namespace tovrelin
