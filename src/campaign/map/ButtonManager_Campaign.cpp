/*
 * Turns taps on the campaign screen into calls to the map, the campaign state, the energy manager,
 * the store and the modals. The handlers keep no state of their own: the selected level is read
 * from CampaignManager, and the character on show from the map, at the moment of the tap. The
 * managers are reached through their static Reference, which must be set before a button is used;
 * PieceMealManager alone is checked first, and without it the purchase buttons open nothing.
 */
#include "campaign/map/ButtonManager_Campaign.h"

#include "campaign/energy/EnergyManager.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "net/account/Profile.h"

using namespace Strings;

namespace {

// GetUnlimitedEnergy offers no purchase for worlds 1 up to and including this one.
constexpr int kLastFreeWorld = 4;
constexpr int kSquiresStage = 3;

UpdateUI_Campaign& Map() {
    return *UpdateUI_Campaign::Reference;
}

}  // namespace

// The action captures this component, so it must outlive the tab selection's use of the callback.
void ButtonManager_Campaign::OnStarted() {
    stageTabSelection->SetOnClickAction([this](int tab) { SelectStage(tab); });
}

void ButtonManager_Campaign::Click() {
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}

void ButtonManager_Campaign::OpenMastermindLevels(const QString& member) {
    Map().OpenMastermindLevels(member);
    Click();
}

void ButtonManager_Campaign::OpenHeroLevels(const QString& member) {
    Map().OpenHeroLevels(member);
    Click();
}

void ButtonManager_Campaign::OpenBossLevels() {
    Map().OpenBossLevels();
    Click();
}

void ButtonManager_Campaign::OpenMasterMindLevels(int step) {
    Map().CycleMastermindLevels(step);
    Click();
}

void ButtonManager_Campaign::ChangeExpansionState(int step) {
    Map().ChangeExpansionState(step);
    Click();
}

void ButtonManager_Campaign::GetMastermindLevelSetup(int node) {
    Map().SelectMastermindLevel(node);
    Click();
}

void ButtonManager_Campaign::GetHeroLevelSetup(int node) {
    Map().SelectHeroLevel(node);
    Click();
}

void ButtonManager_Campaign::SelectStage(int tab) {
    // Tabs count from 0 and stages from 1: tab 2 is stage 3, the one with the ownership check.
    const int stage = tab + 1;
    // The third stage is played with the squires' set: without it, the tab offers the set instead of the map.
    if (stage == kSquiresStage && !Profile::Reference->IsSquireMusterOwned()) {
        // This branch returns before GetCampaignSetup, so no stage is requested and the current
        // setup stays as it was. The selection window is closed on both ways out.
        Menu::Reference->OpenModal(modal_BuySquireMuster);
        Map().ToggleStageSelectionWindow(false);
        return Click();
    }
    Log::Test({feature_CampaignStages}, "SelectStage: " + QString::number(stage));
    CampaignManager::Reference->GetCampaignSetup(stage);
    Map().ToggleStageSelectionWindow(false);
    Click();
}

void ButtonManager_Campaign::OpenCampaignLeaderboard() {
    CampaignLeaderboard::Reference->GetCampaignLeaderboard("self", -1);
    Menu::Reference->OpenModal(modal_CampaignLeaderboard);
    Map().ToggleStageSelectionWindow(false);
    Click();
}

void ButtonManager_Campaign::ShowMastermindDependency() {
    MessageWindow::Reference->DisplayMessage("Locked", "Defeat the previous Mastermind to unlock this one");
    Click();
}

// Does nothing when the member has no character record or the store manager isn't there. No click
// is played here, unlike in most handlers.
void ButtonManager_Campaign::ShowBuyHeroScreen(const QString& member) {
    Character* hero = CardDataBase::GetCharacter(RosterMember(member), false);
    if (hero && PieceMealManager::Reference) PieceMealManager::Reference->BuyHero(hero);
}

void ButtonManager_Campaign::ShowBuy3DScreen(const QString& member) {
    Character* character = CardDataBase::GetCharacter(RosterMember(member), false);
    if (CampaignManager::Reference->epicCampaign || !character || !PieceMealManager::Reference) return;
    PieceMealManager::Reference->Buy3DExpansion(character);
}

// Starts nothing itself: it hands the question to the energy modal. The cost comes from the level
// setup held at the tap, so an energyRequired of 10 asks "Do you want to use 10 energy to play
// this level?".
void ButtonManager_Campaign::PlayLevel() {
    const LevelSetup& level = CampaignManager::Reference->currentLevel;
    EnergyManager::Reference->ShowUseEnergyModal(
        menu_Campaign, Map().currentCharacter.campaignWorld,
        QString("Do you want to use %1 energy to play this level?").arg(level.energyRequired));
    Click();
}

// Goes straight to the start of the level, without the energy question that PlayLevel asks.
void ButtonManager_Campaign::PlayLevelUnlimited() {
    CampaignManager::Reference->_UnlimitedEnergyStartLevel();
    Click();
}

void ButtonManager_Campaign::GetEnergy() {
    Menu::Reference->OpenModal(modal_Energy);
    Click();
}

void ButtonManager_Campaign::GetNeededEnergy() {
    EnergyManager::Reference->GetEnergyCostToPlay("campaign");
}

// The click comes first so that the tap is heard even when the world check then returns.
void ButtonManager_Campaign::GetUnlimitedEnergy() {
    Click();
    const int world = Map().currentCharacter.campaignWorld;
    // World 4 stops here, while world 5 goes on to the store. A number below 1 isn't caught by
    // this check and is passed on as well.
    if (world >= 1 && world <= kLastFreeWorld) return;
    if (PieceMealManager::Reference) PieceMealManager::Reference->BuyMastermindUsingCampaignWorld(world);
}

void DailyChallengeMessage::ShowMessage() {
    MessageWindow::Reference->DisplayMessage(
        "Daily Challenges Coming Soon!", "- Complete Challenges! \n - Earn Rewards! \n - New Challenges Every Day!");
}
