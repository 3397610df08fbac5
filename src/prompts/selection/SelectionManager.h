#pragma once

#include "board/model/Location.h"
#include "engine/core/Component.h"

class GameState;
class MoveToPosition;
class Player;
struct CardDB;

enum class cardSelectionStates {
    NotSelected,
    Selected,
    HeldZoom,
    ZoomedIn,
    ReturnToOrigin,
    Played,
    /// A card animation has taken the card over.
    Animation,
    /// A city villain whose attack has been requested.
    Waiting,
    /// Lifted out of the hand strip.
    PlayerMoving
};

/// Turns the gestures on its card into selecting, playing and picking it, and keeps the pose that the card returns to.
/// CardGestures.qml binds the gestures; SelectionManagerPlay.cpp has those that act on the card.
class SelectionManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hovered MEMBER hovered_ NOTIFY hoveredChanged)
public:
    /// The one panel that marks the selected card.
    static inline Ref<SceneObject> cardSelection;
    static inline Ref<SelectionManager> currentlySelectedCard;
    /// The card whose play is under way; no other can be played meanwhile.
    static inline Ref<SceneObject> currentlyPlayedCard;
    /// Where cards may be selected.
    static inline List<location> selectionMask;
    static inline bool touchedCard = false;

    Ref<GameState> gameState;
    Ref<Player> player;
    cardSelectionStates currentState = cardSelectionStates::NotSelected;
    location currentLocation = location::None;
    int currentIndex = -1;
    QVector3D originalPos, originalScale{1, 1, 1};
    QQuaternion originalRotation;
    /// The pointer has strayed from where it pressed the card, so its release is no click.
    bool isDragging = false;
    /// Seconds between two turns of the per-frame logic.
    SETTING(float, framesPerSecond) = 0;
    int playedId = 0;
    /// Runs once, at the next deselection.
    std::function<void()> onReachedOrigin;
    /// The villager cards that are fanned out under this villain.
    List<Ref<MoveToPosition>> bystanders;
    /// Of the mastermind.
    int remainingTactics = 4;
    List<int> comboCard;
    QString comboType;
    CardDB* card = nullptr;

    // While the card is lifted out of the hand strip.
    Ref<SceneObject> cellParent;
    int moveIndex = -1;
    bool reorderCheck = false;
    bool reorderWasForcedToClose = false;

    static void SetAll() { selectionMask = {location::All}; }
    static void SetNone() { selectionMask = {location::None}; }
    static void AddMaskLocation(location place) { selectionMask.push_back(place); }
    static void RemoveMaskLocation(location place) { selectionMask.Remove(place); }
    static void ForceDeselect();
    /// Also refreshes the card's location and index.
    static bool CanInteractWithThisCard(SceneObject* object);

    /// A question of the server is on show.
    bool RespondingToPrompt() const;
    bool ReorderingHand() const;
    bool ThereAreAnyPromptsActive() const;
    bool AnotherCardIsSelected() const { return currentlySelectedCard && currentlySelectedCard != this; }

    /// Stores the origin, and with `setTransform` puts the card there.
    void Initialize(QVector3D position, QVector3D scale, const QQuaternion& rotation, bool setTransform);
    void InitializeCard(const QString& name);
    void SetIndex();

    Q_INVOKABLE void _aSingleClick();
    Q_INVOKABLE void _aDoubleClick();
    Q_INVOKABLE void _aHold();
    Q_INVOKABLE void _aSwipeDown();
    Q_INVOKABLE void _aSwipeUp();
    void buttonPressed();
    void confirmButtonPressed();

    void SelectToggle();
    void Select(bool interactWithCard);
    void Deselect(bool returnToOrigin);
    /// Enlarges the card where it lies, or shows it on the side panel.
    Q_INVOKABLE void SetZoom();
    void CreateCardSelection();
    /// Makes a panel even if there is one.
    void AddCardSelection();
    void DestroyCardSelection();

    void ReturnToOrigin();
    void ReturnToOrigin(QVector3D newOrigin);
    void ReturnToOrigin(std::function<void()> reachedOrigin);
    /// The play was refused.
    void NotPlayed() { ReturnToOrigin(); }
    void NotPlayedOutOfSync();
    /// An animation takes the card over.
    void Animation();
    void DestroyCard() { Object()->Destroy(); }

    /// Begins the play. A hand card and the officer are animated first, and their animation calls PlayCard.
    void PlayCardAnimation();
    /// Sends the request.
    void PlayCard();
    /// In a tutorial match: whether the step lets this card be used.
    bool TutorialAllows() const;
    /// Lifts the card out of the hand strip, until the pointer is released or EndLift is called.
    void PlayerMoveCard();
    void EndLift();

    void FanBystanders();
    void BystandersEscapeWithVillain();
    void BystanderPoints();
    void RecruitParticles();

signals:
    void hoveredChanged();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerEntered() override { SetHovered(true); }
    void OnPointerExited() override { SetHovered(false); }

private:
    void FindMatch();
    void SetHovered(bool hovered);
    bool IsAnimated() const;
    /// It sits in a cell of the hand strip or the played strip, where its origin does not apply.
    bool IsInStrip() const;
    void LogInput(const char* gesture) const;
    void RaiseSelected();
    void RestorePose();
    void MoveBack();

    bool IsForSaleOrInCity() const;
    bool MayPlayFromHand() const;
    bool AcceptsSwipe();
    void PlayFromHand();
    void RecruitOfficer();
    void RequestFromHQ();
    void PlayInTutorial();
    void FollowPointerAlongStrip();
    void DropIntoStrip();

    QVector2D initialMousePos;
    float dragThreshold = 20;
    float timer = 0;
    bool hovered_ = false;
};
