#pragma once

#include "pack/Manifest.h"
#include "platform/content/Catalog.h"

namespace tovrelin {

/// Writes the bundles and then the signed catalog into `folder`, leaving earlier bundles where they are.
/// The same files always give the same bundle, so what has not changed is not downloaded again.
Catalog buildRelease(const Manifest& manifest, const PrivateKey& key, const std::filesystem::path& folder);

} // namespace tovrelin
