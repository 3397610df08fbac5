#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class ClipPlayer;

/// Swings its card about a corner to let a villager slide under it. It starts by itself and removes itself.
class TiltForBystander : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<SceneObject> tiltForBystander;
    Ref<ClipPlayer> anim;
    /// The rig's pivot.
    Ref<SceneObject> parent;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

/// Carries its card, face down, through the clip of the scene's "AmbushPlacement".
class AmbushCardPlacement : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<SceneObject> ambushPlacement;
    Ref<ClipPlayer> anim;
    Sprite cardBackTexture;

    void Initialize(const Sprite& cardBack);

protected:
    void OnFrame() override;
};
