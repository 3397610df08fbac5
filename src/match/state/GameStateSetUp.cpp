// Building a new match, and rebuilding a running one.

#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "board/overlays/AdjustedAttackRecruit.h"
#include "board/overlays/CardCounters.h"
#include "board/piles/ViewPiles.h"
#include "board/seats/GameSummary.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/MusicController.h"
#include "foundation/shared/DeviceInfo.h"
#include "lobby/emotes/EmoteController.h"
#include "lobby/score/GameStarManager.h"
#include "lobby/score/Stat_Score.h"
#include "lobby/transition/StartGameTransition.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/gestures/Drag.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Turns a match record into a table. A new match goes through StartGame, which queues the opening
// and the set-up step, then SetUp, and FirstTurn brings the first villain. A reconnect goes
// through SetUpReconnect alone, which also restores city, costs, clock and prompts. Both builders
// call BuildTable first, because the later helpers act on the cards it places, and OpenPlay once
// the table stands. Where a record may hold unreadable figures, `unread` is asked first, so that
// the value on show survives instead of a false 0.
constexpr int kStartingTactics = 4, kTutorialTactics = 1;
/// What the score tracker shows by itself.
constexpr int kStartingScore = 100;
constexpr float kOfficerScale = 0.9f;
constexpr float kUnansweredRequestSeconds = 5;

// Sent once, when a tutorial starts; the defaults are the whole message.
struct TutorialSend {
    bool profile = true;
    QString status = "changeSettings";
    QString os = DeviceInfo::GetOS();
    QString settings = "tutorial";
};
// Boost.Describe sees only the members named here, so a new field must be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(TutorialSend, (), (profile, status, os, settings))

void ChooseMastermindAndScheme(const GSData& data) {
    // Must run before SpawnMastermind and SpawnScheme, which read these two entries rather than
    // the record. Either can be null when the catalogue has no match.
    UIMasterMindManager::Reference->currentMasterMind = UIMasterMindManager::GetMasterMindByName(data.mastermind);
    UISchemeManager::Reference->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(data.scheme);
}

/// Empty for a scheme number that the catalogue lacks.
QString CurrentSchemeTitle() {
    const CardDB* scheme = UISchemeManager::Reference->currentScheme;
    return scheme ? scheme->cardName : QString();
}

// Makes the officer, mastermind and scheme, which lie face up in a slot of their own. The slot's
// position is given twice: to create the card and to initialise its SelectionManager.
Ref<SceneObject> PlaceFixedCard(const QString& name, const SceneObject& slot, float scale) {
    const auto card = Gameboard::Reference->MakeCard(name, slot.Position());
    SelectionOf(card)->Initialize(slot.Position(), Uniform(scale), board::kFaceUp, true);
    return card;
}

// Without a score the tracker keeps its number, but its stars are still placed. SetUp passes none
// for a score of 100 and passes 130 as 130.
void ShowScore(std::optional<int> score) {
    if (!Stat_Score::Reference) return;
    if (score) Stat_Score::Reference->Initialize(*score);
    Stat_Score::Reference->SetStarPositions();
}

void PlaceStars(const GSData& data) {
    if (GameStarManager::Reference) GameStarManager::Reference->SetStarPositions({0, data.starVPs});
}

}  // namespace

// The raw message travels with the queued prompts, so the table is built when the queue reaches
// the set-up step and not here. The record is stored and the catalogue entries chosen first,
// because the opening and the tutorial's early cards use them.
void GameState::StartGame(const GSData& data, const QString& message) {
    gameStateData = data;
    isTutorialGame = data.tutorial;
    ChooseMastermindAndScheme(data);
    LoadSeatLooks(data);

    // A tutorial has no opening, so its two cards are placed at once. BuildTable later finds them
    // there and leaves them alone.
    if (isTutorialGame) {
        SpawnMastermind();
        SpawnScheme();
    } else {
        Prompt opening(step::StartAnimation);
        opening.fullServerMessage = message;
        opening.cardNames = Names{data.mastermind, CurrentSchemeTitle()};
        promptManager->AddPrompt(opening);
    }
    Prompt setUp(step::SetUp);
    setUp.fullServerMessage = message;
    promptManager->AddPrompt(setUp);

    if (!isTutorialGame) return;
    Network::Reference->Send(json::Write(TutorialSend()));
    // StartGame does not wait for this routine; the tutorial below starts without the delay.
    SetSentToFalse();
    if (const Ref<GameTutorial> tutorial = GameTutorial::Reference) {
        tutorial->SetTutorialIndex(data.tutorialIndex);
        tutorial->ExecuteTutorialState();
        if (tutorial->playAllButton) tutorial->playAllButton->SetActive(false);
    }
    // Comes after the tutorial's state has been executed, so the button starts locked whatever
    // that state did to it.
    gameBoard->endTurnButton->SetInteractable(false);
    isTutorialGame = data.tutorial;
}

// Builds from the starting position: tactics are set to the fixed number and the city is left for
// FirstTurn to fill.
void GameState::SetUp(const GSData& data) {
    // The covers go first, so that a record which cannot be built does not leave the player shut out.
    if (StartGameTransition::Reference) StartGameTransition::Reference->HideTransition();
    loadingState = false;
    loadingCanvas->SetActive(false);

    BuildTable(data);
    // A tutorial leaves the score tracker alone.
    if (!isTutorialGame) ShowScore(data.score == kStartingScore ? std::nullopt : std::optional(data.score));
    PlaceStars(data);
    SetTacticsLeft(kStartingTactics);
    // Changes just the counter on show, to 1. SetTacticsLeft has already given the card its
    // remaining number.
    if (isTutorialGame) CardUIMastermindTactics::SetTacticsCount(kTutorialTactics);
    CardUISchemeTwist::SetSchemeCount(data.schemeCount);

    player->DrawHand(data.handData, true);
    player->canRest = true;
    player->SetStats(data.recruit, data.attack, false);
    PlacePilesAndScheme(data);
    // The old HQ is removed before the new one is drawn, so no heroes of an earlier build remain
    // in the slots.
    gameBoard->DestroyHQ();
    gameBoard->DrawHq(data.hq);
    ShowDecksAndCaptives(data);
    // A message may have brought a newer status while the opening played.
    if (CardUIEvilWins::status == 0) CardUIEvilWins::UpdateEvilWins(data.evilWinsStatus, data.evilWinsCondition);
    OpenPlay(data);
}

// Differs from SetUp in taking tactics, city, captives and rest from the record, as the match is
// under way. It does not clear loadingState, so input stays ignored until the surviving prompts
// are known.
void GameState::SetUpReconnect(const GSData& data) {
    if (StartGameTransition::Reference) StartGameTransition::Reference->HideTransition();
    loadingCanvas->SetActive(false);

    SelectionManager::SetAll();
    BuildTable(data);
    if (!data.unread.Has(u"tacticsCount")) SetTacticsLeft(data.tacticsCount);
    if (!data.unread.Has(u"schemeCount")) CardUISchemeTwist::SetSchemeCount(data.schemeCount);

    // A spectator has no seat and so no hand to draw.
    if (!data.isSpectator) player->DrawHand(data.handData, false);
    player->canRest = data.restCheck;
    PlacePilesAndScheme(data);
    // The city comes first, as bystanders and heroes are held by the villains in it. ApplyAttack
    // keeps the same order.
    gameBoard->SetUpCity(data.city);
    gameBoard->SetUpBystanders(data.bystanders, data.masterBystanders);
    gameBoard->SetUpCityHeroes(data.cityHero);
    gameBoard->SetHQ(data.hq);
    ShowDecksAndCaptives(data);
    OpenPlay(data);

    player->SetStats(data.unread.Given(u"recruit", data.recruit), data.unread.Given(u"attack", data.attack), false);
    // Must follow OpenPlay, which sets the turn and its clock; a pause made earlier would be
    // overridden. The cast drops the fraction, so 42.7 pauses at 42. An unreadable time means no
    // pause, as there is no value to stop at.
    if (data.pause && !data.unread.Has(u"turnTimer")) PauseTime(true, static_cast<int>(data.turnTimer));
    CardUIEvilWins::UpdateEvilWins(data.evilWinsStatus, data.evilWinsCondition);
    RestoreCosts(data);
    ShowScore(data.unread.Given(u"score", data.score));
    PlaceStars(data);
    // A seat without points in the record leaves the bar as it is.
    if (const int points = data.vp.ValueOr(player->id); GameStarManager::Reference && !Figures::IsNone(points))
        GameStarManager::Reference->UpdateVPBar(points);
    // Last, because a restored prompt may act on cards that the steps above put back.
    promptManager->CheckForActivePrompts();
}

// Brings a table that SetUp has built up to the first turn. Figures the record could not give are
// skipped one by one, so a single bad count does not hold back the villain.
void GameState::FirstTurn(const GSData& data) {
    const json::Unread& unread = data.unread;
    SelectionManager::SetAll();
    player->SetStats(unread.Given(u"recruit", data.recruit), unread.Given(u"attack", data.attack), false);
    if (!unread.Has(u"tacticsCount")) SetTacticsLeft(data.tacticsCount);
    if (data.destroyedCity) gameBoard->UpdateDestroyedCity(*data.destroyedCity);
    gameBoard->UpdateScheme(data);
    gameBoard->SetupAllies(data.allies);
    if (!isTutorialGame) ShowScore(unread.Given(u"score", data.score));

    // Later draws replace entries of the city, so it must exist even when this one brings no villain.
    if (gameBoard->cityList.empty()) gameBoard->SetUpCity(Names(board::kSlots));
    // The draw is handed over as JSON text, cut from the record by VillainDrawOf.
    gameBoard->DrawVillainFix(json::Write(VillainDrawOf(data)));
    if (!unread.Has(u"schemeCount")) CreatePrompts::Reference->UpdateSchemeStat(data.schemeCount);
    if (!unread.Has(u"vDeckCount")) gameBoard->SetVillainDeckCount(data.vDeckCount);
    gameStart = true;
    // A seat missing from the counts leaves the pile's size as it was.
    if (const int deck = data.pDeckCounts.ValueOr(player->id); !Figures::IsNone(deck))
        ViewPiles::Reference->SetDeckSize(deck);
}

// The part shared by a new match and a reconnect. The names and catalogue entries are set before
// the cards are spawned, and the officer's card, unlike the other two, is made on each call.
void GameState::BuildTable(const GSData& data) {
    gameStateData = data;
    isCampaignGame = data.campaign;
    energyUsedToPlayMatch = data.energy;
    mastermindName = data.mastermind;
    names = data.usernames;
    for (const auto& label : matchIdText) {
        if (label) label->SetText(QString("match id: %1").arg(data.matchId));
    }
    ChooseMastermindAndScheme(data);
    // Needs mastermindName, set above, to find the matching list.
    ShowTacticDropdown();

    SetHeldVillagers(data);
    gameBoard->SetupAllies(data.allies);
    gameBoard->SetUsernames(data.turn, data.usernames, data.vp);
    gameBoard->SetSpectator(data.isSpectator);
    SpawnMastermind();
    SpawnScheme();
    gameBoard->officer = PlaceFixedCard(data.officer, *gameBoard->officerSlot, kOfficerScale);

    // The numbering of played cards starts again with the table, before PlacePilesAndScheme puts
    // back those already played.
    player->playedId = 0;
    player->turn = data.turn;
    player->teleportWasUsed = data.teleport;
    // StartGame has done this for the opening already; a reconnect gets its looks only here.
    LoadSeatLooks(data);
}

// Takes the part of the record about villagers, held in three places: city, HQ and mastermind.
void GameState::SetHeldVillagers(const HeldVillagers& villagers) {
    gameBoard->SetCityVillagerTypes(villagers.villagerTypes);
    gameBoard->SetHQVillagerTypes(villagers.villagerTypesHQ);
    gameBoard->SetMMVillagerTypes(villagers.villagerTypesMM);
}

void GameState::LoadSeatLooks(const GSData& data) {
    gameBoard->SetUpCardsAndBoard(data.cardBackIDs, data.gameBoardIDs, data.avatarIDs, data.avatarFramesIDs,
                                  data.levels, data.prestige);
    gameBoard->SetAttackRecruitFX(data.attackEffects, data.recruitEffects);
}

// Played cards and the destroyed city are optional and an empty discard is skipped, so a new match
// passes through with little to do. The destroyed spaces are marked before the scheme is updated,
// as in FirstTurn.
void GameState::PlacePilesAndScheme(const GSData& data) {
    if (data.played) player->CreatePlayed(*data.played);
    if (!data.discard.empty()) ViewPiles::Reference->SpawnDiscard(data.discard);
    if (data.destroyedCity) gameBoard->UpdateDestroyedCity(*data.destroyedCity);
    gameBoard->UpdateScheme(data);
}

void GameState::ShowDecksAndCaptives(const GSData& data) {
    // Empty when unreadable: the pile then keeps its count, and the summary receives the same
    // empty value rather than a 0.
    const auto heroes = data.unread.Given(u"hDeckCount", data.hDeckCount);
    const auto villains = data.unread.Given(u"vDeckCount", data.vDeckCount);
    if (heroes) gameBoard->SetHeroDeckCount(*heroes);
    if (villains) gameBoard->SetVillainDeckCount(*villains);
    gameBoard->UpdateGuildVillains(data.hqBystanders);
    gameBoard->SetCapturedCardsHQ(data.capturedCards);
    gameBoard->gSummary->SetUp({.villainDeck = villains, .heroDeck = heroes});
}

// From gameStart on, isGameSetup reports true, so this must come after the table is built.
void GameState::OpenPlay(const GSData& data) {
    gameStart = true;
    // A time that cannot be read leaves the clock as it stands.
    gameBoard->SetTurn(data.unread.Has(u"turnTimer") ? turnTimer : data.turnTimer, true);
    EmoteController::Reference->SetImages(data.emotes);
    // The flag is true for a mastermind whose name ends in "Epic".
    MusicController::Reference->YourTurnMusic(mastermindName.endsWith("Epic"));
}

// The marks for what can be attacked or recruited are restored just on the player's own turn and
// with both lists present. The adjusted costs go to all seats, since they are printed on shared
// cards.
void GameState::RestoreCosts(const GSData& data) {
    if (data.canAttack && data.canRecruit && player->isMyTurn()) {
        // Only under this scheme can HQ cards be attacked. Otherwise a list of default flags, one
        // per slot, stands in, so that the HQ gets no attack marks.
        const bool hqHoldsVillains = UISchemeManager::CurrentNumber() == schemes::kTraitors;
        canAttackRecruit->SetCanAttackRecruit(*data.canAttack, *data.canRecruit,
                                              hqHoldsVillains ? data.canAttackHQ : SpaceFlags(board::kSlots));
    }
    CreatePrompts::Reference->AdjustAttackRecruit(
        json::Write(AdjustedData{data.adjustedAttack, data.adjustedAttackHQ, data.adjustedRecruit}));
}

// At most the list named after the current mastermind is shown, and in debug builds alone. Without
// a match all are hidden and currentDropDown keeps its earlier value.
void GameState::ShowTacticDropdown() {
    for (const auto& dropdown : debugMastermindDropDowns) {
        const bool applies = Platform::IsDebugBuild() && dropdown->Name() == "MastermindList_" + mastermindName;
        dropdown->SetActive(applies);
        if (applies) currentDropDown = dropdown;
    }
}

// The existing card is the guard: a second call would otherwise stack another card on the slot. A
// mastermind that the catalogue lacks is placed under the name from the record.
void GameState::SpawnMastermind() {
    if (gameBoard->mastermind) return;
    const Character* known = UIMasterMindManager::Reference->currentMasterMind;
    gameBoard->mastermind = PlaceFixedCard(known ? known->name : gameStateData.mastermind, *gameBoard->mastermindSlot,
                                           board::kSmallCardScale);
    gameBoard->mastermind->Add<CardUIMastermindTactics>()->Initialize();
    // A double click winds up an attack that lets the player pick the tactic.
    gameBoard->mastermind->Add<DragMasterMind>();
}

void GameState::SpawnScheme() {
    if (gameBoard->scheme) return;
    // The title is empty for an unknown scheme number, and a card is still made, so `scheme` is
    // set either way.
    gameBoard->scheme = PlaceFixedCard(CurrentSchemeTitle(), *gameBoard->schemeSlot, board::kSmallCardScale);
    // Both counters are attached here, before SetUp or SetUpReconnect writes the twist count and
    // the status to them.
    gameBoard->scheme->Add<CardUISchemeTwist>()->Initialize();
    gameBoard->scheme->Add<CardUIEvilWins>()->Initialize();
}

// The number lives twice, on the card's SelectionManager and in its counter, and both are written
// here to agree. Without a SelectionManager only the counter changes.
void GameState::SetTacticsLeft(int count) {
    if (const auto selection = SelectionOf(gameBoard->mastermind)) selection->remainingTactics = count;
    CardUIMastermindTactics::SetTacticsCount(count);
}

// Checks isTutorialGame again after the wait, since a real match may have begun in those five
// seconds and its requests do get answers.
Routine GameState::SetSentToFalse() {
    co_await Seconds(kUnansweredRequestSeconds);
    if (!isTutorialGame) co_return;
    Network::Reference->masterSocketConnection->StopAwaitingAnswer();
    Network::Reference->gameSocketConnection->StopAwaitingAnswer();
}
