#include "launcher/DonotDisetroy.h"

#include "engine/Fields.h"

#include <array>

namespace tovrelin {

static auto enumNames(DonotDisetroy::StoreNames) {
    using enum DonotDisetroy::StoreNames;
    return std::to_array<EnumName<DonotDisetroy::StoreNames>>({
        {Debug, "Debug"},
        {抖音, "抖音"},
        {好游快爆, "好游快爆"},
        {TapTap, "TapTap"},
        {AppStore, "AppStore"},
        {GooglePlay, "GooglePlay"},
        {_233乐园, "_233乐园"},
        {bilibili, "bilibili"},
        {应用宝, "应用宝"},
        {AppStoreCN, "AppStoreCN"},
    });
}

static auto enumNames(DonotDisetroy::ADChannel) {
    return std::array{EnumName<DonotDisetroy::ADChannel>{DonotDisetroy::ADChannel::TapADN, "TapADN"}};
}

std::string_view DonotDisetroy::NameOf(StoreNames store) {
    for (const auto& member : enumNames(store)) {
        if (member.value == store) {
            return member.name;
        }
    }
    return {};
}

Routine DonotDisetroy::DelayAction(std::function<void()> action, float delayTime) {
    co_await Seconds(delayTime);
    if (!action) {
        throw ArgumentError("the delayed action is not set");
    }
    action();
}

void DonotDisetroy::StarDelayAction(std::function<void()> action, float delayTime) {
    start(DelayAction(std::move(action), delayTime));
}

void DonotDisetroy::listFields(Fields& fields) {
    fields("consoleToScreen", consoleToScreen);
    fields("StoreName", StoreName);
    fields("adChannel", adChannel);
}

void DonotDisetroy::onFirstFrame() {
    object().keepAcrossLoads();
}

} // namespace tovrelin
