#pragma once

#include "engine/core/Component.h"

/// The in-match cheats of a debug build: a panel of buttons, shown and hidden by letting go of both mouse buttons in
/// the same frame, and Shift with a letter. It also gives the cards of the HQ and the city their right-click menu.
class DebugOptions : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<DebugOptions> DO;

    /// The panel of buttons.
    LINK(SceneObject, debugMenu);

    Q_INVOKABLE void ForceWinGame();
    Q_INVOKABLE void ForceLoseGame();
    Q_INVOKABLE void ForceTieGame();
    Q_INVOKABLE void Derp();
    Q_INVOKABLE void ForceSchemeTwist();
    Q_INVOKABLE void ForceBystander();
    Q_INVOKABLE void ForceMasterStrike();
    Q_INVOKABLE void ForceAttackPoints();
    Q_INVOKABLE void ForceRecruitPoints();
    Q_INVOKABLE void ForceVictoryPoints();
    Q_INVOKABLE void ForceDrawVillain();
    Q_INVOKABLE void ForceAmbush();

    /// The cheat keys; they act only while Shift is held, and never while keys go into a text field.
    static void CheckInput();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SendAndHide(const QString& text);

    static void AttachRightClicks();
};
