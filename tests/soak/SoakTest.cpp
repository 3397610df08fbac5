#include <QRandomGenerator>

#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "engine/core/Errors.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "journeys/MatchJourney.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"
#include "standin/lobby/Matches.h"

namespace {

/// The counts come from the environment, so that one program serves a short run and a long one.
int Count(const char* variable, int byDefault) {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue(variable, &ok);
    return ok && count > 0 ? count : byDefault;
}

const int kFirstSeed = Count("TESSARAN_SOAK_SEED", 1);

/// Starts a match by pointer: alone in training, or with bots in a friends' lobby.
void StartByPointer(Driver& driver, int bots, const std::function<void(const QString&)>& click) {
    if (bots == 0) {
        for (const char* button : {"ButtonManager_MainMenu.playButton", "Mode_Training", "Button_QuickStart"})
            click(button);
        return;
    }
    for (const char* button :
         {"ButtonManager_MainMenu.playButton", "Mode_Friends", "Button_SetUpFriends", "Button_StartMatch"})
        click(button);
    for (int bot = 0; bot < bots; ++bot) {
        click("Button_AddBot");
        driver.Wait(0.5f);
    }
    click("Button_StartLobby");
}

/// A match of a seed of its own, played by pointer, whose connections are cut at random frames until it is over.
/// After every cut, once the client has rebuilt the table, the board must be the stand-in's.
class CutMatch : public MatchJourney, public testing::WithParamInterface<int> {
protected:
    CutMatch() {
        serverOptions.seed = quint32(GetParam());
        rig = [](standin::MatchSetup& setup) {
            // A strong deck, so that a match takes a few turns.
            setup.customDecks.startingDeck =
                QStringList(5, "Stockel") + QStringList(5, "Parlan") + QStringList(2, "Gate Breaker");
        };
    }

    /// The match ended while the client was away, cut off or not yet back at the rebuilt table, and the client has
    /// gone back to the main menu without showing its results.
    struct ResultsLost {};

    void AfterFrame() override {
        MatchJourney::AfterFrame();
        // Once the table has been rebuilt, the client hears again what happens.
        if (away_ && !stateAtCut_ && GameState::Reference) away_ = false;
        if (away_ && !overWhileAway_) {
            const standin::HostedMatch* hosted = server->Get<standin::Matches>().PlayedBy(AccountOf());
            overWhileAway_ = hosted && hosted->IsOver();
        }
        if (overWhileAway_ && !Scenes::IsLoaded("Game") && CurrentMenu() == "Main") throw ResultsLost();
        if (!cutting_ || --framesToCut_ > 0) return;
        framesToCut_ = 20 + random_.bounded(400);
        const standin::HostedMatch* hosted = server->Get<standin::Matches>().PlayedBy(AccountOf());
        if (!hosted || hosted->IsOver()) return;
        stateAtCut_ = GameState::Reference;
        ++cuts_;
        away_ = true;
        const int kind = random_.bounded(10);
        const auto link = kind < 6 || kind == 9 ? standin::Link::Game : standin::Link::Master;
        LogLine(QString("SOAK: %1 the %2 connection")
                    .arg(kind == 9 ? "silencing" : "dropping", link == standin::Link::Game ? "game" : "master"));
        if (kind < 9) return server->Drop(link);
        server->Silence(link);
        // Until the client notices, it cannot know what it has missed, and the bots play on.
        compareWhenQuiet = false;
    }

    /// Plays on through the cuts. A move that a cut interrupts is tried again at the rebuilt table.
    void PlayThroughCuts() {
        cutting_ = true;
        framesToCut_ = 20 + random_.bounded(400);
        for (int checked = 0;;) {
            const int cutsBefore = cuts_;
            try {
                if (!WaitForOwnMove()) break;
                if (checked != cuts_) {
                    // The cut is noticed at once, or after the silence; the table is built anew after it.
                    if (WaitUntil([&] { return !stateAtCut_ && GameState::Reference; }, 20)) ++rebuilds_;
                    checked = cuts_;
                    compareWhenQuiet = true;
                    if (!WaitForOwnMove()) break;
                    // A question of the server's may still hold back what the table is to show.
                    if (!PromptManager::Reference->isCurrentPromptServer()) {
                        ExpectSameBoard();
                        ExpectTidyTable();
                    }
                    if (HasFailure()) return;
                }
                Move();
            } catch (const ResultsLost&) {
                Shot("results-lost");
                ADD_FAILURE() << "the match ended while the client was cut off, and the client went back to the main "
                              << "menu without its results";
                return;
            } catch (const StepError& error) {
                if (cuts_ == cutsBefore) throw;
            }
        }
        cutting_ = false;
    }

    QRandomGenerator random_{quint32(GetParam())};
    int cuts_ = 0, rebuilds_ = 0;
    /// The match ended while the client was away, which it learns when it is back.
    bool overWhileAway_ = false;

private:
    bool cutting_ = false, away_ = false;
    int framesToCut_ = 0;
    Ref<GameState> stateAtCut_;
};

TEST_P(CutMatch, ReachesItsResultsWithTheStandInsBoard) {
    SignIn();
    AnimationManager::Reference->SetAnimationSpeed(1 + random_.bounded(2));
    StartByPointer(driver, random_.bounded(3), [this](const QString& button) { Click(button); });
    PlayThroughCuts();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Match().Outcome()) << "the match did not end";
    if (WaitUntil([&] { return driver.CanClick("Button_RateLater"); })) Click("Button_RateLater");
    LeaveResults();
    EXPECT_EQ(CurrentMenu(), "Play");
    std::cerr << "seed " << GetParam() << ": " << cuts_ << " cuts, " << rebuilds_ << " rebuilds, turn "
              << Match().View().turnNumber << (overWhileAway_ ? ", over while the client was cut off" : "") << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, CutMatch, testing::Range(kFirstSeed, kFirstSeed + Count("TESSARAN_SOAK_MATCHES", 2)));

/// Random pointer and key events over the menus and matches. Now and then, and at the end, the main menu must be
/// reachable by pointer from wherever they have led.
class RestlessHands : public JourneyTest {
protected:
    RestlessHands() {
        // The players' client: the developer tools are not within reach of a player's hands.
        platform.debugBuild = false;
        frameSeconds = 1.f / 20;
    }

    void Fidget() {
        const QSize window = Screen::kDesignSize;
        const auto anyPoint = [&] {
            return QPointF(random_.bounded(window.width()), random_.bounded(window.height()));
        };
        List<ScreenItem> clickable = driver.Items();
        clickable.RemoveIf([](const ScreenItem& item) { return !item.clickable; });
        const auto somewhere = [&] {
            if (clickable.empty() || random_.bounded(4) == 0) return anyPoint();
            return clickable[random_.bounded(clickable.size())].rect.center();
        };
        static const QStringList kKeys = {"Return", "Esc",  "Tab",    "Backspace", "Space", "Ctrl+A", "Left", "Right",
                                          "Up",     "Down", "Delete", "Home",      "End",   "A",      "7"};
        switch (random_.bounded(12)) {
            case 0: return driver.DoubleClick(somewhere());
            case 1: return driver.Hold(somewhere(), 0.1f + random_.bounded(10) / 10.f);
            case 2: return driver.Drag(somewhere(), anyPoint());
            case 3: return driver.TurnWheel(somewhere(), random_.bounded(7) - 3);
            case 4: return driver.Key(kKeys[random_.bounded(kKeys.size())]);
            case 5: return driver.Type(QString("Zoë 7}{<b>").left(1 + random_.bounded(10)));
            case 6: return driver.MoveTo(anyPoint());
            default: return driver.Click(somewhere());
        }
    }

    /// By pointer, and by signing in again where the events have signed out.
    void ReachMainMenu() {
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (std::exchange(hasQuit, false)) {
                ++relaunches_;
                Launch();
            }
            if (AtMainMenu()) return;
            // Whatever a window asks, the answer that leads on, which is also the one that quits a match.
            if (!WindowText().isEmpty()) {
                ClickAny({"Button_OK", "Button_Confirm", "Button_Deny"});
            } else if (Scenes::Active() == "Game") {
                // From the results, or by quitting the match from its settings.
                ClickAny({"Button_RateLater", "Button_LeaveResults", "UIGameButtons.exitGameButton"}) ||
                    ClickAny(Closers()) || ClickAny({"UIGameButtons.settingsButton"});
            } else if (CurrentMenu() == "Login") {
                if (driver.CanClick("Button_SignIn")) {
                    SubmitSignIn("Ann", kPassword);
                } else if (!ClickAny({"Returning"})) {
                    driver.Key("Esc");
                }
            } else if (!ClickAny(Closers()) &&
                       !ClickAny({"Button_Back", "Cancel", "Not now", "Skip", "Done", "Leave"})) {
                driver.Key("Esc");
            }
            Wait(1);
        }
        Shot("no-way-home");
        FAIL() << "The main menu cannot be reached; on screen: " << ScreenText().toStdString();
    }

    bool AtMainMenu() {
        return Scenes::Active() == "Menu" && CurrentMenu() == "Main" && CurrentModal().isEmpty() &&
               WindowText().isEmpty();
    }

    /// The close buttons of the panels and modals on screen.
    QStringList Closers() const {
        QStringList names;
        for (const ScreenItem& item : driver.Items())
            if (item.clickable && item.name.startsWith("Button_Close")) names << item.name;
        return names;
    }

    /// Clicks the first of them that can be clicked.
    bool ClickAny(const QStringList& targets) {
        for (const QString& target : targets) {
            if (!driver.CanClick(target)) continue;
            driver.Click(target);
            Wait(0.5f);
            return true;
        }
        return false;
    }

    QRandomGenerator random_{quint32(kFirstSeed)};
    int relaunches_ = 0;
};

TEST_F(RestlessHands, NeverLoseTheWayToTheMainMenu) {
    constexpr int kEventsBetweenChecks = 500, kEventsAtTheTable = 2000;
    const int events = Count("TESSARAN_SOAK_EVENTS", 1000);
    SignIn();
    int homecomings = 0, matches = 0;
    for (int event = 1; event <= events; ++event) {
        // Matches as well as menus: a match is begun by pointer now and then.
        if (event % kEventsAtTheTable == 1 && AtMainMenu()) {
            StartByPointer(driver, random_.bounded(2), [this](const QString& button) { Click(button, 20); });
            ++matches;
        }
        Fidget();
        Step();
        if (random_.bounded(8) == 0) Wait(0.5f);
        if (event % kEventsBetweenChecks == 0 || event == events) {
            ReachMainMenu();
            if (HasFailure()) return;
            ++homecomings;
        }
    }
    std::cerr << events << " events, " << matches << " matches begun, " << homecomings << " returns to the main menu, "
              << relaunches_ << " relaunches after quitting\n";
}

}  // namespace
