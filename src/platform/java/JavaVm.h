#pragma once

#include <jni.h>

namespace tovrelin {

/// The calling thread's door into the Java VM. The first call starts the VM, which then runs until the
/// process ends; a start that fails throws a JavaError, and the next call tries again.
JNIEnv& javaEnvironment();

} // namespace tovrelin
