#include "engine/platform/PhoneServices.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/Dropdown.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"
#include "net/account/OptInManager.h"
#include "net/account/Profile.h"
#include "standin/session/AccountSettings.h"

namespace {

using AccountTest = JourneyTest;

TEST_F(AccountTest, DecliningTheTermsLogsOutAndAcceptingLeadsOnToTheOptIn) {
    standin::Account& ann = AccountOf();
    ann.termsAccepted = false;
    ann.askEmailOptinAt = 0;
    SignIn();
    Click("Decline");
    ASSERT_TRUE(WaitForMenu("Login"));
    // Declining leads back to the login, yet the server still knows the token that the client has
    // stored.
    EXPECT_TRUE(ann.HasToken(TokenStore::Get()));

    Click("Button_SignIn");
    ASSERT_TRUE(WaitForText("Terms & Conditions"));
    Wait(1);
    Shot("terms");
    Click("Accept");
    ASSERT_TRUE(WaitForText("Yes, please"));
    Wait(1);
    Shot("email-opt-in");
    Click("Yes, please");
    Wait(1);
    // The server's record and the client's own flag are both checked, since either could change
    // without the other.
    EXPECT_TRUE(ann.termsAccepted && ann.emailOptin && OptInManager::Reference->emailOptIn);
    EXPECT_EQ(CurrentModal(), "");
}

// The terms take the place of the modal that was open; once they are answered, nothing may stay over the screen.
TEST_F(AccountTest, TermsQueuedOverAModalLeaveTheScreenUnderThemFreeOnceAccepted) {
    SignIn();
    Click("Button_Settings");
    Click("Credits");
    ASSERT_EQ(CurrentModal(), "Credits");
    // The message arrives while Credits is open, so the terms have to displace a modal.
    Push(R"({"messageId":"termsAndConditions"})");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "Terms&Conditions"; }));
    Click("Accept");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal().isEmpty(); }));
    // The dark background is an object of its own and could stay after the modal's name is
    // cleared. The click on Keywords then shows that the screen can be used again.
    EXPECT_FALSE(Menu::Reference->blackBackground->IsActive());
    Click("Keywords");
    EXPECT_EQ(CurrentModal(), "KeyWords");
}

TEST_F(AccountTest, TheSecurityFormSendsTheChosenQuestionEvenWhenTheListCameTwice) {
    showIntroductions = true;
    // An index of -1 stands for no question chosen yet, and is set before signing in so that the
    // client's first profile already has it.
    AccountOf().profile.securityQuestionIndex = -1;
    const standin::Account& ann = SignIn();
    // Asks for the questions once more, so that the list arrives a second time. The options are
    // later compared with the whole list, which would fail if the second one had been appended.
    OptInManager::Reference->GetSecurityQuestions();
    Click("ButtonManager_Modals.securityOptInButton");
    EXPECT_TRUE(driver.Shows("Please enter an answer."));

    const QStringList& questions = standin::AccountSettings::SecurityQuestions();
    Click("Dropdown_SecurityQuestion");
    // The third question is picked instead of the first, so a form that ignored the choice and
    // sent index 0 would be caught.
    Click(questions[2]);
    Fill("Input_SecurityAnswer", "Knucklebones");
    Wait(1);
    Shot("security");
    driver.Key("Return");
    Wait(1);
    EXPECT_EQ(OptInManager::Reference->securityQuestions->Options(), questions);
    EXPECT_TRUE(standin::AccountSettings::IsAnswer(ann, 2, "Knucklebones"));
    EXPECT_NE(CurrentModal(), "InputForms");
    EXPECT_EQ(logLines.filter("Knucklebones"), QStringList());
}

TEST_F(AccountTest, AnAddressIsCheckedAddedAndChanged) {
    // Bob has to exist for his address to count as taken in the last row below.
    AccountOf("Bob");
    const standin::Account& ann = SignIn();
    Menu::Reference->OpenModal("InputForms");
    FeatureInfoManager::Reference->inputFormStates->OpenState("AddEmail");
    Shot("add-email");
    // Holds the address, its repetition and part of the expected message. The third row differs
    // only in the case of one letter and still counts as a mismatch.
    const std::array<const char*, 3> refusals[] = {{"", "", "Please enter your email."},
                                                   {"a@example.test", "", "Please confirm your email."},
                                                   {"a@example.test", "A@example.test", "Emails do not match."},
                                                   {"bob@example.test", "bob@example.test", "already linked"}};
    const auto submit = [this](const QString& address, const QString& repeated) {
        Fill("Input_AddEmail", address);
        Fill("Input_AddEmailConfirm", repeated);
        Click("ButtonManager_Modals.confirmAddEmailButton");
        Step();
    };
    for (const auto& [address, repeated, reason] : refusals) {
        submit(address, repeated);
        EXPECT_TRUE(driver.Shows(reason)) << reason;
    }
    Shot("add-email");
    submit("a@example.test", "a@example.test");
    // The address must reach the server's record and also the client's copy of the profile.
    EXPECT_EQ(ann.profile.email, "a@example.test");
    EXPECT_EQ(Profile::Data().email, "a@example.test");

    OptInManager::Reference->OpenChangeEmailMenu();
    Fill("Input_ChangeEmail", "b@example.test");
    Wait(1);
    Shot("change-email");
    Click("Button_ChangeEmail");
    Step();
    EXPECT_EQ(OptInManager::Reference->emailString, "b@example.test");
    EXPECT_EQ(CurrentModal(), "");
    EXPECT_EQ(logLines.filter("@example"), QStringList());
}

TEST_F(AccountTest, ASettingChangesOnlyAfterAYesAndTheServersAnswer) {
    const standin::Account& ann = SignIn();
    OptInManager::Reference->ChangeCanSpectateOptin();
    // The account allows spectators at first, so the change on offer is to stop.
    EXPECT_EQ(WindowText(), "Opt Out? / Do you want to STOP allowing spectators to view your games?");
    Click("Yes");
    Step();
    EXPECT_EQ(ann.profile.canSpectate, 0);

    // "No" comes first and leaves the setting off, which is why the second round shows the same
    // question.
    for (const QString answer : {"No", "Yes"}) {
        OptInManager::Reference->ChangePushOptin();
        EXPECT_EQ(WindowText(), "Opt In? / Do you want to START receiving PUSH notifications?");
        Click(answer);
        Step();
        EXPECT_EQ(OptInManager::Reference->pushOptIn, answer == "Yes");
    }
}

TEST_F(AccountTest, APushTokenIsPostedWithTheFirstProfileAndWhenItIsRenewed) {
    struct Available : PushClient {
        void CheckDependencies(const std::function<void(bool, const QString&)>& done) override { done(true, {}); }
    };
    // Counts the posts logged so far, not those since the last call, after leaving time for them
    // to finish.
    const auto posts = [this] {
        Wait(0.5);
        return logLines.filter("data = OK").size();
    };
    AccountOf("Ann");
    Start();
    // The substitute reports push as available at once. It is put in place after the start but
    // before the menu scene loads, so that the scene finds it.
    PhoneServices::Current().push = std::make_unique<Available>();
    LoadScene("Menu");
    PhoneServices::Current().push->onToken("device-1");
    // A token that arrives before anyone has signed in is held back.
    EXPECT_EQ(posts(), 0);

    SubmitSignIn("Ann", kPassword);
    ASSERT_TRUE(WaitForMenu("Main"));
    // Another profile must not post the same token again, so the count stays at one.
    Profile::Reference->GetProfile();
    EXPECT_EQ(posts(), 1);
    PhoneServices::Current().push->onToken("device-2");
    EXPECT_EQ(posts(), 2);
    EXPECT_EQ(logLines.filter("device-"), QStringList());
}

}  // namespace
