#include <QQuickWindow>
#include <QSet>

#include "board/model/Gameboard.h"
#include "board/panel/MobileUIManager.h"
#include "devtools/cheats/DebugMenu.h"
#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "standin/progress/Raids.h"
#include "support/TextsInSight.h"

namespace {

/// The shapes of screen that a player may have. Each screen is looked at in all of them.
const std::pair<const char*, QSize> kShapes[] = {
    {"4x3", {1440, 1080}},
    {"16x9", {1920, 1080}},
    {"21x9", {2520, 1080}},
};

/// The side panel is read at both heights of a screen, whose text may wrap differently.
const std::pair<const char*, QSize> kPanelSizes[] = {
    {"4x3", {1440, 1080}},     {"4x3-720", {960, 720}}, {"16x9", {1920, 1080}},
    {"16x9-720", {1280, 720}}, {"21x9", {2520, 1080}},  {"21x9-720", {1680, 720}},
};

/// The least room, in the scene's pixels, that a modal leaves between itself and the window's edges.
constexpr qreal kModalMargin = 40;

/// Texts that the client sends the server when its own screens are built wrongly.
const QStringList kFaultReports = {"OBJECT NAME NOT FOUND: ", "MORE THAN 1 STATE WAS TURNED ON"};

/// What the client opens by itself, on its way to the sign-in or at the servers' word, with no button leading there.
const QStringList kOpenedByTheClient = {"Splash", "NoConnection", "Update", "DownloadAssets"};
/// Screens that no button leads to, by design. The older item panels of "BuyItem" hold their own controls, no list in
/// the scene carries their cell, and the server's item answers go to the current item viewer: a road there would open
/// panels that nothing fills. Any other screen added here hides a fault.
const QStringList kNoRoad = {"BuyItem"};

/// Goes everywhere a player can go by pointer, and comes back. Every screen is looked at in each shape, and the tour
/// ends with what was never reached.
class Tour : public MatchJourney {
protected:
    void AfterFrame() override {
        if (!Menu::Reference) return;
        if (const QString menu = CurrentMenu(); !menu.isEmpty()) menus_.insert(menu);
        if (const QString modal = CurrentModal(); !modal.isEmpty()) modals_.insert(modal);
        ExpectEveryControlAnswersOnArrival();
    }

    void SetUp() override {
        MatchJourney::SetUp();
        missingBefore_ = Resources::Missing().size();
    }

    void TearDown() override {
        for (const QString& request : requests) {
            for (const QString& fault : kFaultReports) EXPECT_FALSE(request.contains(fault)) << request.toStdString();
        }
        EXPECT_THAT(Resources::Missing().mid(missingBefore_), testing::IsEmpty()) << "pictures or sounds asked for";
        MatchJourney::TearDown();
    }

    /// Screens that pass by on their own, such as a connection's check, are tried as they open; the rest when looked
    /// at.
    void ExpectEveryControlAnswersOnArrival() {
        const QString place = CurrentMenu() + " / " + CurrentModal();
        if (place == lastPlace_) return;
        lastPlace_ = place;
        ExpectEveryControlAnswers("arrival");
    }

    /// Looks at what is open in every shape, and returns to the usual one.
    void Look(const QString& name) {
        Wait(0.5f);
        // A place that is seen again, from another road, keeps each picture.
        const int seen = looks_[name]++;
        const QString picture = "tour-" + name + (seen > 0 ? QString::number(seen + 1) : QString());
        for (const auto& [shape, size] : kShapes) {
            Resize(size);
            Wait(0.2f);
            Shot(picture + '-' + shape);
            ExpectModalClearOfEdges(size, shape);
            ExpectTextsInSight(picture + '-' + shape);
        }
        Resize(Screen::kDesignSize);
    }

    /// Nothing lies over a text of the match's windows, and no box cuts one.
    static void ExpectTextsInSight(const QString& where) {
        if (!Scenes::IsLoaded("Game")) return;
        EXPECT_THAT(TextsOutOfSight(*Screen::Canvas()), testing::IsEmpty()) << where.toStdString();
    }

    /// Selects, by pointer, each kind of card that the side panel explains, and reads the panel in every shape and at
    /// both heights of a screen, with the checklist of a new player's turn under it.
    void ReadTheSidePanel() {
        const Gameboard& board = *Gameboard::Reference;
        const auto first = [](const List<Card>& cards) {
            const auto card = std::ranges::find_if(cards, [](const Card& card) { return bool(card.obj); });
            return card == cards.end() ? Ref<SceneObject>() : card->obj;
        };
        ReadTheSidePanelOn("hand", first(board.hand));
        Click("PlayAll");
        ASSERT_TRUE(WaitForOwnMove());
        ReadTheSidePanelOn("played", first(board.played));
        ReadTheSidePanelOn("mastermind", board.mastermind);
        ReadTheSidePanelOn("villain", first(board.cityList));
        ReadTheSidePanelOn("hero", first(board.hqList));
        ReadTheSidePanelOn("scheme", board.scheme);
        ReadTheSidePanelOn("officer", board.officer);
    }
    void ReadTheSidePanelOn(const QString& kind, const Ref<SceneObject>& card) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(card);
        const auto shown = [] { return MobileUIManager::Reference->selectedCardStates->currentState == "Selected"; };
        bool chosen = false;
        for (const auto& [shape, size] : kPanelSizes) {
            Resize(size);
            Wait(0.2f);
            // A new shape of screen may empty the panel and leave the card chosen, which the next click lets go of.
            if (!std::exchange(chosen, true)) driver.Click(PointOn(card));
            for (int click = 0; !WaitUntil(shown, 1); ++click) {
                ASSERT_LT(click, 2) << "the panel does not show the card";
                driver.Click(PointOn(card));
            }
            Wait(0.3f);
            Shot("tour-panel-" + kind + '-' + shape);
            ExpectTextsInSight("panel-" + kind + '-' + shape);
        }
        Resize(Screen::kDesignSize);
    }

    /// The cheat panel and the card menu of a debug build, with the list of a deck's cards. Both mouse buttons let go
    /// together show the panel; a right-click on a card of the Guild Hall opens the menu.
    void ReadTheCheats() {
        const auto mouse = [](QEvent::Type type, Qt::MouseButton button, QPointF point) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
            QMouseEvent event(type, point, point, button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(Screen::Window(), &event);
        };
        const QPointF corner(5, 5);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            mouse(type, Qt::LeftButton, corner);
            mouse(type, Qt::RightButton, corner);
            Wait(0.2f);
        }
        ASSERT_TRUE(WaitUntil([this] { return driver.CanClick("Button_CloseCheats"); }));
        Look("match-cheats");
        Click("Button_CloseCheats");

        const auto rightClick = [&](QPointF point) {
            mouse(QEvent::MouseMove, Qt::NoButton, point);
            Step();
            mouse(QEvent::MouseButtonPress, Qt::RightButton, point);
            Step();
            mouse(QEvent::MouseButtonRelease, Qt::RightButton, point);
        };
        rightClick(PointOn(Gameboard::Reference->hqList[2].obj));
        ASSERT_TRUE(WaitUntil([this] { return driver.CanClick("Button_HqToHand"); }));
        Look("match-card-cheats");
        // The decks take no right-click; the console opens the menu on them.
        DebugMenu::Reference->OpenOn("hero deck", "", -1);
        // Until it opens, the menu follows the pointer; it takes a click once it stands still.
        Wait(0.5f);
        Click("Button_HeroList");
        EXPECT_TRUE(WaitForText(DebugMenu::Reference->heroNames[1]));
        Look("match-card-cheats-deck");
        Click("Button_CloseCardMenu");
    }

    static Ref<SceneObject> OpenModal() {
        const auto state = Menu::Reference->modalStates->GetState(CurrentModal());
        return state ? state->goState.ValueOr(0) : Ref<SceneObject>();
    }
    static QRectF InWindow(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }

    static void ExpectModalClearOfEdges(QSize window, const char* shape) {
        const auto modal = OpenModal();
        if (!modal) return;
        const qreal scale =
            std::min(window.width() / Screen::kDesignSize.width(), window.height() / Screen::kDesignSize.height());
        const qreal margin = kModalMargin * scale - 1;
        const QRectF screen = QRectF(QPointF(), window);
        const QRectF drawn = InWindow(*modal);
        // A page over the whole screen is no window.
        if (drawn.contains(screen)) return;
        EXPECT_TRUE(screen.adjusted(margin, margin, -margin, -margin).contains(drawn))
            << CurrentModal().toStdString() << " at " << shape << " reaches the window's edge";
    }

    /// Everything drawn under the object of this name lies within its bounds, bar the shadows that lie beneath.
    void ExpectContained(const QString& name) {
        const QQuickItem* outer = nullptr;
        for (const ScreenItem& item : driver.Items()) {
            if (item.name == name) outer = item.item;
        }
        ASSERT_TRUE(outer) << name.toStdString();
        const QRectF bounds = InWindow(*outer).adjusted(-0.5, -0.5, 0.5, 0.5);
        std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& parent) {
            for (const QQuickItem* child : parent.childItems()) {
                if (!child->isVisible() || child->z() < 0 || child->width() <= 0 || child->height() <= 0) continue;
                EXPECT_TRUE(bounds.contains(InWindow(*child)))
                    << child->metaObject()->className() << " sticks out of " << name.toStdString();
                visit(*child);
            }
        };
        visit(*outer);
    }

    struct Place {
        QString menu, modal;
    };
    static Place Here() { return {CurrentMenu(), CurrentModal()}; }

    /// Clicks the way to a menu or a modal, looks at it, and leaves it by the clicks of `exit`, to where the road began
    /// unless `end` says otherwise.
    void Visit(const QString& place, const QStringList& road, const QStringList& exit, std::optional<Place> end = {}) {
        SCOPED_TRACE(place.toStdString());
        const Place start = Here();
        const Place goal = end.value_or(start);
        try {
            for (const QString& step : road) ClickStep(step);
            const bool arrived = WaitUntil([&] { return CurrentMenu() == place || CurrentModal() == place; }, 5);
            EXPECT_TRUE(arrived) << "at " << CurrentMenu() << " / " << CurrentModal() << ": " << ScreenText();
            Look(place);
            for (const QString& step : exit) Click(step);
            const bool back = WaitUntil([&] { return CurrentMenu() == goal.menu && CurrentModal() == goal.modal; }, 5);
            EXPECT_TRUE(back) << "left for " << CurrentMenu() << " / " << CurrentModal();
        } catch (const StepError& error) {
            ADD_FAILURE() << error.what() << " at " << CurrentMenu() << " / " << CurrentModal() << ": " << ScreenText();
            Shot("tour-stuck-" + place);
        }
        ReturnTo(start.menu, start.modal);
    }

    /// "name#n" is the n-th (from 0) of the clickable items of that name, in the order they are drawn; "offer:title"
    /// the button that shows what a shop's offer holds.
    void ClickStep(const QString& step) {
        if (step.startsWith("offer:")) return ClickOffer(step.mid(6), "ViewContents", driver.Locate("Title"));
        if (!step.contains('#')) return Click(step);
        const QString name = step.section('#', 0, 0);
        const int nth = step.section('#', 1).toInt();
        List<ScreenItem> matching;
        const bool found = WaitUntil([&] {
            matching.clear();
            for (const ScreenItem& item : driver.Items()) {
                if (item.name == name && item.clickable) matching.push_back(item);
            }
            return matching.size() > nth;
        });
        if (!found) throw StepError("cannot click \"" + step + '"');
        driver.Click(matching[nth].rect.center());
    }

    /// Scrolls the list under `list` until the offer with this title shows, and clicks the `part` of its cell.
    void ClickOffer(const QString& title, const QString& part, QPointF list) {
        for (int notch = 0; notch < 60; ++notch) {
            std::optional<QRectF> titleRect;
            for (const ScreenItem& item : driver.Items()) {
                if (item.text == title) titleRect = item.rect;
            }
            if (titleRect) {
                std::optional<ScreenItem> nearest;
                const auto distance = [&](const ScreenItem& item) {
                    return QLineF(item.rect.center(), titleRect->center()).length();
                };
                for (const ScreenItem& item : driver.Items()) {
                    if (item.name == part && item.clickable && (!nearest || distance(item) < distance(*nearest)))
                        nearest = item;
                }
                if (nearest && nearest->rect.bottom() < titleRect->top()) return driver.Click(nearest->rect.center());
            }
            driver.TurnWheel(list, -1);
            Wait(0.1f);
        }
        throw StepError("no offer \"" + title + "\" came into sight");
    }

    void ReturnTo(const QString& menu, const QString& modal) {
        const auto arrived = [&] {
            return (CurrentMenu() == menu && CurrentModal() == modal) ||
                   (CurrentMenu() == "Main" && CurrentModal() == "");
        };
        for (int tries = 0; tries < 6 && !arrived(); ++tries) {
            if (driver.CanClick("MessageWindow.oneButton"))
                driver.Click("MessageWindow.oneButton");
            else if (driver.CanClick("Button_Close"))
                driver.Click("Button_Close");
            else if (driver.CanClick("Button_Back"))
                driver.Click("Button_Back");
            Wait(0.5f);
        }
    }

    /// The states of a machine that the tour has not seen open.
    static QStringList Unseen(const States& machine, const QSet<QString>& seen) {
        QStringList unseen;
        for (const auto& state : machine.stateList) {
            if (!seen.contains(state->sName)) unseen.append(state->sName);
        }
        return unseen;
    }

    QSet<QString> menus_, modals_;
    QHash<QString, int> looks_;
    QString lastPlace_;
    qsizetype missingBefore_ = 0;
};

void GiveHeadStart(standin::MatchSetup& setup) {
    setup.customDecks.startingDeck =
        QStringList(5, "Stockel") + QStringList(5, "Parlan") + QStringList(2, "Gate Breaker");
}

TEST_F(Tour, ReachesEveryMenuAndModalAndLeavesItAgain) {
    standin::Account& account = AccountOf();
    account.profile.gold = 5000;
    account.profile.silver = 5000;
    account.profile.level = 50;
    account.profile.email = "temp";
    AccountOf("Bob");
    showIntroductions = true;
    Launch();
    ASSERT_TRUE(WaitForMenu("Login"));
    Look("Login");
    Click("Tab_Register");
    Look("Register");
    Click("Tab_SignIn");
    SubmitSignIn("Ann", kPassword);

    // The introductions of a first visit: the address that is missing, then the callouts.
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "InputForms"; }, 20)) << ScreenText();
    Look("InputForms");
    // Unanswered and not ticked away, it would come back with every return to the main menu.
    Click("Don't ask me again");
    Click("Not now");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "FeatureInfo"; }));
    Look("FeatureInfo");
    while (CurrentModal() == "FeatureInfo") driver.Click("900,40"), Wait(0.3f);
    ASSERT_TRUE(WaitForMenu("Main"));
    Look("Main");

    const QStringList back = {"Button_Back"}, close = {"Button_Close"};
    Visit("Profile", {"Button_Profile"}, back);
    Visit("Settings", {"Button_Settings"}, back);
    Visit("Shop", {"Shop"}, back);
    Visit("SilverShop", {"Silver Shop"}, back);
    Visit("ChestInventory", {"Chests"}, back);
    Visit("Collection", {"Collection"}, back);
    Visit("Library", {"Library"}, back);
    Visit("AddFriends", {"Friends"}, back);
    Visit("Spectator", {"Spectate"}, back);
    Visit("Play", {"Button_Play"}, back);
    Visit("News", {"Button_News"}, close);
    Visit("DisplayText", {"Button_News", "Button_News0", "News0"}, close);
    Visit("Tutorial", {"Button_Tutorials"}, close);
    Visit("Energy", {"Button_Energy"}, close);
    Visit("Cheats", {"Button_DevTools", "Button_OpenCheats"}, close);
    Visit("LevelEditor", {"Button_LevelEditor"}, back);
    Click("Button_DevTools");

    Push(R"({"messageId":"updateChatLobby","userName":"Bob","message":"Anyone for a raid?"})");
    Click("Button_Chat");
    Look("chat");
    Click("Cell_Chat");
    Visit("ReportPlayer", {"Button_Report"}, close);
    Click("Button_CancelReport");
    Click("Button_Chat");

    Click("Button_Settings");
    Visit("Credits", {"Credits"}, close);
    Visit("KeyWords", {"Keywords"}, close);
    Visit("Tutorial", {"Tutorials"}, close);
    Visit("ChangeEmail", {"Change"}, close);
    Click("Button_Back");

    Click("Button_Profile");
    Visit("Prestige", {"Button_Prestige"}, close);
    Visit("XPLeaderboard", {"Button_League"}, close);
    Visit("CampaignLeaderboard", {"Button_CampaignRanks"}, close);
    Visit("ScoreCalculator", {"Button_CampaignRanks", "Button_ScoreCalculator"}, close,
          Place{"Profile", "CampaignLeaderboard"});
    Visit("Energy", {"Energy"}, close);
    Visit("Collection", {"Collection"}, back, Place{"Main", ""});
    Click("Button_Profile");
    Visit("Settings", {"Settings"}, back, Place{"Main", ""});
    Click("Button_Profile");
    Visit("Raids", {"Button_RaidRanks"}, back, Place{"Play", ""});

    Click("Shop");
    Visit("ChestShop", {"Button_ShopChests"}, back);
    Visit("ChestContents", {"Button_ShopChests", "What's inside?"}, close, Place{"ChestShop", ""});
    Visit("Deals", {"Button_ShopDeals"}, back);
    Visit("Expansions", {"Button_ShopExpansions"}, back);
    Click("Button_ShopExpansions");
    // The first offers are masterminds, at 60 gold; heroes follow.
    Visit("BuyMasterMind", {"ViewContents"}, close);
    Visit("BuyHero", {"ViewContents#2"}, close);
    Visit("Buy3D", {"offer:Mirelle"}, close);
    Visit("BuySquireMuster", {"offer:Squire Muster"}, close);
    Click("Button_Back");
    Visit("BuyPacks", {"Button_ShopPacks"}, close);
    Click("Button_Back");

    Click("Chests");
    Visit("ChestPercentages", {"Button_ChestOdds"}, close);
    Click("Button_Back");
    Click("Collection");
    Visit("ItemViewer", {"Slot_1"}, close);
    Click("Button_Back");

    Click("Button_Play");
    Click("Mode_Campaign");
    Visit("Campaign", {"Button_PlayCampaign"}, back);
    Visit("UseEnergy", {"Button_PlayCampaign", "Open_MM_Ysmay", "Button_Play"}, {"Button_DeclineEnergy"},
          Place{"Campaign", ""});
    Visit("Expansions", {"Button_ViewExpansions"}, back, Place{"Shop", ""});
    Click("Button_Play");
    Click("Mode_Gauntlet");
    Visit("ChestContents", {"Button_Prizes"}, close);
    Click("Mode_Coop");
    Visit("CustomMatch", {"Button_CustomMatch"}, close);
    Visit("MatchFinding", {"Button_PlayCoop"}, back);
    Click("Mode_Friends");
    Visit("MatchOptions", {"Button_SetUpFriends"}, back);
    Fill("Input_TableCode", "host");
    Visit("TournamentDev", {"Button_Tournament"}, back);
    Visit("PrivateMatch", {"Button_SetUpFriends", "Button_StartMatch"}, {"Button_Back", "Button_Confirm"},
          Place{"Play", ""});
    Click("Mode_Training");
    Visit("MatchOptions", {"Button_SetUpTraining"}, back);
    Visit("SoloRules", {"Button_SetUpTraining", "Button_SoloRules"}, close, Place{"MatchOptions", ""});
    Click("Mode_Raids");
    ASSERT_TRUE(WaitForMenu("Raids"));
    Visit("DisplayText", {"Button_RaidRules"}, close);
    Visit("RaidRewardRules", {"Button_RaidRewards"}, close);
    Visit("ChestContents", {"Button_RaidChests"}, close);
    Click("Button_Back");
    Click("Button_Back");

    // What the servers open, to be left by pointer.
    Push(R"({"messageId":"termsAndConditions"})");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "Terms&Conditions"; }));
    Look("Terms");
    Click("Accept");
    Push(R"({"messageId":"emailOptin"})");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "EmailOptIn"; }));
    Look("EmailOptIn");
    Click("No, thanks");
    EXPECT_TRUE(WaitUntil([] { return CurrentModal().isEmpty(); }));
    Push(
        R"({"messageId":"newsFeed","news":[{"title":"Power-ups","description":"How they help.","nav":["Slides_Power Ups"]}]})");
    Visit("Slides", {"Button_News", "News0"}, close, Place{"Main", "News"});

    // A match, its windows, and its results.
    rig = [](standin::MatchSetup& setup) {
        GiveHeadStart(setup);
        setup.powerUps = true;
    };
    for (const char* button : {"Button_Play", "Mode_Training", "Button_QuickStart"}) Click(button);
    ASSERT_TRUE(WaitForOwnMove());
    Look("match");
    for (const auto& [name, open] :
         std::initializer_list<std::pair<QString, QString>>{{"match-settings", "Button_Settings"},
                                                            {"match-learn", "Button_Learn"},
                                                            {"match-summary", "Button_Summary"},
                                                            {"match-power-ups", "Button_PowerUps"}}) {
        Click(open);
        Look(name);
        Click("Button_Close");
        EXPECT_FALSE(driver.CanClick("Button_Close")) << name.toStdString();
    }
    Click("Button_Piles");
    Look("match-piles");
    for (const char* tab : {"Tab_Discard", "Tab_Victory", "Tab_KO", "Tab_Escape"}) ExpectContained(tab);
    Click("Button_ClosePiles");
    Click("Button_Chat");
    Look("match-chat");
    Click("Button_CloseChat");
    Click("Button_Settings");
    Visit("ScoreTracker", {"Button_ScoreInfo"}, close);
    Click("Button_Resume");
    ReadTheCheats();
    ReadTheSidePanel();

    PlayToTheEnd();
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "RateBox"; }, 60));
    Look("RateBox");
    Click("Button_RateLater");
    Wait(4);
    Look("results");
    LeaveResults();

    // A campaign level: the box left on its road, and the story before the match, which is then given up.
    AccountOf().lootBoxes = 1;
    Click("Mode_Campaign");
    Click("Button_PlayCampaign");
    Visit("LootItem", {"Button_LootBox"}, {"Button_TakeLoot"});
    Click("Open_MM_Ysmay");
    Click("Button_Play");
    Click("Button_UseEnergy");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
    Look("story");
    // The menu's header stays in sight above the conversation.
    for (const ScreenItem& item : driver.Items()) {
        if (item.name == "Button_Back") EXPECT_GE(InWindow(*OpenModal()).top(), item.rect.bottom());
    }
    while (CurrentModal() == "story") Click("Button_next"), Wait(1.5f);
    ASSERT_TRUE(WaitForOwnMove());
    Click("Button_Settings");
    Click("Button_Quit");
    Look("quit-match");
    Click("MessageWindow.confirmButton");
    ASSERT_TRUE(WaitUntil([] { return !Scenes::IsLoaded("Game"); }, 30)) << ScreenText();

    // A raid that has ended pays its chest.
    standin::Raids& raids = server->Get<standin::Raids>();
    raids.raid.scores.insert("Ann", standin::Raids::kScoreForChest);
    raids.raid.endsAt = server->Now();
    ReturnTo("Main", "");
    Click("Button_Play");
    Click("Mode_Raids");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));
    Look("ChooseChest");
    Click("Button_Chest_1");
    Wait(1);
    Look("ChooseChest-opened");
    Click("Button_Close");

    // A match that was left long ago is offered at the next start.
    ReturnTo("Main", "");
    Deal();
    Stop();
    for (int second = 0; second < 150 / frameSeconds; ++second) BeforeFrame();
    Launch();
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ContinueGame"; }, 20)) << ScreenText();
    Look("ContinueGame");
    Click("Button_DropMatch");
    ASSERT_TRUE(WaitForMenu("Main"));

    EXPECT_THAT(Unseen(*Menu::Reference->menuStates, menus_) + Unseen(*Menu::Reference->modalStates, modals_),
                testing::UnorderedElementsAreArray(kOpenedByTheClient + kNoRoad));
    EXPECT_THAT(controls.Unchecked(menus_ + modals_), testing::IsEmpty()) << "places whose controls were not tried";
}

}  // namespace
