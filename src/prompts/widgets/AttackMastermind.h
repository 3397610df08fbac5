#pragma once

#include "engine/core/Component.h"

/// Fans out the mastermind's tactics, face down, for the player to pick one.
class AttackMastermind : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    bool cardChosen = false;

    void Init();
    void ChooseTactic(Ref<SceneObject> obj);
    void DestroyAttackMastermind();
};
