#include "platform/code/Module.h"

// Only the number: whatever follows it may have any layout in another ABI.
extern "C" const std::uint32_t tovrelinModule = tovrelin::moduleAbi + 1;
