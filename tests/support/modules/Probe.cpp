// A logic module that tells what it sees of its host.

#include "engine/Log.h"
#include "launcher/Main.h"
#include "platform/code/Module.h"

namespace {

using namespace tovrelin;

void openUpdateUI() {
    Log::info("handed over");
    Log::info("the module sees " + Main::Inst()->object().name() + " and isDebug " + boolText(Main::isDebug));
}

} // namespace

TOVRELIN_MODULE("HotUpdate", {"UIManager", {{"OpenUpdateUI", openUpdateUI}}});
