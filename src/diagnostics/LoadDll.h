#pragma once

#include "engine/Component.h"

namespace tovrelin {

/// A loader test: loads the module "Hot.dll" through the catalog and calls `Hello.Run` in it.
class LoadDll : public Component {
protected:
    void onFirstFrame() override { start(LoadAndRun()); }

private:
    static Routine LoadAndRun();
};

} // namespace tovrelin
