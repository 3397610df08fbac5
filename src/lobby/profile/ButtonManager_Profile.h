#pragma once

#include "engine/core/Component.h"

class Button;

/// Binds the buttons of the profile screen.
class ButtonManager_Profile : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Profile> Reference;

    LINK(Button, energyButton);
    LINK(Button, settingsButton);
    LINK(Button, collectionButton);
    LINK(Button, prestigeUpButton);
    LINK(Button, xpLeaderBoardButton);
    LINK(Button, campaignLeaderBoardButton);
    LINK(Button, raidLeaderBoardButton);

    void ShowEnergyModal();
    void OpenSettingsMenu();
    void OpenCollectionsMenu();
    void PrestigeUp();
    void ShowXpLeaderboard();
    void ShowCampaignLeaderboard();
    /// Opens the raids once their status has come, if there is a raid.
    void ShowRaidLeaderboard();
    /// Once the status has come: the raids open only while a raid runs or has just ended.
    void OpenRaidMenu();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
