#include "engine/render/Material.h"

#include "engine/Fields.h"
#include "engine/assets/BuiltInResources.h"

namespace tovrelin {

std::shared_ptr<Shader> Shader::builtIn(const std::string& name) {
    return std::dynamic_pointer_cast<Shader>(BuiltInResources::get().source().find(name));
}

void Shader::listFields(Fields& fields) {
    fields("additive", additive);
}

void Material::listFields(Fields& fields) {
    fields("shader", shader);
    fields("tint", tint);
}

} // namespace tovrelin
