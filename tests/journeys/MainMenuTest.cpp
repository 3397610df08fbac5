/*
 * Walks through the main menu as a player does: balances, headlines, tabs, settings, introductions
 * and the way out. The tests prepare the account before SignIn, act by clicks or pushed messages,
 * and then compare what is on screen with the client's own state. Some call Launch again, which
 * restarts the client over its stored data, to tell what lasts from what was only on screen.
 */
#include "board/motion/AnimationManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/picture/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/features/FeatureInfoManager.h"
#include "journeys/JourneyTest.h"
#include "lobby/news/News.h"
#include "net/account/Profile.h"

namespace {

using MainMenu = JourneyTest;

TEST_F(MainMenu, ShowsTheProfileAndFollowsBalanceMessages) {
    // The balances are set before SignIn, so the client meets them as it signs in and needs no
    // update message.
    auto& profile = AccountOf().profile;
    profile.gold = 731;
    profile.silver = 1204;
    SignIn();
    Wait(1);
    Shot("main-menu");
    for (const char* text : {"Ann", "731", "1204"}) EXPECT_TRUE(driver.Shows(text)) << text;

    Push(R"({"messageId":"goldUpdate","goldUpdate":915})");
    // The two numbers differ on purpose: the new balance must come from "silverUpdate", so 377 is
    // expected and 4444 is not.
    Push(R"({"messageId":"silverUpdate","silver":4444,"silverUpdate":377})");
    // Waiting for the later message covers the earlier one too, so 915 can be checked at once.
    EXPECT_TRUE(WaitForText("377"));
    EXPECT_TRUE(driver.Shows("915"));
    EXPECT_EQ(Profile::Data().gold, 915);
    EXPECT_EQ(Profile::Data().silver, 377);
}

// The headline changes every few seconds for as long as the menu is up, so each new one is shown whole in its first
// frame: a fade would redraw the whole window for some thirty frames each time.
TEST_F(MainMenu, EachNewHeadlineIsShownWholeAtOnceOverTheMenuAndUnderAModal) {
    SignIn();
    const Label& headline = *News::Reference->headlineText;
    const QQuickItem& picture = *News::Reference->headlineImage;
    ASSERT_TRUE(WaitUntil([&] { return !headline.Text().isEmpty(); }));
    const auto expectShownWhole = [&](const char* where) {
        // The text is read first and the wait is for a different one, so the checks fall on a
        // headline that has just changed, not on one that has long been up.
        const QString before = headline.Text();
        ASSERT_TRUE(WaitUntil([&] { return headline.Text() != before; }, 30)) << where;
        Wait(0);
        EXPECT_EQ(headline.opacity(), 1) << where;
        EXPECT_EQ(picture.opacity(), 1) << where;
        EXPECT_TRUE(headline.isVisible()) << where;
    };
    expectShownWhole("over the menu");
    Click("Button_Energy");
    ASSERT_EQ(CurrentModal(), "Energy");
    expectShownWhole("under a modal");
    Click("Button_Close");
    ASSERT_EQ(CurrentModal(), "");
    expectShownWhole("over the menu again");
}

TEST_F(MainMenu, ATabsButtonTogglesItAndSeenQuestsLoseTheirMark) {
    SignIn();
    Click("Button_Quests");
    EXPECT_EQ(Preferences::GetInt("DailyQuestNotification"), 1);
    Click("Button_Chat");
    EXPECT_TRUE(driver.Shows("Global chat"));
    Click("Button_Chat");
    // The second click on the same button closed the tab, and its close button went with it.
    EXPECT_FALSE(driver.CanClick("Button_CloseTab"));
}

TEST_F(MainMenu, SettingsApplyAtOnceAndSurviveARestart) {
    SignIn();
    Click("Button_Settings");
    EXPECT_EQ(Preferences::GetInt("PlayerChangedAnimationSpeed"), 0);
    EXPECT_TRUE(driver.Shows("1.00"));
    // The password has 11 characters and the field shows 16 stars, so its length is not given
    // away.
    EXPECT_TRUE(driver.Shows(QString(16, '*')));
    for (const char* target : {"Slider_Music", "Slider_Speed", "Slider_Scrolling", "SHOW"}) Click(target);
    Wait(0.3f);
    Shot("settings");
    EXPECT_TRUE(driver.Shows("ann@example.test"));
    EXPECT_NEAR(The<AudioMixer>()->Parameter("musicVol"), -25, 0.1);
    Click("Button_Back");
    EXPECT_EQ(ScrollView::scrollSensitivity, 30);

    // No sign-in follows: the main menu must open from what the client stored. The volume and
    // speed are checked before the settings page opens, so they must have been applied without it.
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_NEAR(The<AudioMixer>()->Parameter("musicVol"), -25, 0.1);
    EXPECT_NEAR(AnimationManager::Reference->animationSpeed, 1.375, 0.01);
    Click("Button_Settings");
    for (const char* text : {"50", "1.25", "HIDE"}) EXPECT_TRUE(driver.Shows(text)) << text;
}

TEST_F(MainMenu, SettingsLeadToModalsPagesAndTheWayOut) {
    SignIn();
    Click("Button_Settings");
    for (const char* modal : {"Credits", "Keywords"}) {
        Click(modal);
        Wait(0.3f);
        Shot(modal);
        // While a modal is up, the page beneath it must not take clicks.
        EXPECT_FALSE(driver.CanClick("Privacy"));
        Click("Button_Close");
        EXPECT_EQ(CurrentModal(), "");
    }
    Click("Privacy");
    EXPECT_THAT(openedLinks, testing::ElementsAre(server->BaseUrl() + "/privacy/"));

    Click("Exit game");
    Click("No");
    EXPECT_FALSE(hasQuit);
    Click("Exit game");
    Click("Yes");
    EXPECT_TRUE(hasQuit);
}

TEST_F(MainMenu, IntroductionsShowOnceButAnUnansweredFormReturnsUntilTickedAway) {
    // Both this and the email must be set before SignIn, because Launch reads the flag and the
    // form depends on the account.
    showIntroductions = true;
    AccountOf().profile.email = "temp";
    SignIn();
    ASSERT_TRUE(WaitForText("Add your email"));
    Wait(0.3f);
    Shot("add-email");
    // Saving with nothing typed must leave the form open with its complaint, so that "Not now" can
    // still be clicked.
    Click("Save");
    EXPECT_TRUE(driver.Shows("Please enter your email."));
    Click("Not now");
    ASSERT_EQ(CurrentModal(), "FeatureInfo");
    Wait(0.3f);
    Shot("callout");
    while (FeatureInfoManager::Reference->index > 0) driver.Click("900,40");
    EXPECT_EQ(CurrentModal(), "");

    // "Not now" put the form off for one run only, so it is back. The introductions were seen, so
    // closing the form must leave no modal behind.
    Launch();
    Click("Don't ask me again");
    Click("Button_Close");
    EXPECT_EQ(CurrentModal(), "");

    // The tick from the last run must have been stored: this time nothing opens over the menu.
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_EQ(CurrentModal(), "");
}

}  // namespace
