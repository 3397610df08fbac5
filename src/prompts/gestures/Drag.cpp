/*
 * Reads a press, hold and stroke on a card and turns them into an enlarged view, an answer to a
 * prompt or the start of a play. A press notes the pointer, held frames update the timer and the
 * play mark, and the release is judged in MouseUp. Subclasses supply WindUp, which adds the
 * animation, and PlayCard, which sends the request through the player. MoveBack steers to
 * originalPos, so code that gives a card a new place has to update it.
 */
#include "prompts/gestures/Drag.h"

#include "board/flights/AttackAnimations.h"
#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/stage/Space.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/HeldVillagers.h"
#include "prompts/selection/SelectionManager.h"

namespace {

constexpr float kUnitsPerSecond = 25;
constexpr float kLookAtSeconds = 0.25f, kDoubleClickSeconds = 0.3f;
/// A card that holds others lies this much higher.
constexpr QVector3D kOverCaptives{0, 0.125f, 0};
constexpr int kOfficerSlot = 5;

}  // namespace

// Runs before OnStarted, where some subclasses derive lookAtPos from the home noted here.
void Drag::OnCreated() {
    player = Player::Reference;
    originalPos = Object()->Position();
    originalScale = Object()->LocalScale();
    originalRot = Object()->Rotation();
}

bool Drag::CanInteract() const {
    return !Find<CardAnimation>() && !Pointer::IsOverControl();
}

bool Drag::CanSelectForPrompt() const {
    // Has to come first, as the next line dereferences the current prompt.
    if (!PromptManager::Reference->isCurrentPromptServer()) return false;
    const Prompt& question = *PromptManager::Reference->GetCurrentPrompt();
    const QString place = Gameboard::Reference->GetLocation(Object());
    return question.from == place || question.alsoFrom.Contains(place);
}

bool Drag::IsPromptScreenOpen() {
    return !PromptManager::Reference->Find<States>()->currentState.isEmpty();
}

bool Drag::MayPlay() const {
    const GameState& match = *GameState::Reference;
    return !match.gameStateData.isSpectator && !match.loadingState && !SelectionManager::currentlyPlayedCard &&
           !PromptManager::Reference->isPromptActive() && SelectionManager::CanInteractWithThisCard(Object());
}

void Drag::OnPointerPressed() {
    if (!CanInteract()) return;
    lastMousePos = Input::MousePosition();
    lookAtTimer = 0;
    lookAt = returnToOrigin = false;
    mouseDown = true;
}

void Drag::OnFrame() {
    if (returnToOrigin) MoveBack();
    if (!mouseDown) return;
    // The release frame skips FollowStroke, so MouseUp judges the stroke by the last frame in
    // which the button was held.
    if (!Input::MouseHeld()) {
        mouseDown = false;
        return MouseUp();
    }
    lookAtTimer += Clock::FrameTime();
    if (!lookAt && lookAtTimer > kLookAtSeconds) LookAt();
    FollowStroke(-1, true);
}

// With direction -1, a move from y 400 to 390 gives 10, above the threshold of 7, and marks the
// card; a further move to 385 gives 5 and clears the mark, so a slow end cancels the play.
void Drag::FollowStroke(int direction, bool playable) {
    const float travelled = direction * (Input::MousePosition().y() - lastMousePos.y());
    // A move the wrong way keeps the old reference point, so that distance must be won back before
    // it counts.
    if (travelled > 0) lastMousePos = Input::MousePosition();
    if (travelled <= swipeThreshold) {
        canPlayCard = false;
    } else if (playable && player->isMyTurn()) {
        canPlayCard = true;
    }
}

void Drag::MoveBack() {
    SceneObject& card = *Object();
    // Once home, or taken by an animation, the card is for others to move.
    returnToOrigin = !Find<CardAnimation>() && (card.Position() != originalPos || card.LocalScale() != originalScale);
    if (!returnToOrigin) return;
    const float step = Clock::FrameTime() * kUnitsPerSecond;
    card.SetPosition(MoveToward(card.Position(), originalPos, step));
    card.SetLocalScale(MoveToward(card.LocalScale(), originalScale, step));
    card.SetRotation(TurnToward(card.Rotation(), board::kFaceUp, step));
}

void Drag::LookAt() {
    lookAt = true;
    if (!IsPromptScreenOpen()) Object()->SetLocalScale(lookAtScale);
    Object()->SetPosition(lookAtPos);
}

void Drag::MouseUp() {
    // Releases at 10.0 and 10.2 seconds make a double click; the start then goes back to -1, so a
    // third at 10.3 opens a new pair.
    const bool isDoubleClick = doubleClickStart >= 0 && Clock::Time() - doubleClickStart <= kDoubleClickSeconds;
    doubleClickStart = isDoubleClick ? -1 : Clock::Time();
    if (isDoubleClick && player->isMyTurn()) CanPlayCard(true);

    // Has to be worked out before the next line clears the mark.
    const bool plays = canPlayCard && CanInteract() && MayPlay();
    CanPlayCard(false);
    returnToOrigin = lookAt && !plays;
    if (CanSelectForPrompt()) return player->SelectPromptCard(Object());
    if (!plays) return;
    // Puts the card back in its home pose first, so that the animation does not start from the
    // enlarged view.
    Object()->SetPosition(originalPos);
    Object()->SetLocalScale(originalScale);
    Find<SelectionManager>()->DestroyCardSelection();
    WindUp();
}

void Drag::ReturnToOrigin() {
    CanPlayCard(false);
    returnToOrigin = true;
}

void Drag::ReturnToOrigin(QVector3D newOrigin) {
    originalPos = newOrigin;
    ReturnToOrigin();
}

void DragVillain::WindUp() {
    // While another attack is listed, the wind-up does nothing.
    if (!CardAttack::cardAttacksInGame.empty()) return;
    index = Gameboard::Reference->GetIndex(Object());
    Object()->Add<CardAttack>()->Initialize(index);
    FanBystanders();
}

void DragVillain::PlayCard() {
    player->AttackVillain(Object());
}

void DragVillain::ReturnToOrigin() {
    Drag::ReturnToOrigin();
    if (Gameboard::Reference->cityHeroList.ValueOr(index).obj) originalPos += kOverCaptives;
    villagers::TakeBack(bystanders, index);
}

void DragVillain::FanBystanders() {
    index = Gameboard::Reference->GetIndex(Object());
    if (index >= 0) villagers::Fan(bystanders, index);
}

void DragVillain::BystandersEscapeWithVillain() {
    villagers::Escape(bystanders);
}

void DragVillain::BystanderPoints() {
    villagers::Score(bystanders, true);
}

void DragMasterMind::WindUp() {
    Object()->Add<CardAttack>()->Initialize(board::kMastermindIndex);
}

void DragMasterMind::PlayCard() {
    player->AttackMasterMind();
}

void DragMasterMind::ReturnToOrigin() {
    Drag::ReturnToOrigin();
    const Gameboard& table = *Gameboard::Reference;
    // Sets the height from the slot instead of adding to the old home, so repeated calls give the
    // same place.
    if (!table.mBystanderList.empty()) originalPos = table.mastermindSlot->Position() + kOverCaptives;
}

void DragMasterMind::BystanderPoints() {
    villagers::Score(bystanders, false);
}

void DragHero::OnEnabled() {
    for (const auto& other : Object()->FindAll<DragHero>()) {
        // The component enabled last stays, which leaves the card with one set of hero gestures.
        if (other != this) other->Destroy();
    }
}

void DragHero::WindUp() {
    index = Gameboard::Reference->GetIndex(Object());
    Object()->Add<CardRecruit>()->Initialize(index);
}

void DragHero::PlayCard() {
    player->RecruitHero(Object());
}

void DragHero::RecruitCard() {
    Find<SelectionManager>()->RecruitParticles();
}

void DragOfficer::OnStarted() {
    // Replaces the home noted at creation with that of the slot; the scene must hold an object of
    // this name.
    originalPos = Scenes::FindObject("OfficerSlot")->Position();
    lookAtPos = {-7.65f, 1, 0.43f};
}

void DragOfficer::WindUp() {
    Object()->Add<CardRecruit>()->Initialize(kOfficerSlot);
}

void DragOfficer::PlayCard() {
    player->RecruitOfficer();
}
