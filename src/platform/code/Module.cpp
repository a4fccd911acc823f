#include "platform/code/Module.h"

#include "base/Error.h"

#include <algorithm>

namespace tovrelin {

const ModuleMethod& ModuleType::method(const std::string& methodName) const {
    const auto found = std::ranges::find(methods, methodName, &ModuleMethod::name);
    if (found == methods.end() || found->invoke == nullptr) {
        throw LookupError("the type \"" + name + "\" has no method \"" + methodName + '"');
    }
    return *found;
}

const ModuleType& Module::type(const std::string& typeName) const {
    const auto found = std::ranges::find(types, typeName, &ModuleType::name);
    if (found == types.end()) {
        throw LookupError("the module \"" + name + "\" has no type \"" + typeName + '"');
    }
    return *found;
}

} // namespace tovrelin
