#pragma once

#include "corvane/Corvane.h"
#include "support/EngineTest.h"

#include <sstream>

namespace tovrelin::test {

using Morvask::Corvane;

/// The sample's library prints each call that reaches it, so the calls are read from standard output.
class CorvaneTest : public EngineTest {
protected:
    static Lines nativeCallsOf(const std::function<void()>& action) {
        internal::CaptureStdout();
        guarded(action);
        std::istringstream output(internal::GetCapturedStdout());
        Lines calls;
        for (std::string line; std::getline(output, line);) {
            calls.push_back(line);
        }
        return calls;
    }
};

} // namespace tovrelin::test
