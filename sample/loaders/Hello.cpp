// The module "Hot.dll", which the scene "loaders" loads and calls.

#include "engine/Log.h"
#include "platform/code/Module.h"

namespace {

struct Hello {
    static void Run() { tovrelin::Log::info("Hello from Hot.dll"); }
};

} // namespace

TOVRELIN_MODULE("Hot", {"Hello", {{"Run", &Hello::Run}}});
