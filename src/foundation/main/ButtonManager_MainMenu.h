/*
 * Declares the component that the scene fills with the main menu's buttons and that turns their
 * clicks into calls on other objects. The links have to be in place by OnStarted, which attaches
 * the handlers and uses the buttons without testing them. The handlers take no arguments, so that
 * they fit the binding list.
 */
#pragma once

#include "engine/core/Component.h"

class Button;

/// Binds the buttons of the main menu and of the profile bar.
class ButtonManager_MainMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_MainMenu> Reference;

    LINK(Button, profileButton);
    LINK(Button, settingsButton);
    LINK(Button, energyButton);
    LINK(Button, newsButton);
    LINK(Button, shopButton);
    LINK(Button, chestInventoryButton);
    LINK(Button, silverShopButton);
    LINK(Button, libraryButton);
    LINK(Button, playButton);
    LINK(Button, collectionsButton);
    LINK(Button, shareButton);
    LINK(Button, spectatorButton);
    LINK(Button, friendsButton);
    LINK(Button, dailyQuestsButton);
    LINK(Button, globalChatButton);
    LINK(Button, closeTabWindowButtonQuests);
    LINK(Button, closeTabWindowButtonChat);
    LINK(Button, viewExpansionsButton);

    void OpenProfile();
    void OpenSettings();
    void OpenEnergyModal();
    void OpenNewsModal();
    void OpenShop();
    void OpenChestInventory();
    void OpenSilverShop();
    void OpenPlayMenu();
    void DisplayDailyQuests();
    void OpenCollectionsMenu();
    void DisplayShare();
    void OpenSpectatorMenu();
    void ToggleGlobalChatWindow();
    void CloseTabWindow();
    void OpenFriends();
    void GoToExpansions();

protected:
    // The assignment is unconditional, so a second instance would take over Reference from the
    // first.
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
