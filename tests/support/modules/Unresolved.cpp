#include "platform/code/Module.h"

void functionOfALaterPlayer();

TOVRELIN_MODULE("Unresolved", {"Hello", {{"Run", [] { functionOfALaterPlayer(); }}}});
