/*
 * Turns taps in the play menu into menus, dialogs and requests to the server. WireMode gives five
 * modes the same gestures: a tap on the card goes through OpenState to UpdateUI_Play, which shows
 * the mode, while a double tap or the play button runs the mode's start action. The raids button
 * stands apart, since its listener changes with the state given to SetRaidButton. The handlers
 * reach other screens through their static References without testing them, so those components
 * must exist before a tap arrives.
 */
#include "lobby/play/ButtonManager_Play.h"

#include "campaign/energy/EnergyManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Button.h"
#include "foundation/events/Gestures.h"
#include "foundation/paging/CellSpawner.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/Menu.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/picker/ChooseHeroesVillains.h"
#include "lobby/play/PlayClick.h"
#include "lobby/play/UpdateUI_Play.h"
#include "lobby/tournament/TournamentManager.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

using namespace Strings;

namespace {

/// The use-energy dialog's look for the play menu.
constexpr int kGauntletEnergyLook = 1;

}  // namespace

// Wires what stays fixed for the life of the component. The raids button is left out, because
// SetRaidButton drops and replaces its listener.
void ButtonManager_Play::OnStarted() {
    WireMode(*campaignButton, "campaign", *campaignPlayButton, [this] { OpenCampaign(); });
    WireMode(*gauntletButton, "gauntlet", *gauntletPlayButton, [this] { StartGauntlet(); });
    WireMode(*coopButton, "co-op", *coopPlayButton, [this] { StartCoop(); });
    WireMode(*vsFriendsButton, "vs friends", *vsFriendsSetupButton, [this] { OpenMatchOptions(false); });
    WireMode(*trainingButton, "training", *trainingSetupButton, [this] { OpenMatchOptions(true); });
    needEnergyButton->onClick.AddListener(this, &ButtonManager_Play::CheckEnergy);
    energyBarButton->onClick.AddListener(this, &ButtonManager_Play::OpenEnergyModal);
    viewExpansionsButton->onClick.AddListener(this, &ButtonManager_Play::GoToExpansions);
    tournamentButton->onClick.AddListener(this, [] { TournamentManager::Reference->GetTournamentStatus(); });
}

void ButtonManager_Play::OnEnabled() {
    // Two of the modes lead on to the picker, and one to the campaign, whose path map is built once the menu has eased
    // in: a still screen hides the frame that it takes.
    if (ChooseHeroesVillains::Reference) ChooseHeroesVillains::Reference->MakeListsAhead();
    // The campaign's Reference is looked up when the half second has passed, not when the delay is
    // set, so a campaign screen created in between is still found.
    After(0.5f, [] {
        if (UpdateUI_Campaign::Reference) UpdateUI_Campaign::Reference->BuildPathMap();
    });
}

// `state` is captured by copy because the listener runs long after this call has returned. The
// double tap and the play button get the same `start`, so the two ways into a mode cannot drift
// apart.
void ButtonManager_Play::WireMode(Button& card, const QString& state, Button& playButton,
                                  const std::function<void()>& start) {
    card.onClick.AddListener(this, [this, state] { OpenState(state); });
    card.Add<DoubleTap>()->Initialize(start);
    playButton.onClick.AddListener(this, start);
}

void ButtonManager_Play::OpenState(const QString& state) {
    PlayClick();
    UpdateUI_Play::Reference->OpenState(state);
}

void ButtonManager_Play::OpenMenuState(const QString& state) {
    PlayClick();
    Menu::Reference->OpenMenu(state);
}

void ButtonManager_Play::OpenCampaign() {
    OpenMenuState(menu_Campaign);
}

void ButtonManager_Play::GoToExpansions() {
    OpenMenuState(menu_Expansions);
}

void ButtonManager_Play::OpenEnergyModal() {
    PlayClick();
    Menu::Reference->OpenModal(modal_Energy);
}

void ButtonManager_Play::ViewChestContents() {
    PlayClick();
    Menu::Reference->OpenModal(modal_ChestContents);
}

void ButtonManager_Play::CheckEnergy() {
    // The server answers with its offer to refill and play.
    EnergyManager::Reference->GetEnergyCostToPlay("gauntlet");
}

// The price is read at the moment of the tap. At 0 the confirmation runs at once, with no
// question; at 6, say, the dialog asks "Do you want to use 6 energy" and nothing more happens
// here.
void ButtonManager_Play::StartGauntlet() {
    const int cost = Profile::Data().gauntletCost;
    if (cost == 0) {
        EnergyManager::Reference->UseEnergyGauntletConfirmation();
    } else {
        EnergyManager::Reference->ShowUseEnergyModal(
            menu_Play, kGauntletEnergyLook,
            QString("Do you want to use %1 energy to play a Gauntlet match?\n ( Energy is taken once the Gauntlet "
                    "starts )")
                .arg(cost));
    }
    PlayClick();
}

void ButtonManager_Play::StartCoop() {
    Network::Reference->SearchForMatch();
    OpenMenuState(menu_MatchFinding);
}

void ButtonManager_Play::OpenMatchOptions(bool solo) {
    PrivateMatchSettings& settings = *PrivateMatchSettings::Reference;
    BackButton& header = *BackButton::Reference;
    // Must come before `solo` is overwritten, or the two would never differ. Going from training
    // (true) to VS friends (false) marks the scheme cells as not spawned; opening training twice
    // in a row leaves them alone.
    if (settings.solo != solo) header.schemeCellSpawner->bSpawned = false;
    // Set before the screen shows, whose tabs depend on it.
    settings.solo = solo;
    UISchemeManager::Reference->_SetActiveSchemes(solo);
    UIMasterMindManager::Reference->SetActiveMasterminds();
    OpenMenuState(menu_MatchOptions);
    // Both kinds of match open the same menu, so the header is told separately which name to show.
    header.ChangeMenuName(solo ? menu_SoloMatch : menu_MatchOptions);
    settings.Initialize(solo);
}

void ButtonManager_Play::SkipSetupVSFriends() {
    // Opening the options for a solo match also drops a scheme that only a group can play.
    OpenMatchOptions(true);
    // Has to follow OpenMatchOptions, which sets `solo` and initializes the settings that this
    // start uses.
    PrivateMatchSettings::Reference->StartSoloMatch();
}

void ButtonManager_Play::SetRaidButton(const QString& state) {
    // Cleared first, so that a repeated "live" does not make one tap act twice, and a change from
    // "live" to "claim" does not keep the old action. In other states the button ends with no
    // listener and cannot be pressed.
    raidsButton->onClick.RemoveAllListeners();
    raidsButton->SetInteractable(state == "live" || state == "claim");
    if (state == "live")
        raidsButton->onClick.AddListener(this, [this] {
            OpenMenuState(menu_Raids);
            RaidManager::Reference->GetRaidStatus();
        });
    if (state == "claim") raidsButton->onClick.AddListener(this, [] { UpdateUI_Raids::Reference->InitializeReward(); });
}
