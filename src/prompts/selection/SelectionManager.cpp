// Selecting a card, and sending it back to where it rests.

#include "prompts/selection/SelectionManager.h"

#include "match/tutorial/GameTutorial.h"

#include "board/flights/AttackAnimations.h"
#include "board/model/Gameboard.h"
#include "board/moments/TiltForBystander.h"
#include "board/motion/AnimationManager.h"
#include "board/overlays/CardUI.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/picture/Particles.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Space.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/answers/PromptResponse.h"
#include "prompts/gestures/Swipe.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/CardSelection.h"
#include "prompts/selection/HeldVillagers.h"

using enum cardSelectionStates;

namespace {

// A card nearer than this has arrived, and is then set exactly on its origin.
constexpr float kArrivalDistance = 0.02f;
constexpr float kUnitsPerSecond = 25, kHandDegreesPerSecond = 70;
// Played cards come to rest with this slight tilt, and are set straight at the start of a
// deselection.
const QQuaternion kPlayedAskew = Euler(0, 180, 2);

// A selected card that grows or rises must stay under the pointer, or the second click of a double click would miss.
constexpr QVector3D kOfficerLift{0.8f, 0.6f, 1}, kOfficerPromptLift{0, 0, 0.9f}, kHandLift{0, 0, 0.7f};

bool IsPile(location place) {
    return place == location::Discard || place == location::KO || place == location::Victory;
}

/// Cards of these places stand where their scene puts them.
bool IsFixture(location place) {
    return place == location::citySlot || place == location::villainDeck || place == location::heroDeck;
}

}  // namespace

// Fills only what is still empty, and is called on enabling and on starting, so a match that was
// missing the first time can be found the second.
void SelectionManager::FindMatch() {
    if (!gameState) gameState = GameState::Reference;
    if (!player) player = Player::Reference;
}

void SelectionManager::OnEnabled() {
    FindMatch();
    // Disabling destroys the frame, so an ally that is still selected gets a new one when it is
    // shown again.
    if (currentLocation == location::Allies && currentState == Selected && !cardSelection) CreateCardSelection();
    if (currentLocation != location::PromptUI) return;

    auto& promptCards = PromptManager::Reference->promptCardUIList;
    // Only a card that is not yet listed goes on to be added, and takes the pose it has now as its
    // origin.
    if (promptCards.empty() || promptCards.Contains(Object())) return;
    promptCards.push_back(Object());
    Initialize(Object()->LocalPosition(), Object()->LocalScale(), Object()->Rotation(), false);
}

void SelectionManager::OnStarted() {
    FindMatch();
    // The board's lists decide the location. Without a board it keeps the value it had.
    if (Gameboard::Reference) currentLocation = Gameboard::Reference->GetLocationEnum(Object());
}

void SelectionManager::OnDisabled() {
    if (currentLocation == location::Allies) {
        Log::Test({Object()->Name() + " disabled in " + ToText(currentLocation)}, Strings::feature_Allies);
    }
    SetHovered(false);
    DestroyCardSelection();
}

void SelectionManager::OnPointerPressed() {
    initialMousePos = Input::MousePosition();
    touchedCard = true;
}

void SelectionManager::OnPointerDragged() {
    // Measured afresh from the point of the press, so a pointer that comes back within the
    // threshold is no longer dragging.
    isDragging = Input::MousePosition().distanceToPoint(initialMousePos) > dragThreshold;
}

void SelectionManager::SetHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered) emit hoveredChanged();
}

void SelectionManager::OnFrame() {
    // Lets the work below run once per framesPerSecond, which is compared as an interval, and
    // carries the rest over: an interval of 0.1 and a timer of 0.13 leave 0.03. At zero it runs on
    // every frame.
    timer += Clock::FrameTime();
    if (timer < framesPerSecond) return;
    timer = framesPerSecond > 0 ? timer - framesPerSecond : 0;

    // By level rather than by edge: a card can be hidden, or this frame skipped, at the moment of release.
    if (!Input::MouseHeld()) isDragging = false;

    // Returning takes precedence over the other states. The enumerator is qualified here because
    // the method of the same name would hide it.
    if (currentState == cardSelectionStates::ReturnToOrigin) {
        MoveBack();
    } else if (currentState == PlayerMoving) {
        if (currentLocation != location::Hand) return;
        Input::MouseHeld() ? FollowPointerAlongStrip() : DropIntoStrip();
    } else if (AnotherCardIsSelected()) {
        if (currentState == Selected) Deselect(true);
        if (currentState == HeldZoom || currentState == ZoomedIn) ReturnToOrigin();
    }
}

// False when there is no PromptManager, whereas ThereAreAnyPromptsActive needs one to exist.
bool SelectionManager::RespondingToPrompt() const {
    return PromptManager::Reference && PromptManager::Reference->isCurrentPromptServer();
}

bool SelectionManager::ReorderingHand() const {
    return SelectFromLocation::Reference && SelectFromLocation::Reference->reorderHand;
}

bool SelectionManager::ThereAreAnyPromptsActive() const {
    return PromptManager::Reference->isPromptActive();
}

bool SelectionManager::IsAnimated() const {
    return bool(Find<CardAnimation>());
}

// True while the location panel shows the place that this card is in. The panel then arranges the
// card, so lifting, moving back and restoring its pose all leave it alone.
bool SelectionManager::IsInStrip() const {
    const Ref<SelectFromLocation> panel = SelectFromLocation::Reference;
    return panel && ((currentLocation == location::Hand && panel->ShowsHand()) ||
                     (currentLocation == location::Played && panel->ShowsPlayed()));
}

// More than a question: it also refreshes the location and index of the card. With a mask of Hand
// alone, a hand card passes, an HQ card fails and a card on the prompt screen passes.
bool SelectionManager::CanInteractWithThisCard(SceneObject* object) {
    const auto selection = object->Find<SelectionManager>();
    // Playing the whole hand waits for the questions that its cards raise.
    if (Player::Reference->playAll && !selection->RespondingToPrompt()) return false;
    // A card on its way to the allies' stack is in no list, and would be stranded if it forgot its place.
    if (selection->currentLocation == location::Stack) return false;
    // The card may have changed lists since it was last asked about, and the mask below is tested
    // against this place.
    const location place = selection->currentLocation = Gameboard::Reference->GetLocationEnum(object);
    selection->SetIndex();
    if (GameState::Reference->isTutorialGame && GameTutorial::Reference) {
        // The tutorial decides alone: the prompt's remaining picks and the mask are not consulted.
        return GameTutorial::Reference->PlayerCanInteract(*selection);
    }

    // A server prompt with no iterations left accepts no more cards.
    if (selection->RespondingToPrompt() && PromptManager::Reference->GetCurrentPrompt()->iterations <= 0) return false;
    // While the selected card is in the Played state, no other card can be taken up.
    if (currentlySelectedCard && currentlySelectedCard->currentState == Played) return false;
    // Tested before All, so that a window over the board can block selection whatever else the
    // mask holds.
    if (selectionMask.Contains(location::None)) return false;
    return selectionMask.Contains(location::All) || selectionMask.Contains(place) || place == location::PromptUI;
}

// Stores the origin that RestorePose and MoveBack bring the card to. With setTransform it also
// applies it, the position in world coordinates but scale and rotation in local ones.
void SelectionManager::Initialize(QVector3D position, QVector3D scale, const QQuaternion& rotation, bool setTransform) {
    originalPos = position;
    originalScale = scale;
    originalRotation = rotation;
    if (!setTransform) return;
    Object()->SetPosition(position);
    Object()->SetLocalScale(scale);
    Object()->SetLocalRotation(rotation);
}

void SelectionManager::InitializeCard(const QString& name) {
    // A city slot keeps the card data it has; elsewhere the name decides.
    if (currentLocation != location::citySlot) card = CardDataBase::GetCard(name);
}

void SelectionManager::SetIndex() {
    currentIndex = Gameboard::Reference->GetIndex(Object());
}

void SelectionManager::LogInput(const char* gesture) const {
    if (Platform::IsDebugBuild()) LogLine(gesture + Object()->Name());
}

void SelectionManager::_aSingleClick() {
    // Sliding onto a card selects it, but a flick of another card only passes over it.
    if (isDragging || IsAnimated() || (Input::MouseHeld() && Swipe::aCardIsBeingSwiped())) return;
    LogInput("INPUT: Single Click ");
    if (currentLocation == location::Prompt) {
        if (!RespondingToPrompt()) return;
        // The index is the answer that is sent, so it is looked up at the moment of the click.
        SetIndex();
        PromptResponse::Reference->SetPromptSelection(currentIndex);
    } else if (currentLocation == location::Hand && (ReorderingHand() || (player->playAll && !RespondingToPrompt()))) {
        return;
    }
    SelectToggle();
}

// Switches between selected and not selected if the rules allow it. A zoomed card goes back even
// when they do not, so it cannot be left enlarged by a change of mask.
void SelectionManager::SelectToggle() {
    SetIndex();
    const QString name = Object()->Name(), place = ToText(currentLocation);
    // An index of -1 is left out of the history: "Name, Place" instead of "[ Name - Place - 2 ]".
    Log::L->AddInputHistory(currentIndex == -1
                                ? name + ", " + place
                                : QString("[ %1 - %2 - %3 ]").arg(name, place, QString::number(currentIndex)));

    // Asked before the state is acted on, since the call can change currentLocation, on which
    // Select and Deselect depend.
    const bool allowed = CanInteractWithThisCard(Object());
    if (currentState == ZoomedIn) {
        ReturnToOrigin();
    } else if (allowed && currentState == Selected) {
        Deselect(true);
    } else if (allowed && currentState == NotSelected) {
        Select(true);
    }
    if (allowed) isDragging = false;
}

void SelectionManager::Select(bool interactWithCard) {
    if (isDragging) return;
    // A played card may have no data yet; its object's name is enough to look it up.
    if (currentLocation == location::Played && (!card || card->cardName.isEmpty())) InitializeCard(Object()->Name());
    if (interactWithCard) CreateCardSelection();
    SoundController::Play(Strings::sound_CardSelect, Mixers::ui());
    // From here on the card selected before sees another one in its place, and steps down in its
    // own OnFrame.
    currentlySelectedCard = this;
    currentState = Selected;
    if (!ReorderingHand()) MobileUIManager::SetSelectedCard(this, interactWithCard);
    // Allies stay where they are and keep their window open; selecting any other card closes that
    // window.
    if (currentLocation == location::Allies) return;
    Gameboard::Reference->showAlliesSelectionWindow = false;
    RaiseSelected();
}

void SelectionManager::RaiseSelected() {
    SceneObject& object = *Object();
    if (currentLocation == location::Hand && !IsInStrip()) {
        // Drawn out of the fan, but not over its neighbours, which must stay within reach.
        object.SetPosition(originalPos + kHandLift);
    } else if (currentLocation == location::Mayor && RespondingToPrompt()) {
        // Under a prompt the officer only moves, starting from where it is now. In free play it is
        // placed from its origin, turned face up and brought to the common card size.
        object.SetPosition(object.Position() + kOfficerPromptLift);
    } else if (currentLocation == location::Mayor && player->isMyTurn()) {
        object.SetPosition(originalPos + kOfficerLift);
        object.SetRotation(board::kFaceUp);
        object.SetLocalScale(Uniform(board::kCardScale));
    }
}

// Ends a selection or a return. During a drag the selection, callback and pose stay as they are,
// and only the CardUI overlays are told.
void SelectionManager::Deselect(bool returnToOrigin) {
    if (!isDragging) {
        // Taken out of the member before it runs, so it runs once and may itself store a new
        // callback.
        if (const auto callback = std::exchange(onReachedOrigin, {})) callback();
        DestroyCardSelection();
        // Only on the local player's turn is the selection given up and the panel's buttons
        // cleared.
        if (currentlySelectedCard == this && player->isMyTurn()) {
            currentlySelectedCard = nullptr;
            // The card stays on the side panel to be read, but its buttons would act on nothing.
            MobileUIManager::ClearSidePanelButtons();
        }
        currentState = NotSelected;

        if (currentLocation == location::City) Object()->SetPosition(originalPos);
        if (currentLocation == location::Played) Object()->SetRotation(board::kFaceUp);
        // The allies' window closes only if the selection has passed to a card outside it, not
        // when one ally follows another.
        if (currentLocation == location::Allies && currentlySelectedCard &&
            currentlySelectedCard->currentLocation != location::Allies) {
            Gameboard::Reference->showAlliesSelectionWindow = false;
        }
        // A card that ends its way on the stack has done its work: the particles play and the card
        // is destroyed.
        if (currentLocation == location::Stack) {
            Gameboard::Reference->alliesParticles->Play();
            DestroyCard();
        }
        // Cards on the prompt screen get their pose back whatever the caller asked for.
        if (returnToOrigin || currentLocation == location::PromptUI) RestorePose();
    }
    for (const auto& overlay : Object()->FindAll<CardUI>()) overlay->CardDeselect();
}

void SelectionManager::RestorePose() {
    // A card that is in no list, such as a villager under a villain, has no origin of its own.
    if (IsFixture(currentLocation) || IsInStrip() || currentLocation == location::Prompt ||
        (currentLocation == location::None && originalPos.isNull())) {
        return;
    }
    SceneObject& object = *Object();
    object.SetLocalPosition(originalPos);
    object.SetLocalScale(originalScale);
    // Cards on the prompt screen keep their present rotation; only position and scale are
    // restored.
    if (currentLocation == location::PromptUI) return;
    object.SetLocalRotation(originalRotation);
    // Replaces the rotation set just above, so a played card ends askew and not at its stored
    // rotation.
    if (currentLocation == location::Played) object.SetRotation(kPlayedAskew);
}

void SelectionManager::ForceDeselect() {
    // Goes through ReturnToOrigin, so a card outside the strip is deselected only when it gets
    // home, some frames later.
    if (currentlySelectedCard) currentlySelectedCard->ReturnToOrigin();
}

void SelectionManager::ReturnToOrigin(QVector3D newOrigin) {
    originalPos = newOrigin;
    ReturnToOrigin();
}

void SelectionManager::ReturnToOrigin(std::function<void()> reachedOrigin) {
    // Replaces a callback that is still waiting. If the return below ends early, this one stays
    // stored until the next Deselect outside a drag.
    onReachedOrigin = std::move(reachedOrigin);
    ReturnToOrigin();
}

// Only starts the return: it sets the state, and OnFrame then calls MoveBack until the card has
// arrived and Deselect closes the matter.
void SelectionManager::ReturnToOrigin() {
    // A card with a running CardAttack is left to that animation.
    if (Find<CardAttack>()) return;
    // In the tutorial a card that is already at home keeps its state, and is not sent through a
    // return and a deselection.
    if (gameState->isTutorialGame && Distance(Object()->LocalPosition(), originalPos) < kArrivalDistance) return;
    if (currentlyPlayedCard == Object()) currentlyPlayedCard = nullptr;
    // It may have joined a list since it was made, and a card that is nowhere does not move.
    if (currentLocation == location::None) currentLocation = Gameboard::Reference->GetLocationEnum(Object());
    // Must come before the villagers are taken back, since the index tells which city space they
    // belong to.
    SetIndex();
    currentState = cardSelectionStates::ReturnToOrigin;

    if (IsInStrip()) {
        // There is no way to travel in the strip, so the card is deselected at once and its pose
        // left to the panel.
        Deselect(false);
    } else if (currentLocation == location::Hand) {
        // Set in one go, because MoveBack changes only the position and rotation of a hand card.
        Object()->SetLocalScale(originalScale);
    }
    if (currentLocation == location::Played) SoundController::Play(Strings::sound_CardPlace, Mixers::cardMovement());
    if (currentLocation == location::City) villagers::TakeBack(bystanders, currentIndex);
}

// One step of the way home. Hand cards move in world coordinates and the others in local ones,
// which is why arrival is tested both ways below.
void SelectionManager::MoveBack() {
    // Waits, still in the returning state, until the tilt is over.
    if (Find<TiltForBystander>()) return;
    if (IsFixture(currentLocation) || currentLocation == location::PromptUI || IsInStrip()) return Deselect(false);

    SceneObject& object = *Object();
    const AnimationManager& speeds = *AnimationManager::Reference;
    // The distance for this frame: at 0.02 seconds and a cardLerpSpeed of 1 it is 0.02 * 25 = 0.5
    // units.
    const float step = Clock::FrameTime() * kUnitsPerSecond * speeds.cardLerpSpeed;
    switch (currentLocation) {
        case location::Prompt:
        case location::DisplayOnly:
        case location::All:
        // Cards of these four places are not moved, but still pass the arrival tests below.
        case location::None: break;
        case location::Hand:
            // Turns at its own rate, in degrees: 0.02 seconds at an animationSpeed of 1 give 1.4.
            object.SetRotation(TurnToward(object.Rotation(), originalRotation,
                                          Clock::FrameTime() * kHandDegreesPerSecond * speeds.animationSpeed));
            object.SetPosition(MoveToward(object.Position(), originalPos, step));
            break;
        default:
            object.SetLocalPosition(MoveToward(object.LocalPosition(), originalPos, step));
            // A played card changes size three times as fast as it travels, so a step of 0.5
            // scales by up to 1.5.
            object.SetLocalScale(
                MoveToward(object.LocalScale(), originalScale, currentLocation == location::Played ? 3 * step : step));
            object.SetLocalRotation(TurnToward(object.LocalRotation(), originalRotation, step));
    }

    // The mastermind is left out, so its arrival is judged in world coordinates alone.
    const bool isHomeLocally =
        currentLocation != location::Mastermind && Distance(object.LocalPosition(), originalPos) < kArrivalDistance;
    if (isHomeLocally) object.SetLocalPosition(originalPos);
    // The origin of these is a place in their cell or pile.
    const bool countsLocally =
        currentLocation == location::Allies || currentLocation == location::Prompt || IsPile(currentLocation);
    // These end here, because comparing a local origin with a world position might never succeed.
    if (isHomeLocally && countsLocally) return Deselect(true);
    if (Distance(object.Position(), originalPos) >= kArrivalDistance) return;
    object.SetPosition(originalPos);
    // Arrival is judged by position only; Deselect puts whatever is left of scale and rotation
    // right through RestorePose.
    Deselect(true);
}

// Hands the card over to an animation. It drops the frame and the selection, and sets a state that
// OnFrame does not act on, so nothing pulls the card home meanwhile. A dragged card is left as it
// is.
void SelectionManager::Animation() {
    if (isDragging) return;
    DestroyCardSelection();
    if (currentlySelectedCard == this) {
        currentlySelectedCard = nullptr;
        MobileUIManager::DeselectCard();
    }
    currentState = cardSelectionStates::Animation;
}

// Shows a held card larger or on the side panel, depending on its place. It does not set
// currentState; that is up to the caller.
void SelectionManager::SetZoom() {
    SceneObject& object = *Object();
    const bool responding = RespondingToPrompt();
    switch (currentLocation) {
        case location::City:
        case location::HQ:
            // In free play the side panel shows these cards. Under a prompt they grow where they
            // stand, and shift along z by -2 in the city or -0.75 in the HQ.
            if (!responding) {
                MobileUIManager::SetSelectedCard(this, true);
                break;
            }
            object.SetLocalScale(Uniform(2.2f));
            object.SetLocalPosition(originalPos + QVector3D(0, 0.5f, currentLocation == location::City ? -2 : -0.75f));
            break;
        case location::Discard:
        case location::KO:
        case location::Victory:
            if (!responding) DestroyCardSelection();
            object.SetLocalScale(Uniform(0.8f));
            object.SetLocalRotation(Euler(90, 180, 0));
            // Offset from the origin and not from the present position, so repeated calls do not
            // push the card further.
            object.SetLocalPosition(originalPos - QVector3D(0, 0, 0.5f));
            break;
        case location::Mayor:
            object.SetPosition({9.45f, 1.1f, 0.72f});
            object.SetRotation(board::kFaceUp);
            object.SetLocalScale(Uniform(board::kCardScale));
            break;
        // A hand card is turned face up first and then goes on the side panel as the mastermind
        // does.
        case location::Hand: object.SetRotation(board::kFaceUp); [[fallthrough]];
        case location::Mastermind: MobileUIManager::SetSelectedCard(this, true); break;
        case location::Played:
        case location::Scheme:
        case location::PromptUI:
            // Only a played card keeps its frame, and only while a prompt is being answered, for
            // its button is what confirms the choice.
            if (!responding || currentLocation != location::Played) DestroyCardSelection();
            MobileUIManager::SetSelectedCard(this, true);
            break;
        default: break;
    }
    for (const auto& overlay : object.FindAll<CardUI>()) overlay->CardHeld();
}

void SelectionManager::CreateCardSelection() {
    if (!ReorderingHand()) MobileUIManager::SetSelectedCard(this, true);
    if (!cardSelection) return AddCardSelection();
    // Moves the existing frame to this card. If it is on this card already, Initialize takes it
    // off instead.
    cardSelection->Find<CardSelection>()->Initialize(Object(), "selection");
}

void SelectionManager::AddCardSelection() {
    cardSelection = Spawn("Prefabs/CardSelectionButton", Object());
    cardSelection->Find<CardSelection>()->Initialize(Object(), "selection");
}

// Destroys the frame only if it sits on this card, so a card that is disabled or deselected late
// does not take the frame from the one selected after it.
void SelectionManager::DestroyCardSelection() {
    const auto panel = cardSelection ? cardSelection->Find<CardSelection>() : nullptr;
    // Forgotten at once: the next card to be selected in this frame must not be given a doomed panel.
    if (panel && panel->card == Object()) std::exchange(cardSelection, {})->Destroy();
}
