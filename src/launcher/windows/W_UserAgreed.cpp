#include "launcher/windows/W_UserAgreed.h"

#include "engine/Application.h"
#include "engine/Fields.h"
#include "launcher/windows/W_Tip_Resources.h"
#include "platform/settings/Settings.h"

namespace tovrelin {

Handle<Main> W_UserAgreed::main() {
    if (!m_main) {
        m_main = Scene::get().require("DonotDestroyMain")->require<Main>();
    }
    return m_main;
}

void W_UserAgreed::listFields(Fields& fields) {
    fields("userAgreeMentButton", userAgreeMentButton);
    fields("privacyButton", privacyButton);
    fields("closeButton", closeButton);
    fields("agreeButton", agreeButton);
}

void W_UserAgreed::onFirstFrame() {
    Bind(userAgreeMentButton, [] { Open("W_UserAgreeMent"); });
    Bind(privacyButton, [] { Open("W_Privacy"); });
    Bind(closeButton, [] { Open("W_QuitGame"); });
    Bind(agreeButton, [this] { Agree(); });
}

void W_UserAgreed::Agree() {
    const Handle<Main> launcher = main();

    if (!Application::get().internetReachable()) {
        const Handle<W_Tip_Resources> box = Open("W_Tip_Resources")->require<W_Tip_Resources>();
        box->cancelButton->object().setActive(false);
        box->SetInit("网络异常,请检查应用的网络权限是否打开", ConfirmAction, CancelAction);
        return;
    }

    if (Application::get().insideEditor) {
        Settings::get().setInt("RealName", 1);
    }
    Main::DebugLog("USERUSERUSERUSER============");
    launcher->InRealName();
    Close();
}

} // namespace tovrelin
