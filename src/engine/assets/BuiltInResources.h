#pragma once

#include "engine/Service.h"
#include "engine/assets/AssetSource.h"

#include <filesystem>

namespace tovrelin {

/// The assets that are built into the installation, as loose files in one folder.
class BuiltInResources : public Service<BuiltInResources> {
public:
    explicit BuiltInResources(const std::filesystem::path& folder);

    AssetSource& source() const { return *_source; }

    template <class T>
    std::shared_ptr<T> load(const std::string& name) const {
        return _source->load<T>(name);
    }

private:
    std::shared_ptr<AssetSource> _source;
};

} // namespace tovrelin
