#include "launcher/windows/TextWindows.h"

#include "engine/Fields.h"

namespace tovrelin {

void TextWindow::listFields(Fields& fields) {
    fields("closeButton", closeButton);
}

void TextWindow::onFirstFrame() {
    Bind(closeButton, [this] { Close(); });
}

} // namespace tovrelin
