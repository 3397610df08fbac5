#pragma once

#include "engine/core/Component.h"
#include "foundation/events/AnimationEvent.h"

class ClipPlayer;
class GameState;
class Player;
class SelectionManager;

/// Hangs its card in a rig, lets the rig's clip move it, and lets go when the clip stops. Add a subclass to a card and
/// call its `Initialize`; nothing else should move the card until `Finished`.
class CardAnimation : public Component, public IAnimationEventReceiver {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<GameState> gState;
    Ref<Player> player;
    /// The rig. It is made from "Prefabs/<animationName>" unless one is handed in.
    Ref<SceneObject> cardAnimation;
    /// The rig's player, while the end of its clip is awaited.
    Ref<ClipPlayer> anim;
    /// Names the rig and its clips; by default the name of the class.
    SETTING(QString, animationName);

    Q_INVOKABLE virtual void Initialize();
    virtual void Initialize(const QString& animnName, SceneObject* obj);

    /// These play the clip `animationName`, with "_" and the index or text appended where one is given.
    void Animate();
    void Animate(int index);
    void Animate(const QString& appendedAnimationName);
    void Animate(QVector3D spawnpos);
    Routine Animate(int index, float waittime);

    /// What the card hangs from in the rig.
    Ref<SceneObject> GetParent() const;
    /// Gives the rig's card backs the sleeve of the player on turn.
    void SetCardBack();

    void AnimationEvent() override {}
    void AnimationEvent(int /*i*/) override {}

    /// Ends the animation, early too, even before its clip has begun. Only the first call counts.
    void Finished();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    /// What `Finished` does; by default `Release`.
    virtual void OnFinished() { Release(); }
    /// Takes the card out of the rig where it stands, destroys the rig and removes this component.
    void Release();
    void DetachCard();
    void DestroyRig();
    /// Makes the rig, unless there is one, and hangs the card in it.
    void HangInRig(QVector3D rigPosition);
    /// Plays a clip of the rig at the player's speed.
    Ref<ClipPlayer> PlayClip(const QString& clip);

    Ref<SelectionManager> Selection() const;
    static void PlayEffectSound(const QString& name);
    static void PlayMovementSound(const QString& name);
    static void ShakeView();

private:
    void Start(const QString& clip, QVector3D rigPosition);

    bool finished_ = false;
};
