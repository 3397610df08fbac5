// The gestures that act on a card: playing it, picking it for a prompt, and moving it along the hand strip.

#include "board/bar/EndTurnButton.h"
#include "board/flights/AttackAnimations.h"
#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/stage/Camera.h"
#include "engine/stage/StageObject.h"
#include "engine/widgets/ScrollView.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/selection/HeldVillagers.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/widgets/AttackMastermind.h"

using enum cardSelectionStates;

namespace {

/// The recruit animation's number for the officer's place.
constexpr int kOfficerSlot = 5;
/// How far a lifted card hovers above the strip.
constexpr float kLiftHeight = 0.4f;
/// In cell widths. Above a half, so that a card which has just changed places does not change back at once.
constexpr float kReorderDistance = 0.6f;

}  // namespace

bool SelectionManager::IsForSaleOrInCity() const {
    return currentLocation == location::City || currentLocation == location::HQ || currentLocation == location::Mayor ||
           currentLocation == location::Allies;
}

// Playing from the hand is closed while the hand is being reordered and while playAll is set. The
// double click, the swipe up and the action button all ask here, so a new condition on hand plays
// takes effect for the three of them.
bool SelectionManager::MayPlayFromHand() const {
    return currentLocation == location::Hand && !ReorderingHand() && !player->playAll;
}

// Unlike the swipes, this goes on during a server prompt: PlayCardAnimation then hands the card to
// SelectPromptCard instead of starting a play.
void SelectionManager::_aDoubleClick() {
    if (isDragging || IsAnimated() || !CanInteractWithThisCard(Object())) return;
    LogInput("INPUT: Double Click ");
    const bool isIdleMastermind = currentLocation == location::Mastermind && currentState == NotSelected;
    if (IsForSaleOrInCity() || MayPlayFromHand() || isIdleMastermind) PlayCardAnimation();
}

bool SelectionManager::AcceptsSwipe() {
    return CanInteractWithThisCard(Object()) && !RespondingToPrompt() && !IsAnimated();
}

void SelectionManager::_aSwipeDown() {
    if (!AcceptsSwipe()) return;
    LogInput("INPUT: Swipe Down ");
    // An idle mastermind is still refused while an AttackMastermind exists, a condition that the
    // double click does not have.
    const bool isIdleMastermind =
        currentLocation == location::Mastermind && currentState == NotSelected && !Find<AttackMastermind>();
    if (IsForSaleOrInCity() || isIdleMastermind) PlayCardAnimation();
}

void SelectionManager::_aSwipeUp() {
    if (!AcceptsSwipe()) return;
    LogInput("INPUT: Swipe Up ");
    if (MayPlayFromHand()) PlayCardAnimation();
}

void SelectionManager::buttonPressed() {
    if (IsAnimated()) return;
    LogInput("INPUT: Action Button ");
    const bool isOnBoard =
        currentLocation == location::Mastermind || (IsForSaleOrInCity() && currentLocation != location::Allies);
    if (isOnBoard || MayPlayFromHand()) PlayCardAnimation();
}

void SelectionManager::confirmButtonPressed() {
    if (IsAnimated()) return;
    // The panel goes before the location is tested, so confirming dismisses it even where the card
    // cannot be picked.
    DestroyCardSelection();
    LogInput("INPUT: Confirm Button ");
    // Relies on the declaration order of location: everything from City to Prompt can be picked,
    // with Scheme taken out. A value added inside that range becomes pickable here.
    if (currentLocation < location::City || currentLocation > location::Prompt || currentLocation == location::Scheme) {
        return;
    }
    player->SelectPromptCard(Object());
    Deselect(true);
}

// Holding has two stages. With the hand closed to reordering, a hold on a hand card opens the
// reordering, unless playAll is set or a prompt is active. Once it is open, a hold selects the
// card and lifts it out of the strip.
void SelectionManager::_aHold() {
    if (gameState->isTutorialGame || isDragging || IsAnimated()) return;
    LogInput("INPUT: Hold ");
    if (currentLocation != location::Hand || player->drawingHand || RespondingToPrompt()) return;
    if (ReorderingHand()) {
        SelectToggle();
        PlayerMoveCard();
    } else if (!player->playAll && !ThereAreAnyPromptsActive()) {
        SelectFromLocation::Reference->ReorderHand(true);
    }
}

void SelectionManager::PlayCardAnimation() {
    if (gameState->gameStateData.isSpectator || currentlyPlayedCard) return;
    const bool tutorial = gameState->isTutorialGame;
    if (tutorial && !TutorialAllows()) return;
    if (!player->isMyTurn()) return ReturnToOrigin();
    if (currentLocation == location::Scheme) return;
    // Nothing would ever end a play that began in these two cases, and no other card could be played until it ended.
    if (RespondingToPrompt()) return player->SelectPromptCard(Object());
    if (EndTurnButton::Reference->IsEnding()) return ReturnToOrigin();

    // Taken only after the refusals above, so a gesture turned away there leaves other cards
    // playable. From here until it is cleared, the first test of this method rejects further
    // plays.
    currentlyPlayedCard = Object();
    currentState = Played;
    DestroyCardSelection();
    switch (currentLocation) {
        case location::City:
            if (tutorial) GameTutorial::Reference->CloseHilightStates();
            // No animation comes first for the city, so PlayCard runs within this same call; the
            // index is refreshed before the request goes out.
            SetIndex();
            return PlayCard();
        case location::Mastermind:
            if (tutorial) GameTutorial::Reference->FadeOutUIState();
            SetIndex();
            return PlayCard();
        case location::HQ:
        case location::Allies: SetIndex(); return PlayCard();
        case location::Discard:
        case location::KO:
        case location::Victory: return player->SelectPromptCard(Object());
        case location::Hand: return PlayFromHand();
        case location::Mayor: return RecruitOfficer();
        default: return;
    }
}

void SelectionManager::PlayFromHand() {
    const bool isPlayable = player->canPlayFromHand && !Object()->Name().contains("Wound");
    // In the tutorial the script has the last word: a card it allows is played even if
    // canPlayFromHand is false or its name contains "Wound".
    if (!isPlayable && !(gameState->tutorial && TutorialAllows())) return ReturnToOrigin();
    MobileUIManager::ClearSidePanelButtons();
    // Cleared as soon as the animation begins, so a second hand card is refused until the flag is
    // set again elsewhere.
    player->canPlayFromHand = false;
    Object()->SetLocalScale(Uniform(1));
    SetIndex();
    Object()->Add<CardPlayHand>()->Initialize();
    Object()->SetRotation(board::kFaceUp);
}

void SelectionManager::RecruitOfficer() {
    if (!CardAttack::cardAttacksInGame.empty()) return;
    // Puts the card back in its stored pose, so that the animation does not start from wherever a
    // zoom or a drag left it.
    Object()->SetPosition(originalPos);
    Object()->SetLocalScale(originalScale);
    Object()->Add<CardRecruit>()->Initialize(kOfficerSlot);
}

// Reached directly for board cards and at the end of the animation for a hand card or the officer.
// Time may have passed since PlayCardAnimation made its checks, so turn, turn end and prompt are
// tested again.
void SelectionManager::PlayCard() {
    if (EndTurnButton::Reference->IsEnding()) return;
    if (!player->isMyTurn()) return ReturnToOrigin();
    if (currentLocation == location::Scheme) return;
    currentState = Played;
    if (RespondingToPrompt()) return player->SelectPromptCard(Object());
    if (gameState->isTutorialGame && TutorialAllows()) return PlayInTutorial();

    switch (currentLocation) {
        case location::City:
            player->AttackVillain(Object());
            // Replaces the Played set above, so an attacked villain can be told apart from the
            // other cards in play.
            currentState = Waiting;
            return;
        case location::Hand: return player->TryPlayCard(Object());
        case location::HQ: return RequestFromHQ();
        case location::Mastermind: return player->AttackMasterMind();
        case location::Allies: return player->RecruitAllies(Object());
        case location::Mayor: return player->RecruitOfficer();
        default: return;
    }
}

// Also false when there is no tutorial at all, so it can be asked in an ordinary match.
bool SelectionManager::TutorialAllows() const {
    return GameTutorial::Reference && GameTutorial::Reference->PlayerCanInteract(*this);
}

// The script answers in the server's place.
void SelectionManager::PlayInTutorial() {
    // Dereferenced without a test because PlayCard comes here only after TutorialAllows has found
    // the reference set.
    GameTutorial& tutorial = *GameTutorial::Reference;
    switch (currentLocation) {
        case location::City:
            // Stored before the script runs, which is given no card as an argument.
            player->attackedVillain = Object();
            tutorial.CloseHilightStates();
            return tutorial.ExecutePlayerAction();
        case location::Hand:
        case location::HQ:
        case location::Mastermind: return tutorial.ExecutePlayerAction();
        case location::Allies: return player->RecruitAllies(Object());
        case location::Mayor: return player->RecruitOfficer();
        default: return;
    }
}

void SelectionManager::RequestFromHQ() {
    const cardType type = CardDataBase::GetCardType(Object()->Name());
    const bool isVillain = type == cardType::Henchmen || type == cardType::Villain;
    // A henchman or villain in the HQ is attacked only under this scheme. In every other case the
    // card goes out as a recruit request.
    if (isVillain && UISchemeManager::CurrentNumber() == schemes::kTraitors)
        return player->AttackGuildVillain(Object());
    player->RecruitHero(Object());
}

void SelectionManager::NotPlayedOutOfSync() {
    QuickReconnectSnapshot::Note("SelectionManager.NotPlayedOutOfSync");
    InternetChecker::Reference->CheckAndReconnect();
    ReturnToOrigin();
}

void SelectionManager::PlayerMoveCard() {
    // The exchange sets the new state and tests the old one in one step, so a repeated call while
    // the card is lifted does nothing.
    if (std::exchange(currentState, PlayerMoving) == PlayerMoving || currentLocation != location::Hand) return;
    Gameboard::Reference->BackUpHandForReorder();
    SetIndex();
    // Kept before the card is detached, as the cell is needed to measure the pointer's distance
    // and to put the card back.
    cellParent = Object()->Parent();
    Object()->SetParent(nullptr);
    // Otherwise dragging the card could scroll the strip beneath it. EndLift turns scrolling on
    // again.
    SelectFromHand::Reference->scrollRect->SetScrollable(false);
}

void SelectionManager::FollowPointerAlongStrip() {
    if (!cellParent || reorderWasForcedToClose) return;
    const Camera& camera = *Camera::Main;
    const QVector2D cell = cellParent->Position().toVector2D();
    const float pointerX = Input::MousePosition().x();
    // Only the pointer's x counts; the other screen coordinate is the cell's, so the card slides
    // along the strip and cannot be pulled off it.
    Object()->SetPosition(
        camera.ScreenToPlane({pointerX, cell.y()}, Camera::WorldPositionOf(*cellParent).y() + kLiftHeight));
    // For a cell 100 wide at x 300, the pointer must pass 360 or fall below 240 before the card
    // moves. While reorderCheck is set, no further move is asked for.
    if (reorderCheck || std::abs(pointerX - cell.x()) <= kReorderDistance * cellParent->width()) return;

    reorderCheck = true;
    // The comparison with reverseMoveDirection flips the side: a pointer left of the cell gives
    // "left" normally, and "right" when the direction is reversed.
    const bool isLeft = (pointerX < cell.x()) != SelectFromLocation::Reference->reverseMoveDirection;
    moveIndex = SelectFromHand::Reference->MoveSelectionObject(cellParent, *this, isLeft ? "left" : "right");
}

void SelectionManager::DropIntoStrip() {
    // A card lifted from 2 and dropped at 4 sends 2 and 4; one brought back to 2 sends nothing. An
    // index of -1 means that no place or no move is known.
    if (!reorderWasForcedToClose && currentIndex != -1 && moveIndex != -1 && moveIndex != currentIndex) {
        Network::Reference->SendToGameServerCheck(
            QString(R"({"game": "true", "reorderHand": "true", "currIndex": %1,"newIndex": %2})")
                .arg(currentIndex)
                .arg(moveIndex));
    }
    // The hand has been put back in its old order, which the cells must follow.
    const bool wasCancelled = reorderWasForcedToClose;
    if (cellParent) SelectFromHand::Reference->PlaceInCell(*Object(), *cellParent);
    // Clears cellParent and reorderWasForcedToClose, so the card is placed and the flag copied
    // before this call.
    EndLift();
    if (wasCancelled) SelectFromHand::Reference->Setup();
}

void SelectionManager::EndLift() {
    moveIndex = -1;
    cellParent = nullptr;
    isDragging = reorderCheck = reorderWasForcedToClose = false;
    // No return to the origin, because the card's place is now decided by its cell in the strip.
    Deselect(false);
    SelectFromHand::Reference->scrollRect->SetScrollable(true);
}

void SelectionManager::FanBystanders() {
    // The index stays negative until the villain's space is known, and there is nowhere to fan the
    // cards before that.
    if (currentIndex >= 0) villagers::Fan(bystanders, currentIndex);
}

void SelectionManager::BystandersEscapeWithVillain() {
    villagers::Escape(bystanders);
}

void SelectionManager::BystanderPoints() {
    villagers::Score(bystanders, true);
}

void SelectionManager::RecruitParticles() {
    Spawn("Particles/RecruitSuccess")->SetPosition(Object()->Position());
}
