#pragma once

#include "engine/core/Component.h"

class Picture;
class Player;

/// Steers its card to a remembered pose, at speeds fixed when the component is created.
class CardMovement : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QVector3D, originalPos);
    SETTING(QQuaternion, originalRot);
    SETTING(QVector3D, originalScale) = {1, 1, 1};
    float movementSpeed = 0, rotationSpeed = 0, scaleSpeed = 0;
    bool mouseDown = false, isAtOriginalPosition = false;
    /// A new target is set and not yet reached.
    bool newPos = false;
    SETTING(bool, disableMove) = false;

    virtual void SetNewPosition(QVector3D position);
    virtual void ReachedOriginalPosition() { newPos = false; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPointerPressed() override { mouseDown = true; }
    void OnPointerReleased() override { mouseDown = false; }
};

/// Enlarges its card while it is pressed, or answers the prompt on show with it.
class CardZoom : public CardMovement {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The card lies on the discard pile.
    SETTING(bool, discardpile) = false;
    Ref<Player> player;
    QString soundName;
    /// The press has answered a prompt, so the release must not.
    bool sentForPrompt = false;

    void PlaySound(const QString& /*name*/) { soundName.clear(); }
    void ReachedOriginalPosition() override;
    /// Where the enlarged card stands, within the visible area.
    QVector3D ZoomedPosition() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override;
};

/// A border whose colour pulses.
class CardOutline : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QColor, baseColor) = Qt::white;
    QVector3D offsetColor;
    Ref<Picture> rend;
    float timer = 0;
    SETTING(float, reverseTime) = 0.25f;
    bool countDown = false;
    SETTING(float, colorOffset) = 0.55f;

    /// Puts the border just under `parent`.
    void Initialize(SceneObject* parent, const QColor& color, float reversetime, float borderScale);

protected:
    void OnStarted() override;
    void OnFixedStep() override;
};
