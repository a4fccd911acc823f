#pragma once

#include "launcher/windows/StartupWindow.h"

namespace tovrelin {

/// Asks whether to quit the application or to go on.
class W_QuitGame : public StartupWindow {
public:
    Handle<Button> quitGameButton;
    Handle<Button> continueGameButton;

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;
};

} // namespace tovrelin
