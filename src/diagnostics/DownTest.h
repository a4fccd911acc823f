#pragma once

#include "engine/SceneObject.h"
#include "platform/content/ContentCatalog.h"

#include <string>

namespace tovrelin {

/// A loader test: fetches a bundle from the folder "My" by its address and places two of its templates.
class DownTest : public Component {
public:
    /// Gives each active renderer on and under `obj` the installation's shader of the same name, in place of
    /// the copy that came in its bundle.
    void ShaderRecover(Handle<SceneObject> obj);

protected:
    void onFirstFrame() override;

private:
    Routine GetText(std::string path, std::string fileName);

    /// For trying the same through the catalog: places the template of a load that has succeeded.
    void Handle_Completed(const ContentCatalog::Load& operation);
};

} // namespace tovrelin
