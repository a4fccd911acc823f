#include "platform/java/JavaClass.h"

#include "support/EngineTest.h"

#include <cstdlib>

namespace tovrelin::test {
namespace {

using JavaBridge = EngineTest;

TEST_F(JavaBridge, FailuresBecomeErrorsWithJavasMessageAndLeaveTheVmUsable) {
    EXPECT_ERROR(JavaClass("no.such.Thing"), "NoClassDefFoundError: no/such/Thing");
    const JavaClass integer("java.lang.Integer");
    EXPECT_ERROR(integer.callStatic("absent"), "NoSuchMethodException: java.lang.Integer.absent()");
    EXPECT_ERROR(integer.callStatic("parseInt", {"中"}), "NumberFormatException: For input string: \"中\"");
    EXPECT_ERROR(integer.callStaticForString("parseInt", {"1"}), "did not return a string");
    EXPECT_ERROR(integer.callStaticForBoolean("parseInt", {"1"}), "did not return a boolean");

    std::thread([] {
        EXPECT_TRUE(JavaClass("java.lang.Boolean").callStaticForBoolean("parseBoolean", {"true"}));
    }).join();
}

TEST_F(JavaBridge, NoCallKeepsItsArgumentsAlive) {
    ::setenv("JAVA_TOOL_OPTIONS", "-Xmx24m", 1);
    const JavaClass boolean("java.lang.Boolean");
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 50; ++i) {
        ASSERT_FALSE(boolean.callStaticForBoolean("parseBoolean", {megabyte}));
    }
}

TEST_F(JavaBridge, AMissingVmIsAnErrorAtTheFirstCall) {
    ::setenv("JAVA_HOME", folder.path().c_str(), 1);
    EXPECT_ERROR(JavaClass("java.lang.Integer"), "no Java VM is available");
}

} // namespace
} // namespace tovrelin::test
