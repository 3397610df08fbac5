/*
 * Fills the screen at the end of a match and leads back to the menus. SetGameResults stores the
 * record, sets the banner, rows, cards and score at once, and queues the animated steps on
 * `showResultsSequence`, so the order of its calls is the order in which they are queued: banner,
 * perhaps the rating question, player rows, then the experience count-up. Spectators stop short of
 * the rewards. TransitionToMenus covers the screen first, and GoBackToMenu then unloads the match.
 */
#include "lobby/results/MatchResults.h"

#include "campaign/levels/CampaignManager.h"
#include "campaign/story/StoryManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/picture/Picture.h"
#include "engine/platform/PhoneServices.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/StateSequence.h"
#include "foundation/states/States.h"
#include "lobby/options/LobbyType.h"
#include "lobby/score/Stat_Score.h"
#include "lobby/transition/StartGameTransition.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"

namespace {

const QString kRateBoxCount = "RateBoxCount", kRateBoxFirstWin = "RateBoxFirstWin",
              kDontShowRateBox = "DontShowRateBox";
// Counted from the last time the question was asked, not from the first win.
constexpr int kWinsBetweenRateBoxes = 10;

// The order decides where flags overlap: someone who watches a campaign match goes back to the
// spectator menu, not to the campaign.
QString MenuAfter(const GameState& match) {
    if (match.gameStateData.isSpectator) return Strings::menu_Spectator;
    if (match.isCampaignGame) return Strings::menu_Campaign;
    return match.isTutorialGame ? Strings::menu_Main : Strings::menu_Play;
}

}  // namespace

// Clears what an earlier showing may have left, before the rewards are filled in.
void MatchResults::OnEnabled() {
    levelUpTxt->SetActive(false);
    preFillBar->SetFill(0);
}

void MatchResults::SetGameResults(const GameOver& data, const Names& names) {
    gameOverData = data;
    showResultsSequence->AddSpacer("mask transition", 0.5f);
    // The words after a level are those of the level that the server says was played, also when this program did
    // not start it.
    StoryManager::Reference->lastPlayedLevel = data.campaignLevel;
    // Must precede SetWinState, which reads the member; GoBackToMenu reads it again on leaving.
    win = data.win;
    SetWinState();
    SetPlayerPlacement(names);
    ShowFoe();

    const GameState& match = *GameState::Reference;
    // Has to follow SetPlayerPlacement, because SetStartCount hides rows which that method may
    // have shown.
    scoreGroup->SetActive(names.size() == 1 && match.isCampaignGame);
    if (scoreGroup->IsActive()) SetStartCount();

    const bool spectator = match.gameStateData.isSpectator;
    spectatorRewardsGroup->SetActive(spectator);
    normalRewardsGroup->SetActive(!spectator);
    // No rewards or experience step are set up for a spectator, and `hasGameOverData` is left as
    // it was.
    if (spectator) return;

    SetRewards();
    showResultsSequence->AddObject([this] { SetXPAnimation(); }, 3);
    ShowXPBar();
    hasGameOverData = true;
}

void MatchResults::SetWinState() {
    // Servers number further kinds of match as they like; those get the plain banner.
    winStates->OpenState(winStates->stateList.HasIndex(gameOverData.lobbyType) ? gameOverData.lobbyType : 0);
    const auto banner = winStates->GetObjectFromCurrentState(0);
    // A banner without this text is accepted; the reason is then not shown.
    if (const auto reason = banner->Descendant("Text_EvilWins").As<Label>())
        reason->SetText(gameOverData.gameOverReason);

    // A tie is tested first, so a record with both `tie` and `win` gives "draw": it plays the
    // defeat sound and does not count towards the rating question.
    const QString outcome = gameOverData.tie ? "draw" : win ? "win" : "lose";
    showResultsSequence->AddObject(outcome, banner->Find<States>(), openType::additive, 0.75f);
    if (outcome == "win") return RateBoxCheck();
    SoundController::Play("gameover_defeat", Mixers::gameState());
}

// Asks at the first win and then after every ten more. The first win makes `wins` 1, asks, and
// stores 0; the second stores 1, and so on until the eleventh makes it 10, asks and stores 0
// again. Once the player has refused, wins are not counted either.
void MatchResults::RateBoxCheck() {
    if (Preferences::GetInt(kDontShowRateBox) == 1) return;
    const int wins = Preferences::GetInt(kRateBoxCount) + 1;
    const bool firstWin = wins == 1 && Preferences::GetInt(kRateBoxFirstWin) == 0;
    const bool ask = firstWin || wins == kWinsBetweenRateBoxes;
    Preferences::SetInt(kRateBoxCount, ask ? 0 : wins);
    if (firstWin) Preferences::SetInt(kRateBoxFirstWin, 1);
    if (ask) showResultsSequence->AddObject([this] { ShowRateBox(); }, 0.75f);
}

void MatchResults::ShowRateBox() {
    // The step is queued, so the player may be leaving by the time it runs; then nothing is asked.
    // The modal is the fallback for when the platform's own dialog reports that it did not show.
    if (!transitioningToMenus && !PhoneServices::Current().rate->Show()) Menu::Reference->OpenModal("RateBox");
}

void MatchResults::SetPlayerPlacement(const Names& names) {
    const bool solo = gameOverData.lobbyType == kAdvancedSoloLobby || gameOverData.lobbyType == kSoloLobby;
    // Runs over the rows of the screen, not the players: surplus rows are hidden, and players
    // beyond the last row are not shown.
    for (int place = 0; place < playerPlacement.size(); ++place) {
        const auto row = playerPlacement[place];
        // Closed first, so that the "player" state queued below has something to open when the
        // row's turn comes.
        row->CloseAll();
        row->Object()->SetActive(gameOverData.playerPlacement.HasIndex(place));
        if (!row->Object()->IsActive()) continue;

        const QString name = gameOverData.playerPlacement[place];
        // A place without points gives -1, which is written as an empty text rather than as a
        // score.
        const int points = gameOverData.victoryPoints.ValueOr(place, -1);
        row->Find<Picture>()->SetColor(placementBoxColor);
        row->GetObject("name_text").As<Label>()->SetText(name);
        row->GetObject("vp_text").As<Label>()->SetText(Figures::IsNone(points) ? "" : QString::number(points));
        // A name that could not be read has no face: it is not that of a seat whose own name could not be read.
        row->GetObject("avatar").As<Picture>()->SetSprite(
            name.isEmpty() ? Sprite() : GameResourceManager::Reference->avatarList.ValueOr(names.IndexOf(name)));
        // A placing means nothing with a single player.
        row->GetObject("placementGroup")->SetActive(!solo);
        showResultsSequence->AddObject("player", row, openType::additive, 0.5f);
    }
    showResultsSequence->AddSpacer("space", 0.25f);
}

void MatchResults::ShowFoe() {
    const GSData& match = GameState::Reference->gameStateData;
    mastermindCard->SetSprite(CardTexture::FaceOf(match.mastermind));
    // The scheme is first turned into its title, while the mastermind is passed as it stands.
    schemeCard->SetSprite(CardTexture::FaceOf(CardDataBase::TitleOfScheme(match.scheme)));
}

void MatchResults::SetStartCount() {
    // Starts at 1 to keep the first row, the lone player's own.
    for (int place = 1; place < playerPlacement.size(); ++place) playerPlacement[place]->Object()->SetActive(false);
    // Stars and bar share this one value, so they cannot disagree about the score.
    const float fill = Stat_Score::FillOf(gameOverData.score);
    Stat_Score::Reference->SetStarPositions(starStateList);
    Stat_Score::SetStarStates(starStateList, fill);
    Stat_Score::WriteThresholds(scoreTMPList);
    scoreBar->SetFill(fill);
    scoreText->SetNumber(gameOverData.score);
    powerUpWarning->SetActive(gameOverData.playerUsedPowerUp);
    drawWarning->SetActive(gameOverData.tie);
}

void MatchResults::TransitionToMenus() {
    // The first call finds false and goes on; a second press finds true and returns, so the match
    // is not unloaded twice.
    if (std::exchange(transitioningToMenus, true)) return;
    GameScene::Reference->resumeGame = false;
    const auto transition = StartGameTransition::Make();
    // The menu is worked out now, while the match state is still there, and carried by value. The
    // reference to this screen is checked on arrival; if it is gone, only the cover is lifted.
    transition->ShowLoadingTransition([self = Ref(this), transition, menu = MenuAfter(*GameState::Reference)] {
        // A forced log-out can take the match away while the screen is being covered.
        self ? self->GoBackToMenu(menu) : transition->HideLoadingTransition();
    });
}

void MatchResults::GoBackToMenu(const QString& menu) {
    // Read before unloading and captured by value, so the callback does not need the tutorial to
    // exist still.
    const bool reconnect = GameTutorial::Reference && GameTutorial::Reference->didDisconnectDuringTutorial;
    GameScene::Reference->UnloadGameSceneWithTransition(this, menu, {}, [reconnect] {
        if (reconnect) Network::Reference->QuickReconnect();
    });
    if (menu != Strings::menu_Campaign) return;
    // The map that the campaign asks for on opening reopens the level list, and a win has its words.
    CampaignManager::Reference->returnedFromGame = true;
    // Uses the level that SetGameResults stored in `lastPlayedLevel`; a loss or a draw without
    // `win` starts no conversation.
    if (win) StoryManager::Reference->StartPostLevelConversation(true);
}

// Following the link counts as an answer, so the question is not asked again, whether or not a
// rating was left.
void RateBox::Rate() {
    Platform::OpenLink(Platform::Address().store);
    NeverAskAgain();
}

void RateBox::NeverAskAgain() {
    // This is the value that RateBoxCheck tests before it counts a win.
    Preferences::SetInt(kDontShowRateBox, 1);
    Menu::Reference->CloseModals();
}
