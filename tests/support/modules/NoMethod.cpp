#include "platform/code/Module.h"

TOVRELIN_MODULE("HotUpdate", {"UIManager", {}}, {"Hello", {}});
