#pragma once

#include "engine/core/Component.h"

class Button;
class InputField;

/// The buttons of the play menu. A tap on a mode's card selects it, and a double tap starts it.
class ButtonManager_Play : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Play> Reference;

    LINK(Button, campaignButton);
    LINK(Button, gauntletButton);
    LINK(Button, coopButton);
    LINK(Button, vsFriendsButton);
    LINK(Button, trainingButton);
    LINK(Button, raidsButton);
    LINK(Button, campaignPlayButton);
    LINK(Button, gauntletPlayButton);
    LINK(Button, needEnergyButton);
    LINK(Button, energyBarButton);
    LINK(Button, rewardsContentButton);
    LINK(Button, coopPlayButton);
    LINK(Button, vsFriendsSetupButton);
    LINK(Button, trainingSetupButton);
    LINK(Button, viewExpansionsButton);
    LINK(Button, tournamentButton);
    LINK(InputField, tournamentInputField);

    Q_INVOKABLE void OpenState(const QString& state);
    Q_INVOKABLE void OpenMenuState(const QString& state);
    Q_INVOKABLE void OpenCampaign();
    Q_INVOKABLE void OpenEnergyModal();
    Q_INVOKABLE void GoToExpansions();
    Q_INVOKABLE void ViewChestContents();
    Q_INVOKABLE void CheckEnergy();
    Q_INVOKABLE void StartGauntlet();
    Q_INVOKABLE void StartCoop();
    Q_INVOKABLE void OpenMatchOptions(bool solo);
    /// Starts a solo match with the choices as they stand.
    Q_INVOKABLE void SkipSetupVSFriends();
    /// The raids card acts only on "live" and "claim".
    Q_INVOKABLE void SetRaidButton(const QString& state);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
    void OnEnabled() override;

private:
    void WireMode(Button& card, const QString& state, Button& playButton, const std::function<void()>& start);
};
