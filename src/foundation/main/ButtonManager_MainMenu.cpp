/*
 * Sends each press of a main menu button on to the object that does the work. OnStarted ties the
 * linked buttons to their handlers, and the handlers keep no state of their own: they reach Menu,
 * UpdateUI_Main, QuestManager and the others through a static Reference, so those objects must
 * exist before a button is pressed. Pages go through OpenMenu, modals through OpenModal, and the
 * quest and chat tabs through UpdateUI_Main's OpenTabWindowState.
 */
#include "foundation/main/ButtonManager_MainMenu.h"

#include "campaign/rewards/QuestManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/widgets/Button.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/settings/Settings.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/ButtonBinding.h"
#include "foundation/shell/Menu.h"
#include "lobby/friends/Friends.h"

using namespace Strings;

void ButtonManager_MainMenu::OnStarted() {
    using Self = ButtonManager_MainMenu;
    // A new button needs its link in the header and a pair here. Two close buttons share
    // CloseTabWindow, since closing does not depend on which tab is open.
    BindWithClickSound(this, {{profileButton, &Self::OpenProfile},
                              {settingsButton, &Self::OpenSettings},
                              {energyButton, &Self::OpenEnergyModal},
                              {newsButton, &Self::OpenNewsModal},
                              {shopButton, &Self::OpenShop},
                              {chestInventoryButton, &Self::OpenChestInventory},
                              {silverShopButton, &Self::OpenSilverShop},
                              {playButton, &Self::OpenPlayMenu},
                              {dailyQuestsButton, &Self::DisplayDailyQuests},
                              {collectionsButton, &Self::OpenCollectionsMenu},
                              {shareButton, &Self::DisplayShare},
                              {spectatorButton, &Self::OpenSpectatorMenu},
                              {globalChatButton, &Self::ToggleGlobalChatWindow},
                              {closeTabWindowButtonQuests, &Self::CloseTabWindow},
                              {closeTabWindowButtonChat, &Self::CloseTabWindow},
                              {friendsButton, &Self::OpenFriends},
                              {viewExpansionsButton, &Self::GoToExpansions}});
    // Bound directly with a lambda, so this button has no named handler and is not part of the
    // list above.
    libraryButton->onClick.AddListener(this, [] { Menu::Reference->OpenMenu(menu_Library); });
}

void ButtonManager_MainMenu::OpenProfile() {
    Menu::Reference->OpenMenu(menu_Profile);
}

void ButtonManager_MainMenu::OpenSettings() {
    Menu::Reference->OpenMenu(menu_Settings);
}

void ButtonManager_MainMenu::OpenShop() {
    Menu::Reference->OpenMenu(menu_Shop);
}

void ButtonManager_MainMenu::OpenChestInventory() {
    Menu::Reference->OpenMenu(menu_ChestInventory);
}

void ButtonManager_MainMenu::OpenSilverShop() {
    Menu::Reference->OpenMenu(menu_SilverShop);
    // Runs on every press, after the page has been opened, and not just the first time.
    UpdateUI_SilverShop::Reference->InitializeState(true);
}

void ButtonManager_MainMenu::OpenPlayMenu() {
    Menu::Reference->OpenMenu(menu_Play);
}

void ButtonManager_MainMenu::OpenCollectionsMenu() {
    Menu::Reference->OpenMenu(menu_Collection);
}

void ButtonManager_MainMenu::OpenSpectatorMenu() {
    Menu::Reference->OpenMenu(menu_Spectator);
}

void ButtonManager_MainMenu::OpenFriends() {
    Menu::Reference->OpenMenu(menu_AddFriends);
    // Friends and requests are both asked for at each opening, rather than relying on an earlier
    // answer.
    Friends::Reference->GetFriends();
    Friends::Reference->GetRequests();
}

void ButtonManager_MainMenu::GoToExpansions() {
    Menu::Reference->OpenMenu(menu_Expansions);
}

void ButtonManager_MainMenu::OpenEnergyModal() {
    Menu::Reference->OpenModal(modal_Energy);
}

void ButtonManager_MainMenu::OpenNewsModal() {
    Menu::Reference->OpenModal(modal_News);
}

// The same button also closes: with "Quests" already open, OpenTabWindowState turns the request
// into "Off". The quests page is opened beforehand in either case.
void ButtonManager_MainMenu::DisplayDailyQuests() {
    QuestManager::Reference->OpenQuestsPage();
    UpdateUI_Main::Reference->OpenTabWindowState("Quests");
}

void ButtonManager_MainMenu::ToggleGlobalChatWindow() {
    UpdateUI_Main::Reference->OpenTabWindowState("Chat");
}

// Asking for "Off" while the window is already "Off" still gives "Off", so this never toggles a
// tab open.
void ButtonManager_MainMenu::CloseTabWindow() {
    UpdateUI_Main::Reference->OpenTabWindowState("Off");
}

void ButtonManager_MainMenu::DisplayShare() {
    Settings::Reference->Share();
}
