/*
 * Turns presses on the profile screen into menus and modals. OnStarted ties each button to a
 * handler, and the handlers work through the shared Menu, preparing or requesting data from other
 * components where a view needs it. The raid button is the exception: it opens nothing itself but
 * waits for the raid status and lets OpenRaidMenu decide.
 */
#include "lobby/profile/ButtonManager_Profile.h"

#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/rewards/UpdateUI_Prestige.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shell/ButtonBinding.h"
#include "foundation/shell/Menu.h"

using namespace Strings;

void ButtonManager_Profile::OnStarted() {
    using Self = ButtonManager_Profile;
    BindWithClickSound(this, {{energyButton, &Self::ShowEnergyModal},
                              {settingsButton, &Self::OpenSettingsMenu},
                              {collectionButton, &Self::OpenCollectionsMenu},
                              {prestigeUpButton, &Self::PrestigeUp},
                              {xpLeaderBoardButton, &Self::ShowXpLeaderboard},
                              {campaignLeaderBoardButton, &Self::ShowCampaignLeaderboard},
                              {raidLeaderBoardButton, &Self::ShowRaidLeaderboard}});
}

void ButtonManager_Profile::ShowEnergyModal() {
    Menu::Reference->OpenModal(modal_Energy);
}

void ButtonManager_Profile::OpenSettingsMenu() {
    Menu::Reference->OpenMenu(menu_Settings);
}

void ButtonManager_Profile::OpenCollectionsMenu() {
    Menu::Reference->OpenMenu(menu_Collection);
    // Opened after the menu, so that the modal comes up with the collection already chosen beneath
    // it.
    if (PlayerPrefCheck::CheckPlayerPref("CollectionInfo")) Menu::Reference->OpenModal("CustomizeInfo");
}

void ButtonManager_Profile::PrestigeUp() {
    // Reset before the modal opens, so that it does not come up in the state of an earlier visit.
    UpdateUI_Prestige::Reference->Reset();
    Menu::Reference->OpenModal(modal_Prestige);
}

void ButtonManager_Profile::ShowXpLeaderboard() {
    Menu::Reference->OpenModal("XPLeaderboard");
}

void ButtonManager_Profile::ShowCampaignLeaderboard() {
    Menu::Reference->OpenModal(modal_CampaignLeaderboard);
    CampaignManager::Reference->GetCampaignSetup(0);
    CampaignLeaderboard::Reference->GetCampaignLeaderboard("self", -1);
}

void ButtonManager_Profile::ShowRaidLeaderboard() {
    RaidManager::Reference->GetRaidStatus();
    // The decision waits for the status, because OpenRaidMenu reads `currentState`.
    RaidManager::Reference->onReceivedRaidStatus.push_back([this] { OpenRaidMenu(); });
}

void ButtonManager_Profile::OpenRaidMenu() {
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
    const QString state = RaidManager::Reference->currentState;
    // In another state, an empty one included, the player hears the click and stays on the
    // profile.
    if (state == "live" || state == "raidFinished") Menu::Reference->OpenMenu(menu_Raids);
}
