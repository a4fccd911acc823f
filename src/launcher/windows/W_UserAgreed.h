#pragma once

#include "launcher/Main.h"
#include "launcher/windows/StartupWindow.h"

namespace tovrelin {

/// The user-agreement window. The launcher neither opens it nor waits for it; the logic module does the
/// first.
class W_UserAgreed : public StartupWindow {
public:
    Handle<Button> userAgreeMentButton;
    Handle<Button> privacyButton;

    /// Declines, which leads to the quit confirmation. The window itself stays.
    Handle<Button> closeButton;

    /// With a network, starts the boot routine and closes the window; without one, says so.
    Handle<Button> agreeButton;

    /// The launcher, found at the first use.
    Handle<Main> main();

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;

private:
    void Agree();

    // The no-network message asks for nothing but to be closed.
    static void ConfirmAction() {}
    static void CancelAction() {}

    Handle<Main> m_main;
};

} // namespace tovrelin
