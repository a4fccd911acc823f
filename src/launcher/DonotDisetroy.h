#pragma once

#include "launcher/GameInst.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tovrelin {

/// The build's configuration. It keeps its scene object alive across scene loads.
class DonotDisetroy : public GameInst<DonotDisetroy> {
public:
    /// The stores and channels through which a build is distributed. `Debug` is for development builds.
    enum class StoreNames : std::int32_t {
        Debug = 0,
        抖音 = 1,
        好游快爆 = 2,
        TapTap = 3,
        AppStore = 4,
        GooglePlay = 5,
        _233乐园 = 6,
        bilibili = 7,
        应用宝 = 8,
        AppStoreCN = 9,
    };

    enum class ADChannel : std::int32_t { TapADN = 0 };

    /// The object of the on-screen log console.
    Handle<SceneObject> consoleToScreen;
    StoreNames StoreName = StoreNames::Debug;
    ADChannel adChannel = ADChannel::TapADN;

    /// The member's name; empty for a value that is no member.
    static std::string_view NameOf(StoreNames store);

    /// A routine that runs `action` after `delayTime` seconds of game time.
    Routine DelayAction(std::function<void()> action, float delayTime);

    /// Starts `DelayAction` on this component, so that it outlives scene loads. It cannot be cancelled.
    void StarDelayAction(std::function<void()> action, float delayTime);

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;
};

} // namespace tovrelin
