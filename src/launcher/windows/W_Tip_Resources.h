#pragma once

#include "launcher/windows/StartupWindow.h"

namespace tovrelin {

/// A message box with a confirm and a cancel button. Whoever opens it sets it up with `SetInit`.
class W_Tip_Resources : public StartupWindow {
public:
    Handle<TextLabel> infoText;
    Handle<Button> confirmButton;
    Handle<Button> cancelButton;
    Handle<TextLabel> confirmText;
    Handle<TextLabel> cancelText;

    /// Each button runs its action and then closes the box, which stays open if the action throws. Both
    /// actions must be given. A second call adds to the first one's actions.
    void SetInit(std::string info, std::function<void()> confirmAction, std::function<void()> cancelAction);

    void listFields(Fields& fields) override;

private:
    void BindAnswer(Handle<Button> button, std::function<void()> action);
};

} // namespace tovrelin
