#include "engine/Log.h"
#include "platform/code/Module.h"

TOVRELIN_MODULE("Twin", {"Hello", {{"Run", [] { tovrelin::Log::info("first"); }}}});
