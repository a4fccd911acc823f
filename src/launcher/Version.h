#pragma once

#include "engine/Fields.h"
#include "engine/assets/Asset.h"

#include <string>

namespace tovrelin {

/// The version of the content, as major.minor.patch. It travels with the content, under the key
/// "VersionAsset".
struct Version : DataAsset {
    std::string version;

    void listFields(Fields& fields) override { fields("version", version); }
};

} // namespace tovrelin
