#pragma once

#include "engine/core/Component.h"

class EnergyBar;
class Label;
class States;

/// What the play menu shows for the selected mode.
class UpdateUI_Play : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Play> Reference;

    LINK(States, playStates);
    /// "Play", "NeedEnergy" and "PlayWithoutEnergy".
    LINK(States, gauntletButtonStates);
    /// Shows what a gauntlet match would spend.
    OPTIONAL_LINK(EnergyBar, gauntletEnergyBar);
    LINK(Label, titleText);
    LINK(Label, descriptionText);
    LINK(SceneObject, selection);
    LINK(SceneObject, campaignParent);
    LINK(SceneObject, gauntletParent);
    LINK(SceneObject, coopParent);
    LINK(SceneObject, vsFriendsParent);
    LINK(SceneObject, trainingParent);
    LINK(SceneObject, raidsParent);

    Q_INVOKABLE void OpenState(const QString& state);
    Q_INVOKABLE void ReopenCurrentState();
    Q_INVOKABLE void EnergyCheck();

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override { ReopenCurrentState(); }

private:
    void SetSelection(SceneObject* parent);
};
