#include "launcher/LauncherTypes.h"

#include "engine/TypeRegistry.h"
#include "launcher/Main.h"
#include "launcher/Version.h"
#include "launcher/windows/TextWindows.h"
#include "launcher/windows/W_QuitGame.h"
#include "launcher/windows/W_Tip_Resources.h"
#include "launcher/windows/W_UserAgreed.h"

namespace tovrelin {

void RegisterLauncherTypes() {
    TypeRegistry::get().add<Main, DonotDisetroy, CloudTableClient, Version>();
    TypeRegistry::get().add<W_UserAgreed, W_UserAgreeMent, W_Privacy, W_QuitGame, W_Tip_Resources>();
}

} // namespace tovrelin
