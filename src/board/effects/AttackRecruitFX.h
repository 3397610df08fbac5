#pragma once

#include "board/motion/CardAnimation.h"

/// Plays a player's attack or recruit effect over a card. Its clip outlasts the step that starts it, whose end calls
/// `Finished`.
class AttackRecruitFX : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The rigs started during the prompt on show.
    static inline List<Ref<SceneObject>> destroyObjects;

    /// `animnName` is the effect's item id; an unknown one shows nothing. `obj` is the target, by default this card.
    void Initialize(const QString& animnName, SceneObject* obj) override;
    void AnimationEvent(int i) override;
    /// Puts the rig over the card's slot, and takes a card that is leaving the board out of play.
    void SetOrientation();
    static void DestroyObjects();

private:
    struct Effect;
    static const Effect* EffectFor(const QString& id, bool onMastermind);
    Ref<SceneObject> Slot() const;

    const Effect* effect_ = nullptr;
};
