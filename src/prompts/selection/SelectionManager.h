#pragma once

#include "board/model/Location.h"
#include "engine/core/Component.h"

class MoveToPosition;
struct CardDB;

enum class cardSelectionStates {
    NotSelected,
    Selected,
    HeldZoom,
    ZoomedIn,
    ReturnToOrigin,
    Played,
    Animation,
    Waiting,
    PlayerMoving
};

/// Turns the gestures on its card into selecting, playing and picking it, and keeps the pose that the card returns to.
class SelectionManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectionManager> currentlySelectedCard;
    /// The card whose play is under way.
    static inline Ref<SceneObject> currentlyPlayedCard;
    /// Where cards may be selected.
    static inline List<location> selectionMask;

    cardSelectionStates currentState = cardSelectionStates::NotSelected;
    location currentLocation = location::None;
    int currentIndex = -1;
    QVector3D originalPos, originalScale{1, 1, 1};
    QQuaternion originalRotation;
    int playedId = 0;
    /// Of the mastermind.
    int remainingTactics = 4;
    List<int> comboCard;
    QString comboType;
    CardDB* card = nullptr;
    List<Ref<MoveToPosition>> bystanders;
    bool reorderWasForcedToClose = false;

    static void SetAll();

    /// Stores the origin, and with `setTransform` puts the card there.
    void Initialize(QVector3D position, QVector3D scale, const QQuaternion& rotation, bool setTransform);
    void InitializeCard(const QString& name);
    void SetIndex();
    void Select(bool interactWithCard);
    void Deselect(bool returnToOrigin);
    void ReturnToOrigin();
    void ReturnToOrigin(QVector3D newOrigin);
    /// The play was refused.
    void NotPlayed();
    void PlayCardAnimation();
    void PlayCard();
    /// An animation takes the card over.
    void Animation();
    bool RespondingToPrompt() const;
    void FanBystanders();
    void BystandersEscapeWithVillain();
    void RecruitParticles();
};
