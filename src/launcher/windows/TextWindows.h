#pragma once

#include "launcher/windows/StartupWindow.h"

namespace tovrelin {

/// A window that shows its template's text until it is closed.
class TextWindow : public StartupWindow {
public:
    Handle<Button> closeButton;

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;
};

/// The text of the user agreement.
class W_UserAgreeMent : public TextWindow {};

/// The privacy text.
class W_Privacy : public TextWindow {};

} // namespace tovrelin
