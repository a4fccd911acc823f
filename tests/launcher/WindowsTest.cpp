#include "LauncherTest.h"

#include "launcher/windows/TextWindows.h"
#include "launcher/windows/W_QuitGame.h"
#include "launcher/windows/W_Tip_Resources.h"
#include "launcher/windows/W_UserAgreed.h"

namespace tovrelin::test {
namespace {

class WindowsTest : public LauncherTest {
protected:
    WindowsTest() {
        useSampleResources();
        stepUntilLogged("handed over");
        agreement = StartupWindow::Open("W_UserAgreed")->require<W_UserAgreed>();
        step();
    }

    /// Bottom first.
    Lines openWindows() const {
        Lines names;
        for (const auto& window : canvas->collectActive<StartupWindow>()) {
            names.push_back(window->object().name());
        }
        return names;
    }

    template <class T>
    Handle<T> topmost() const {
        return canvas->children().back()->require<T>();
    }

    Handle<SceneObject> canvas = Scene::get().require("Canvas");
    Handle<W_UserAgreed> agreement;
};

TEST_F(WindowsTest, EachTextOpensAnewAndClosesAlone) {
    agreement->userAgreeMentButton->click();
    agreement->userAgreeMentButton->click();
    agreement->privacyButton->click();
    EXPECT_THAT(openWindows(),
                ElementsAre("W_UserAgreed", "W_UserAgreeMent", "W_UserAgreeMent", "W_Privacy"));

    click(topmost<W_Privacy>()->closeButton);
    click(topmost<W_UserAgreeMent>()->closeButton);
    EXPECT_THAT(openWindows(), ElementsAre("W_UserAgreed", "W_UserAgreeMent"));
}

TEST_F(WindowsTest, DecliningAsksWhetherToQuit) {
    click(agreement->closeButton);
    click(agreement->agreeButton);
    EXPECT_THAT(openWindows(), ElementsAre("W_UserAgreed", "W_QuitGame"));
    click(topmost<W_QuitGame>()->continueGameButton);
    EXPECT_THAT(openWindows(), ElementsAre("W_UserAgreed"));
    EXPECT_FALSE(Application::get().quitRequested());

    click(agreement->closeButton);
    click(topmost<W_QuitGame>()->quitGameButton);
    EXPECT_TRUE(Application::get().quitRequested());
}

TEST_F(WindowsTest, AgreeingOfflineOnlySaysSo) {
    Application::get().insideEditor = true;
    launcher->donotDistroy->StoreName = DonotDisetroy::StoreNames::_233乐园;
    click(agreement->agreeButton);
    const auto box = topmost<W_Tip_Resources>();
    EXPECT_EQ(box->infoText->text(), "网络异常,请检查应用的网络权限是否打开");
    EXPECT_FALSE(box->cancelButton->object().activeFlag());

    click(box->confirmButton);
    EXPECT_THAT(openWindows(), ElementsAre("W_UserAgreed"));
    EXPECT_EQ(catalog.initializations.calls, 1);
    EXPECT_EQ(settings.getInt("RealName", 0), 0);
}

TEST_F(WindowsTest, AgreeingOnlineBootsAgainAndIsStoredInTheEditorOnly) {
    publishVersion("1.0.3");
    click(agreement->agreeButton);
    EXPECT_THAT(openWindows(), IsEmpty());
    stepUntilLogged("hotUpdateCount==2");
    EXPECT_THAT(log, HasInOrder({"USERUSERUSERUSER============", "InRealNameSuccess"}));
    EXPECT_EQ(settings.getInt("RealName", 0), 0);

    Application::get().insideEditor = true;
    click(StartupWindow::Open("W_UserAgreed")->require<W_UserAgreed>()->agreeButton);
    EXPECT_EQ(settings.getInt("RealName", 0), 1);
}

TEST_F(WindowsTest, AMessageBoxRunsAllItsActionsAndStaysIfOneThrows) {
    const auto box = StartupWindow::Open("W_Tip_Resources")->require<W_Tip_Resources>();
    box->SetInit(
        "earlier", [] { Log::info("first"); }, [] { throw Error("cancel failed"); });
    box->SetInit(
        "later", [] { Log::info("second"); }, [] { ADD_FAILURE() << "the click should have ended"; });
    click(box->cancelButton);
    EXPECT_THAT(takeExceptions(), ElementsAre("Error: cancel failed"));

    EXPECT_EQ(box->infoText->text(), "later");
    click(box->confirmButton);
    EXPECT_THAT(log, HasInOrder({"first", "second"}));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("closed twice")));
    EXPECT_FALSE(box);
}

TEST_F(WindowsTest, WhatIsMissingEndsTheClickWithAnEntryThatNamesIt) {
    fs::remove(folder / "resources/W_Privacy.template.json");
    click(agreement->privacyButton);
    launcher->object().setName("Renamed");
    click(agreement->agreeButton);
    canvas->setName("Renamed");
    click(agreement->closeButton);
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("\"W_Privacy\""), HasSubstr("\"DonotDestroyMain\""),
                                              HasSubstr("\"Canvas\"")));
    EXPECT_THAT(openWindows(), ElementsAre("W_UserAgreed"));
}

} // namespace
} // namespace tovrelin::test
