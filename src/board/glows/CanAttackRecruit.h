#pragma once

#include "engine/core/Component.h"

/// What the server says the local player can attack and recruit, and the glows that mark those cards. The glows hide
/// while prompts are queued.
class CanAttackRecruit : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CanAttackRecruit> Reference;

    LINK(SceneObject, mayorGlow);
    /// For when attack and recruit have changed places.
    LINK(SceneObject, mayorGlowRed);

    /// The city spaces, then the mastermind.
    List<bool> canAttack = List<bool>(6);
    /// The HQ slots, then the first three ally piles.
    List<bool> canRecruit = List<bool>(8);
    List<bool> canAttackHQ = List<bool>(5);
    /// The glow of each flag, where it has one.
    List<Ref<SceneObject>> canAttackList = List<Ref<SceneObject>>(6);
    List<Ref<SceneObject>> canRecruitList = List<Ref<SceneObject>>(8);
    List<Ref<SceneObject>> canAttackHQList = List<Ref<SceneObject>>(5);

    /// A flag that is missing counts as false.
    void SetCanAttackRecruit(const List<bool>& attack, const List<bool>& recruit, const List<bool>& attackHQ);
    /// Removes the glows; the flags stay.
    void ClearCanAttackRecruit();
    void CanAttackRecruitDisplay(bool show);

    bool CanAttack() const { return canAttack.Contains(true); }
    bool CanRecruit() const { return canRecruit.Contains(true); }
    // These also renew the card's glow, which it has missed if it was moving when the flags came.
    bool CanAttack(SceneObject* card);
    bool CanRecruit(SceneObject* card);

    /// `type` is "attack" or "recruit".
    Ref<SceneObject> SpawnGlow(SceneObject* card, const QString& type);

protected:
    void OnCreated() override { Reference = this; }

private:
    void Light(Ref<SceneObject>& glow, SceneObject* card, const QString& type);
    void ShowOfficerGlow(bool show);
};

/// Marks the played cards whose focus the local player can pay for.
class CanFocus : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CanFocus> CF;

    List<Ref<SceneObject>> focusList;

    void SetCanFocus(int recruit);
    Ref<SceneObject> SpawnGlow(SceneObject* card);

protected:
    void OnCreated() override { CF = this; }
};
