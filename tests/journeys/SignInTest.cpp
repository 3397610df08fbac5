#include <QDir>

#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"
#include "match/dispatch/MessageHandler.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"
#include "net/startup/ABDownloader.h"

namespace {

class SignInTest : public JourneyTest {
protected:
    /// The next message window's words; it is then closed with its button.
    QString Acknowledge() {
        // The window comes with a later answer, so the text cannot be read straight after the
        // click that caused it.
        EXPECT_TRUE(WaitUntil([] { return !WindowText().isEmpty(); }));
        // Read before the click, which closes the window.
        const QString text = WindowText();
        Click("MessageWindow.oneButton");
        return text;
    }

    // Expects the focus to be in the form's first field already, and the fields to follow one
    // another by Tab in the order of the entries.
    void TypeIntoForm(const QStringList& entries) {
        for (const QString& entry : entries) {
            driver.Type(entry);
            // Compares addresses, not texts: in "Zoe", "one", "one" a comparison by value would
            // press Return after the first "one" and submit too early.
            driver.Key(&entry == &entries.last() ? "Return" : "Tab");
        }
    }
};

TEST_F(SignInTest, ANewcomerRegistersByKeyboardIsRememberedAndLogsOut) {
    Launch();
    ASSERT_TRUE(WaitForMenu("Login"));
    Wait(1);
    Shot("login");
    Click("New player");
    Click("Toggle_Marketing");
    Click("Input_NewUsername");
    Wait(1);
    Shot("register");
    // The password holds an ampersand, a blank, an umlaut and a plus, which a form encoding would
    // change if they were not escaped; the account's password must still match it below.
    TypeIntoForm({"Zoe", "p&ss wörd+", "p&ss wörd+", "zoe@example.test"});
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_EQ(Profile::Data().displayname, "Zoe");
    EXPECT_EQ(Profile::Data().gold, 500);
    EXPECT_TRUE(AccountOf("Zoe").password.Matches("p&ss wörd+"));
    EXPECT_TRUE(AccountOf("Zoe").emailOptin);
    // Kept for the search of the log at the end, since the logout comes in between.
    const QString token = TokenStore::Get();

    // Nothing is typed after this, so the sign-in has to work with what the client still holds.
    Push(R"({"messageId":"goToLogin","goToLogin":true})");
    Click("Button_SignIn");
    ASSERT_TRUE(WaitForMenu("Main"));

    // A second start must reach the main menu with no form filled in.
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_EQ(Profile::Data().displayname, "Zoe");

    Network::Reference->LogOutCheck();
    Click("Yes");
    ASSERT_TRUE(WaitForMenu("Login"));
    // Long enough for an unwanted reconnection or a late message window to show itself.
    Wait(20);
    // Joining the two texts checks both at once: any open window would add its words to "Login".
    EXPECT_EQ(CurrentMenu() + WindowText(), "Login");
    EXPECT_TRUE(server->Online().isEmpty() && server->Online(standin::Link::Game).isEmpty());
    // After a logout a new start must stop at the login instead of signing in again.
    Launch();
    EXPECT_TRUE(WaitForMenu("Login"));

    // Fragments are enough to find a leak, even if the log holds the password or address only in
    // part.
    for (const QString& secret : {token, QString("wörd"), QString("zoe@example")}) {
        EXPECT_EQ(logLines.filter(secret), QStringList());
    }
}

TEST_F(SignInTest, AStagedStartShowsTheStartScreensFirstAndBuildsTheRestBeforeAnythingNeedsIt) {
    AccountOf("Ann");
    // Stands in for Launch(), so that the scene is loaded in stages.
    const auto launchStaged = [this] {
        Stop();
        Start();
        Scenes::LoadStaged("Menu");
    };
    launchStaged();
    // Asked before any frame has run, while the remainder of the scene is still to be built.
    EXPECT_FALSE(Scenes::IsComplete());
    EXPECT_FALSE(Menu::Reference->menuStates->ContainsState("Main"));
    EXPECT_FALSE(Menu::Reference->modalStates->ContainsState("Terms&Conditions"));
    ASSERT_TRUE(WaitForMenu("Login"));
    EXPECT_TRUE(WaitUntil(Scenes::IsComplete));
    EXPECT_TRUE(Menu::Reference->menuStates->ContainsState("Main"));
    EXPECT_TRUE(Menu::Reference->modalStates->ContainsState("Terms&Conditions"));

    // Complete, it is the scene that loads at once: the same objects in the same order, and the same states.
    const auto tree = [] {
        // Lists each object before its children and its components after them, so a difference in
        // order shows as well as a missing part. Empty component slots are skipped.
        QStringList paths;
        const std::function<void(const SceneObject&, const QString&)> walk = [&](const auto& object, const auto& path) {
            for (const auto& child : object.Children()) {
                const QString here = path + '/' + child->Name();
                paths << here;
                walk(*child, here);
            }
            for (const auto& component : object.Components()) {
                if (component) paths << path + ':' + ClassOf(component.Get());
            }
        };
        walk(*Scenes::Root("Menu"), "Menu");
        // State names go in after the objects, menus first and then modals, in the order each
        // machine holds them.
        for (const auto& machine : {Menu::Reference->menuStates, Menu::Reference->modalStates}) {
            for (const auto& state : machine->stateList) paths << "state " + state->sName;
        }
        return paths;
    };
    // Taken before LoadScene replaces the scene that it describes.
    const QStringList staged = tree();
    LoadScene("Menu");
    EXPECT_EQ(staged, tree());
    // Two empty lists would be equal too; this makes sure the walk really saw the scene.
    EXPECT_GT(staged.size(), 1000);

    launchStaged();
    ASSERT_TRUE(WaitForMenu("Login"));
    // This sign-in leaves the token that the next staged start relies on.
    SubmitSignIn("Ann", kPassword);
    ASSERT_TRUE(WaitForMenu("Main"));

    // The saved token signs in straight from the start screens.
    launchStaged();
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_TRUE(Scenes::IsComplete());

    // Whatever needs the rest first has it built at once.
    const std::pair<const char*, std::function<bool()>> needs[] = {
        {"a screen", [] { return Menu::Reference->OpenMenu("Settings"), CurrentMenu() == "Settings"; }},
        {"a modal", [] { return Menu::Reference->OpenModal("Credits"), CurrentModal() == "Credits"; }},
        {"a message", [] { return MessageHandler::Reference->ExecuteMessage(R"({"messageId":"none"})"), true; }},
    };
    for (const auto& [need, open] : needs) {
        // Started afresh for each need, since the one before has completed the scene.
        launchStaged();
        EXPECT_TRUE(open()) << need;
        EXPECT_TRUE(Scenes::IsComplete()) << need;
    }
}

TEST_F(SignInTest, ARegistrationUsesItsOwnTokenWhenAnotherAccountsIsStored) {
    SignIn("Ann");
    // A forced logout, unlike the player's own, leaves the token stored; the check below makes
    // sure that Ann's is still there when the registration begins.
    Push(R"({"messageId":"forceLogout"})");
    ASSERT_TRUE(WaitForMenu("Login"));
    EXPECT_TRUE(AccountOf("Ann").HasToken(TokenStore::Get()));

    Click("New player");
    TypeIntoForm({"Bo_b", "one", "one", ""});
    ASSERT_TRUE(WaitForMenu("Main"));
    EXPECT_EQ(Profile::Data().displayname, "Bo_b");
    // Ann's token must have been replaced, not reused for the new account.
    EXPECT_TRUE(AccountOf("Bo_b").HasToken(TokenStore::Get()));
}

TEST_F(SignInTest, EachRefusalSaysWhyAndTheNextAttemptWorks) {
    standin::Account& ann = AccountOf("Ann");
    Launch();
    SubmitSignIn("", "");
    EXPECT_EQ(Acknowledge(), "Sign In Error: / The username or password is incorrect");
    SubmitSignIn("Ann", "guess");
    EXPECT_EQ(Acknowledge(), "Sign in Error: / Invalid username or password. Please try again.");
    Wait(1);
    Shot("login-refused");

    // The window counts down from 600, so the pattern takes 500 to 699 and leaves room for the
    // seconds that pass before it is read.
    ann.lockedUntil = server->Now() + 600;
    SubmitSignIn("Ann", kPassword);
    EXPECT_THAT(Acknowledge().toStdString(),
                testing::MatchesRegex("Locked Out: / You have been locked out of the game for [56].. seconds"));
    // Moves the same end time from the lock to the ban and clears the lock in one step, so that
    // the ban alone can cause the next refusal.
    ann.bannedUntil = std::exchange(ann.lockedUntil, 0);
    // The form still holds Ann's name and password, so a click is enough from here on.
    Click("Button_SignIn");
    EXPECT_THAT(Acknowledge().toStdString(),
                testing::MatchesRegex("Banned: / You have been banned from the game for [56].. seconds"));
    ann.bannedUntil = 0;

    server->faults.serversFull = true;
    Click("Button_SignIn");
    EXPECT_EQ(Acknowledge(),
              "Servers Full: / All servers are currently full. Please wait a few minutes and try again.");
    server->faults.serversFull = false;

    Click("New player");
    // The name is taken and the passwords differ, but the passwords are reported first. Once the
    // confirmation is corrected, the next attempt meets another refusal.
    TypeIntoForm({"Ann", "one", "two", ""});
    EXPECT_EQ(Acknowledge(), "Sign in Error: / Passwords do not match");
    Fill("Input_ConfirmPassword", "one");
    Click("Button_Register");
    EXPECT_TRUE(Acknowledge().startsWith("Error: / "));

    Click("Returning");
    // After all the refusals, the ordinary sign-in must still go through.
    SignIn("Ann");
}

TEST_F(SignInTest, ReturnClosesARefusalWithoutSubmittingTheFormAgain) {
    Launch();
    ASSERT_TRUE(WaitForMenu("Login"));
    Step();
    TypeIntoForm({"Nobody", "guess"});
    // Waits without closing the window, as Acknowledge() would, because the key press is what must
    // close it.
    ASSERT_TRUE(WaitForText("Sign in Error:"));
    driver.Key("Return");
    Wait(1);
    // A second submission would have brought another window, or another menu, within that second.
    EXPECT_EQ(CurrentMenu() + WindowText(), "Login");
}

TEST_F(SignInTest, AForgottenPasswordNeedsANameAndAnAddress) {
    AccountOf("Ann");
    // An account whose address is "temp" is treated as having none.
    AccountOf("Bob").profile.email = "temp";
    Launch();
    Click("Button_ForgotPassword");
    EXPECT_EQ(Acknowledge(), "Enter Username: / Please enter your Username and try again.");
    Fill("Input_Username", "Bob");
    Click("Button_ForgotPassword");
    EXPECT_TRUE(Acknowledge().startsWith("No Email: / There's no email linked to 'Bob'."));
    Fill("Input_Username", "Ann");
    Click("Button_ForgotPassword");
    Step();
    // The whole list is compared, so neither of the two refused attempts may have opened a link.
    EXPECT_EQ(openedLinks, QStringList{server->BaseUrl() + "/reset/resetpass.php"});
}

TEST_F(SignInTest, StartUpStopsAtMaintenanceAndAtAnOldVersion) {
    server->faults.maintenance = true;
    Launch();
    EXPECT_EQ(Acknowledge(), "Server: / The servers are down for maintenance. Please try again soon.");
    // Closing the window must not let the start go on to the login.
    EXPECT_EQ(CurrentMenu(), "Update");
    Wait(1);
    Shot("update");

    // Resets all the faults, or maintenance would still stop the start before the version is
    // looked at.
    server->faults = {};
    server->faults.oldVersion = true;
    Launch();
    EXPECT_TRUE(Acknowledge().startsWith("Update Available: / A new version"));
    EXPECT_EQ(openedLinks, QStringList{server->BaseUrl() + "/store/"});
    EXPECT_TRUE(hasQuit);
}

TEST_F(SignInTest, StartUpWithoutAServerOffersToTryAgain) {
    KillServer();
    Launch();
    // The server is still down, so this first retry must end at NoConnection; only the one after
    // StartServer() can succeed.
    Click("Try again");
    ASSERT_TRUE(WaitForMenu("NoConnection"));
    Wait(1);
    Shot("no-connection");
    StartServer();
    Click("Try again");
    EXPECT_TRUE(WaitForMenu("Login"));
}

TEST_F(SignInTest, ARedirectMovesTheSignInToAnotherMaster) {
    standin::Options elsewhere = serverOptions;
    // The other server takes the same options with only the last character of each address
    // changed, so the two can run side by side.
    elsewhere.masterAddress = serverOptions.masterAddress.chopped(1) + '3';
    elsewhere.gameAddress = serverOptions.masterAddress.chopped(1) + '4';
    // Otherwise both servers would be given the same data directory.
    elsewhere.dataDir.clear();
    standin::Server other(elsewhere);
    ASSERT_EQ(other.Listen(), "");
    // Far is created on the other server only, so the sign-in cannot succeed without following the
    // redirect.
    other.accounts.Create("Far", kPassword);
    server->faults.redirect = other.BaseUrl();

    Launch();
    SubmitSignIn("Far", kPassword);
    EXPECT_TRUE(WaitUntil([&] { return other.Online(standin::Link::Game).size() == 1; }));
}

TEST_F(SignInTest, AStalledSignInGivesUpAfter35Seconds) {
    AccountOf("Ann");
    server->faults.stalledSignIn = true;
    Launch();
    SubmitSignIn("Ann", kPassword);
    // Brackets the limit: at 34 seconds the client must still be trying, and at 35.5 it must have
    // given up.
    Wait(34);
    Shot("signing-in");
    EXPECT_EQ(CurrentMenu(), "Reconnecting");
    Wait(1.5);
    EXPECT_EQ(WindowText(), "Low Connection Warning: / Please check your internet connection and try again.");

    // The window is closed before the stall is lifted, so the sign-in that follows is a new
    // attempt.
    Acknowledge();
    server->faults.stalledSignIn = false;
    SignIn("Ann");
}

TEST_F(SignInTest, AndroidDownloadsItsBundlesOnceAndShowsHowFarItIs) {
    ServeOneSmallPlaymatToAPhone();
    const auto progressShownOnLaunch = [this] {
        Launch();
        QStringList shown;
        const Ref<Label> index = ABDownloader::Reference->indexText;
        // Ties the connection to this call: when watcher is destroyed the slot goes with it, and
        // the references to shown and index are not used again.
        QObject watcher;
        QObject::connect(index, &Label::textChanged, &watcher, [&] {
            // Texts set while the label is out of sight do not count as progress shown.
            if (index->IsLive()) shown << index->Text();
        });
        EXPECT_TRUE(WaitUntil([] { return Login::Reference->IsCompleted(LoginStatesEnum::HasVersion); }));
        EXPECT_TRUE(ABDownloader::Reference->GetSprite("30000"));
        // A name that climbs out of the directory must find nothing, though the plain name does.
        EXPECT_FALSE(ABDownloader::Reference->GetSprite("../30000"));
        return shown;
    };
    EXPECT_EQ(progressShownOnLaunch(), QStringList({"1 of 2", "2 of 2"}));
    // The second launch finds the bundles already there, so no progress appears, yet the sprite
    // must still load.
    EXPECT_EQ(progressShownOnLaunch(), QStringList());
    SignIn();
}

}  // namespace
