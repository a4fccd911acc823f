#include "platform/code/CodeRuntime.h"

#include "support/EngineTest.h"

#include <elf.h>

namespace tovrelin::test {
namespace {

using CodeRuntimeTest = EngineTest;

TEST_F(CodeRuntimeTest, TwoModulesOfOneNameAreBothReallyLoadedInOrder) {
    CodeRuntime::loadModule(moduleBytes("First"), "a.dll");
    CodeRuntime::loadModule(moduleBytes("Second"), "a.dll");
    for (const Module* module : CodeRuntime::modules()) {
        EXPECT_EQ(module->name, "Twin");
        module->type("Hello").method("Run").invoke();
    }
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(CodeRuntimeTest, BadBytesAreRefusedByNameAndSpoilNoLaterLoad) {
    const std::string sound = moduleBytes("First");
    std::string withoutSections = sound.substr(0, 5000);
    std::fill_n(withoutSections.begin() + offsetof(Elf64_Ehdr, e_shoff), sizeof(Elf64_Off), '\0');

    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "it is empty"},
        {"garbage, but plenty of it", "it is not a shared object"},
        {sound.substr(0, 20), "it is cut short"},
        {sound.substr(0, sound.size() - 1), "it is cut short"},
        {withoutSections, "it is cut short"},
        {moduleBytes("NoDescriptor"), "it exports no descriptor"},
        {moduleBytes("OtherAbi"), "it is built for ABI " + std::to_string(moduleAbi + 1)},
        {moduleBytes("Unresolved"), "functionOfALaterPlayer"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { CodeRuntime::loadModule(entry.first, "Bad.dll"); },
                    ThrowsMessage<BadModuleError>(AllOf(HasSubstr("\"Bad.dll\""), HasSubstr(entry.second))));
    }
    EXPECT_THAT(CodeRuntime::modules(), IsEmpty());
    EXPECT_EQ(CodeRuntime::loadModule(sound, "Good.dll").name, "Twin");
}

} // namespace
} // namespace tovrelin::test
