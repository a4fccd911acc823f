#include "launcher/windows/W_Tip_Resources.h"

#include "engine/Fields.h"

namespace tovrelin {

void W_Tip_Resources::SetInit(std::string info, std::function<void()> confirmAction,
                              std::function<void()> cancelAction) {
    infoText->setText(std::move(info));
    BindAnswer(confirmButton, std::move(confirmAction));
    BindAnswer(cancelButton, std::move(cancelAction));
}

void W_Tip_Resources::listFields(Fields& fields) {
    fields("infoText", infoText);
    fields("confirmButton", confirmButton);
    fields("cancelButton", cancelButton);
    fields("confirmText", confirmText);
    fields("cancelText", cancelText);
}

void W_Tip_Resources::BindAnswer(Handle<Button> button, std::function<void()> action) {
    Bind(button, [this, action = std::move(action)] {
        action();
        Close();
    });
}

} // namespace tovrelin
