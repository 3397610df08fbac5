// The server's answers to attacks and recruits, whichever seat made them.

#include "board/bar/History.h"
#include "board/model/Gameboard.h"
#include "board/overlays/CardUI.h"
#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/cards/CardDataBase.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/widgets/BadActionMessage.h"

namespace {

// Applies the server's verdict on an attack or a recruit. A refusal puts the cards back and shows
// a reason. An accepted answer updates points, decks and board directly and hands effects, victory
// points and discards to CreatePrompts. The path splits by who acted: on the player's own turn the
// card in hand is released and the totals change, while for another seat the card must first be
// found on the board. Cards are looked up before the city or HQ is redrawn, since the indexes in
// an answer refer to the old layout.
constexpr float kRefusalSeconds = 3;
/// The officer and the allies share this catalogue number.
const QString kAllyUid = "2";

// The title is fixed, so the reason is what tells one refusal from another. It stays for
// kRefusalSeconds.
void ShowRefusal(const QString& reason) {
    BadActionMessage::Reference->ShowMessage("Prompt", reason, kRefusalSeconds);
}

/// A card that has never been shown or touched does not know where it lies, and its effect goes by that.
void NotePlace(SelectionManager& selection) {
    // Must run while the card still lies in its old place, so ApplyCityAttack calls it before
    // SetUpCity redraws the city.
    selection.currentLocation = Gameboard::Reference->GetLocationEnum(selection.Object());
    selection.SetIndex();
}

// Called just on the player's own turn: another seat's answer must not take away the card or the
// buttons that the player is using.
void EndOwnAction() {
    SelectionManager::currentlyPlayedCard = nullptr;
    MobileUIManager::ClearSidePanelButtons();
}

}  // namespace

// Answers that arrive after the end of the match are dropped whole. Otherwise canRequest is raised
// for both verdicts, as a refused player must be able to try again. The selection is cleared last,
// after the chosen branch has finished with the cards.
void GameState::AttackResponse(const ARData& data) {
    if (gameOver) return;
    player->canRequest = true;
    if (data.attackResponse) {
        ApplyAttack(data);
    } else {
        RefuseAttack(data);
    }
    SelectionManager::currentlySelectedCard = nullptr;
}

// The whole city is sent home, not just the attacked villain, so the answer need not say which
// card was moved.
void GameState::RefuseAttack(const ARData& data) {
    for (const Card& villain : gameBoard->cityList) SendHome(villain.obj);
    player->CancelAttackMastermind();
    // The exchange empties attackedVillain before the card is sent home, so no later answer can
    // take it for the target of a new attack.
    SendHome(std::exchange(player->attackedVillain, nullptr));
    if (data.reason) ShowRefusal(*data.reason);
    // The attack may have crossed a question, which only the server can end.
    if (!promptManager->isCurrentPromptServer()) promptManager->PromptDone();
}

// Attack types are "city", "mastermind" and "add"; the last changes the attack points without a
// fight. Bystanders and city heroes are set after the branch for the type, because that branch may
// redraw the city or clear the mastermind's bystanders.
void GameState::ApplyAttack(const ARData& data) {
    if (isTutorialGame) RemoveTutorialMarks(player->attackedVillain);
    if (player->isMyTurn()) {
        EndOwnAction();
        // Given yields nothing for a figure that could not be read, so that SetAttack can tell it
        // from a real 0.
        player->SetAttack(data.unread.Given(u"attack", data.attack), true);
        player->SetRecruit(data.unread.Given(u"recruit", data.recruit), true);
    }
    const bool onMastermind = data.attackType == "mastermind";
    if (data.attackType == "city") ApplyCityAttack(data);
    if (onMastermind) ApplyMastermindAttack(data);
    if (data.attackType == "add") player->SetAttack(data.unread.Given(u"attack", data.attack), true);
    gameBoard->SetUpBystanders(data.bystanders, data.masterBystanders);
    gameBoard->SetUpCityHeroes(data.cityHero);

    CreatePrompts& prompts = *CreatePrompts::Reference;
    // The flag is spent here: if the effect was queued ahead, this answer skips it and the next
    // attack plays its own. A spectator's effects come from the two Apply methods instead, and the
    // flag is then left untouched.
    if (!gameStateData.isSpectator && !std::exchange(fightPromptWasShown, false)) prompts.AttackFX(data.attackType);
    prompts.AddVictoryPointsPrompt(data.victory, data.amountAdded);
    ViewPiles::Reference->GetPileData(player->id);
    if (onMastermind) prompts.UpdateMastermindTactic(data.tacticsCount);
}

void GameState::ApplyCityAttack(const ARData& data) {
    History::AddToHistory(data.abilityData, "Attacked", -1);
    // A spectator's city is not redrawn here. The new city goes through UpdateCity as a message,
    // after the effect has been requested on the card that still stands at cardIndex.
    if (gameStateData.isSpectator) {
        CreatePrompts::Reference->AttackFXSpectator(gameBoard->cityList[data.cardIndex].obj, data.cardIndex, "city");
        UpdateCityData update;
        update.city = data.city;
        update.bystanders = data.bystanders;
        update.cityHero = data.cityHero;
        return CreatePrompts::Reference->UpdateCity(json::Write(update));
    }

    // For another seat the target is known just by its index, so it is taken from the old city
    // before SetUpCity. On the player's own turn attackedVillain was set when the attack was made,
    // and only its attack glow has to go.
    if (!player->isMyTurn()) {
        player->attackedVillain = gameBoard->cityList[data.cardIndex].obj;
        if (const auto selection = SelectionOf(player->attackedVillain)) NotePlace(*selection);
    } else if (player->attackedVillain) {
        for (const auto& child : player->attackedVillain->Children()) {
            if (child->Name().startsWith("CardGlowAttack")) child->Destroy();
        }
    }
    gameBoard->SetUpCity(data.city);
}

// The bystanders cleared here are set again from masterBystanders when control returns to
// ApplyAttack.
void GameState::ApplyMastermindAttack(const ARData& data) {
    History::AddToHistory(data.abilityData, "Attacked", -1);
    gameBoard->ClearMastermindBystanders();
    if (const auto mastermind = gameBoard->mastermind) {
        if (const auto changedAttack = mastermind->Find<CardUISchemeStat>()) changedAttack->DestroyUI();
        if (!player->isMyTurn()) player->attackedVillain = mastermind;
        // The mastermind has no place in the city, hence the index -1.
        if (gameStateData.isSpectator) CreatePrompts::Reference->AttackFXSpectator(mastermind, -1, "mastermind");
    }
    ShowOnRevealPage("tacticCard", data.abilityData, Qt::TopEdge);
    // The answer settles the choice of tactic, so a prompt still asking for it is closed.
    if (promptManager->IsCurrentPrompt(step::ChooseTactic)) promptManager->PromptDone();
    if (const auto selection = SelectionOf(gameBoard->mastermind)) selection->remainingTactics = data.tacticsCount;
}

// Rewrites the victory points waiting in the queue, seat by seat. Queued {3, 5, 2} with new points
// {4, -1} becomes {4, 5, 2}: seat 1 is unknown, and seat 2 lies beyond the new list and counts as
// unknown too.
void GameState::SupersedeQueuedPoints(const Numbers& points) {
    for (const auto& prompt : promptManager->promptList) {
        if (prompt->prompt != step::VictoryPoints || !prompt->victory) continue;
        for (int seat = 0; seat < prompt->victory->size(); ++seat) {
            if (points.ValueOr(seat, -1) >= 0) (*prompt->victory)[seat] = points[seat];
        }
    }
}

void GameState::RecruitResponse(const RRData& data) {
    player->canRequest = true;
    if (!data.recruitResponse) return RefuseRecruit(data);
    if (isTutorialGame && GameTutorial::Reference) GameTutorial::Reference->CloseHilightStates();

    // A negative count means that the answer brought none, so the number on show stays.
    if (data.hDeckCount >= 0) gameBoard->SetHeroDeckCount(data.hDeckCount);
    if (data.alliesDeckCount) gameBoard->SetAlliesDeckCount(*data.alliesDeckCount);
    if (player->isMyTurn()) {
        EndOwnAction();
        player->SetRecruit(data.unread.Given(u"recruit", data.recruit), true);
    }
    // With botChoice no card leaves the board here: the gain goes straight to the discard, for the
    // seat whose turn it is, and the HQ is not refilled.
    if (data.botChoice) {
        AddToDiscard gained;
        gained.cardName = data.cardName;
        if (player->isMyTurn()) CreatePrompts::Reference->AddToDiscardPrompt(gained);
        return;
    }

    TakeRecruitedCard(data);
    if (!data.hqCard) return;
    // Refills one place: the card and its index travel as lists of one entry each, matched by
    // position. This follows TakeRecruitedCard, which still needs the old hero in that place.
    CreatePrompts::Reference->UpdateHq(json::Write(UpdateHQData{.hqCard = {*data.hqCard},
                                                                .index = {data.index},
                                                                .hDeckCount = data.hDeckCount,
                                                                .cityHero = {},
                                                                .clientPrompt = true}));
}

// Which card was moved is not known here, so the HQ, the allies and the officer are all sent home.
// A hero without a SelectionManager is logged with its slot.
void GameState::RefuseRecruit(const RRData& data) {
    for (int slot = 0; slot < gameBoard->hqList.size(); ++slot) {
        const auto hero = gameBoard->hqList[slot].obj;
        if (hero && !SelectionOf(hero)) {
            Log::SendToServer(QString("Recruit Failed: SelectionManager Null: index: %1").arg(slot));
        }
        SendHome(hero);
    }
    for (const Card& ally : gameBoard->alliesList) SendHome(ally.obj);
    SendHome(gameBoard->officer);
    ShowRefusal(data.reason.isEmpty() ? "You need more recruit points" : data.reason);
}

// The catalogue number decides the source. A card numbered "2" is looked up by name among the
// allies; any other is taken from the HQ at data.index. An ally not in the list becomes a Card
// with no object but with its name, which the discard prompt still needs.
void GameState::TakeRecruitedCard(const RRData& data) {
    const bool fromPile = CardDataBase::GetCardUID(data.cardName) == kAllyUid;
    const int index = fromPile ? gameBoard->GetAlliesIndex(data.cardName) : data.index;
    Card recruited =
        fromPile ? gameBoard->alliesList.ValueOr(index, {nullptr, false, data.cardName}) : gameBoard->hqList[index];
    // A card whose pile is not on view comes from the officer's place: its effect would fall on a hero of the HQ.
    if (fromPile && !(recruited.obj && recruited.obj->IsActive())) {
        recruited.obj = nullptr;
        if (const auto officer = SelectionOf(gameBoard->officer)) officer->RecruitParticles();
        SoundController::Play(Strings::sound_CardRecruit, Mixers::cardFX());
    }

    // The flight effect is left out while a server's question is on show, but the discard prompt
    // below is still made.
    if (const auto selection = SelectionOf(recruited.obj); selection && !promptManager->isCurrentPromptServer()) {
        NotePlace(*selection);
        selection->RecruitParticles();
        CreatePrompts::Reference->RecruitFX(recruited.obj, index);
    }
    if (!player->isMyTurn()) return;
    // The officer's card stays on the table; recruited by a swipe, it is not the selection that a prompt sends home.
    SendHome(gameBoard->officer);
    const auto emptyPlace = fromPile ? gameBoard->officerSlot : gameBoard->hqSlots[index];
    // With no card object the flight starts from the empty slot: the officer's for a pile, the
    // hero's own for the HQ. A pile card passes -1, since it leaves no gap in the HQ.
    const QVector3D start = (recruited.obj ? recruited.obj : emptyPlace)->Position();
    CreatePrompts::Reference->AddToDiscardRecruitPrompt(
        {recruited.name, 1, BoardPoint::Of(start), fromPile ? -1 : index});
}
