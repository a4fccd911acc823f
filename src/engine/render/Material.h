#pragma once

#include "engine/Math.h"
#include "engine/assets/Asset.h"

#include <memory>

namespace tovrelin {

/// How a surface is combined with what lies behind it.
class Shader : public DataAsset {
public:
    /// Adds its light to the background instead of covering it.
    bool additive = false;

    /// The installation's own shader of that name, as opposed to a bundle's copy; null if there is none.
    static std::shared_ptr<Shader> builtIn(const std::string& name);

    void listFields(Fields& fields) override;
};

class Material : public DataAsset {
public:
    /// Without one, the surface covers the background as far as it is opaque.
    std::shared_ptr<Shader> shader;

    /// Multiplies the renderer's colour.
    Color tint = white;

    void listFields(Fields& fields) override;
};

} // namespace tovrelin
