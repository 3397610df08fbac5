#pragma once

#include "engine/core/Component.h"

class Picture;

/// The effect in which a hand closes on the attacked card and the card burns away.
class AttackEffect120003 : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Picture, handImage);
    /// The resource paths of the hand's frames, from open to closed.
    SETTINGS(QString, sprites);
    /// What the card hangs from.
    LINK(SceneObject, cardParent);
    /// Seconds a frame.
    SETTING(float, threshold) = 0.1f;

    int currentIndex = 0;
    float timer = 0, dissolveTimer = 0;
    bool animate = false, animateReverse = false, dissolve = false;
    Ref<Picture> dissolveCard;

    Q_INVOKABLE void AnimateHand() { animate = true; }
    Q_INVOKABLE void AnimateHandReverse() { animateReverse = true; }

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool NextFrameIsDue(float elapsed);
    void StartDissolve();

    /// What lay on the card and was hidden for the burning.
    List<Ref<SceneObject>> hidden_;
};
