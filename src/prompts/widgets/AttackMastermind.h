#pragma once

#include "engine/core/Component.h"

/// Fans out the mastermind's tactics, face down, for the player to pick one.
class AttackMastermind : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    List<Ref<SceneObject>> cards;
    /// Only the first pick counts.
    bool cardChosen = false;
    float handSpacing = 1;

    void Init();
    Routine ShowTactics(int count);
    void ChooseTactic(Ref<SceneObject> obj);
    void ClearTacticCards();
    void DestroyAttackMastermind();
    /// Removes the fan, if the mastermind has one.
    static void TakeOffMastermind();

private:
    void DealTactic(QVector3D target);
};
