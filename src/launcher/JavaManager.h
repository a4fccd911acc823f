#pragma once

namespace tovrelin {

class JavaManager {
public:
    JavaManager() = delete;

    /// Asks the package plug-in to install "Tovrelin.apk" of the persistent-data folder, and logs its answer.
    /// Holds the frame until the plug-in returns. Errors of the Java bridge reach the caller.
    static void InstallApk();
};

} // namespace tovrelin
