#include "launcher/windows/W_QuitGame.h"

#include "engine/Application.h"
#include "engine/Fields.h"

namespace tovrelin {

void W_QuitGame::listFields(Fields& fields) {
    fields("quitGameButton", quitGameButton);
    fields("continueGameButton", continueGameButton);
}

void W_QuitGame::onFirstFrame() {
    Bind(quitGameButton, [] { Application::get().quit(); });
    Bind(continueGameButton, [this] { Close(); });
}

} // namespace tovrelin
