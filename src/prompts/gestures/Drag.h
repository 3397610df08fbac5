#pragma once

#include "engine/core/Component.h"

class MoveToPosition;
class Player;

/// A second set of gestures that a card can carry beside its SelectionManager: holding it enlarges it, and a quick
/// stroke or a double click winds up its play. The wind-up ends in SelectionManager::PlayCard, which sends the request.
class Drag : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    Ref<Player> player;
    QVector3D originalPos, originalScale;
    QQuaternion originalRot;
    QVector3D lookAtPos{0, 1, 0}, lookAtScale{2.5f, 2.5f, 2.5f};
    /// The release will play the card.
    bool canPlayCard = false;
    bool returnToOrigin = false, lookAt = false, mouseDown = false;
    /// Pixels in one frame.
    float swipeThreshold = 7;
    QVector2D lastMousePos;
    float lookAtTimer = 0;

    virtual bool CanInteract() const;
    /// The question on show takes its answer from where this card lies.
    virtual bool CanSelectForPrompt() const;
    virtual void LookAt();
    virtual void MouseUp();
    /// Sends the request at once.
    virtual void PlayCard() {}
    virtual void CanPlayCard(bool can) { canPlayCard = can; }
    virtual void ReturnToOrigin();
    void ReturnToOrigin(QVector3D newOrigin);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { CanPlayCard(false); }
    void OnPointerPressed() override;

    /// Starts the animation that ends in the request.
    virtual void WindUp() {}
    /// Marks the card for play while the pointer moves fast enough; `direction` is 1 for up and -1 for down.
    void FollowStroke(int direction, bool playable);
    /// False while the match is busy, also with a play that the same gesture began through the SelectionManager.
    bool MayPlay() const;
    static bool IsPromptScreenOpen();

private:
    void MoveBack();

    double doubleClickStart = -1;
};

class DragVillain : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its city space.
    int index = 0;
    List<Ref<MoveToPosition>> bystanders;

    void PlayCard() override;
    void ReturnToOrigin() override;
    void FanBystanders();
    void BystandersEscapeWithVillain();
    void BystanderPoints();

protected:
    void OnStarted() override { lookAtPos = {originalPos.x(), 1, 3.6f}; }
    void WindUp() override;
};

class DragMasterMind : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    List<Ref<MoveToPosition>> bystanders;

    void PlayCard() override;
    void ReturnToOrigin() override;
    void BystanderPoints();

protected:
    void OnStarted() override { lookAtPos = {-7.65f, 1, 2.54f}; }
    void OnDisabled() override {}
    void WindUp() override;
};

class DragHero : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its HQ slot.
    int index = 0;

    void PlayCard() override;
    void RecruitCard();

protected:
    void OnEnabled() override;
    void OnStarted() override { lookAtPos = {originalPos.x(), 1, originalPos.z()}; }
    void WindUp() override;
};

class DragOfficer : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    void PlayCard() override;

protected:
    void OnStarted() override;
    void WindUp() override;
};

/// The scheme can only be looked at.
class DragScheme : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    void CanPlayCard(bool /*can*/) override {}

protected:
    void OnStarted() override { lookAtPos = {-7.65f, 1, -1.5f}; }
};
