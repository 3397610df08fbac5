/*
 * Decides what a press of the back button does, and sets the title and description shown with the
 * menu. BackButtonPressed upper-cases the current menu state, finds a function for it in kWaysBack
 * and calls it. That function opens the next screen and tidies up what the old one leaves behind,
 * such as a search, a match or an animation. Screens with pages of their own, the campaign and the
 * private match, look at the current page as well. A new menu state needs an entry in kWaysBack
 * before the button can leave it.
 */
#include "foundation/shell/BackButton.h"

#include "campaign/levels/CampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/inventory/Inventory.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/paging/CellSpawner.h"
#include "foundation/settings/Settings.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/play/UpdateUI_Play.h"
#include "lobby/spectate/Data_Spectator.h"
#include "lobby/tournament/TournamentManager.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/signin/UpdateUI_Login.h"

using namespace Strings;

namespace {

void Open(const QString& menu) {
    Menu::Reference->OpenMenu(menu);
}

// The unnamed parameter is there because all functions in kWaysBack must share one signature.
void HideBackButton(bool) {
    BackButton::Reference->backButton->SetActive(false);
}

void ToMain(bool) {
    Open(menu_Main);
}

void ToPlay(bool) {
    Open(menu_Play);
}

void ToShop(bool) {
    Open(menu_Shop);
}

void HideSelectedChestItem() {
    // There may be no selected item.
    if (UpdateUI::Reference->selectedChestItem) UpdateUI::Reference->selectedChestItem->SetActive(false);
}

void LeaveChestShop(bool) {
    Open(menu_Shop);
    UpdateUI_ChestAnimation::Reference->ResetChestAnimation();
    HideSelectedChestItem();
}

void LeaveSilverShop(bool) {
    // Read before SetState, so that the way out follows from what was on show when the button was
    // pressed.
    const bool vendor = UpdateUI_SilverShop::Reference->isSilverShop;
    UpdateUI_SilverShop::Reference->SetState("buyChests");
    UpdateUI_ChestAnimation::Reference->ResetChestAnimation();
    Open(vendor ? menu_Main : menu_ChestInventory);
}

void ToNews(bool) {
    Menu::Reference->OpenModal(modal_News);
}

void ToMainLeavingSpectators(bool) {
    Open(menu_Main);
    Data_Spectator::Reference->LeaveSpectatorMode();
}

void LeaveSettings(bool) {
    Open(menu_Main);
    // The slider only stores its value while the screen is open; scroll views get it here.
    Settings::Reference->ApplyScrollBarSensitivity();
}

void LeaveRegistration(bool) {
    Open(menu_Login);
    Network::Reference->NotNewAccount();
}

void ToSignInTab(bool) {
    UpdateUI_Login::Reference->ChangeState("signin");
}

void LeaveMatchOptions(bool) {
    Open(menu_Play);
    BackButton::Reference->schemeCellSpawner->bSpawned = false;
}

void LeaveLobby(bool) {
    // The menu state is the same for all these pages, so the page decides. On a page not named
    // below nothing is opened or closed.
    const QString page = BackButton::Reference->vsFriendsStates->currentState.toUpper();
    if (page == "MATCHOPTIONS") Open(menu_Play);
    if (page == "INVITEFRIENDS") PrivateMatchSettings::Reference->ClosePrivateMatch();
    if (page == "MATCHLOBBY") PrivateMatchSettings::Reference->LeavePrivateMatch();
}

// The only way back that uses the flag. A normal press stops the search, while the debug button
// passes true and lets it go on.
void LeaveQueue(bool stayQueued) {
    Open(menu_Play);
    if (!stayQueued) Network::Reference->StopSearch();
    if (Profile::Data().gauntletCost != 0) UpdateUI_Play::Reference->EnergyCheck();
}

void LeaveTournament(bool) {
    // With a table the private match is closed instead, and this function does not open the play
    // menu itself.
    if (ButtonManager_TournamentDev::Reference->HasTable()) return PrivateMatchSettings::Reference->ClosePrivateMatch();
    Open(menu_Play);
}

// Works in two levels. From a page of the map it leaves the campaign for the play menu; from
// "levels" it goes up to the map page that the levels belong to. For example, levels of "quib6"
// lead to "lanterns", and a second press leads to the play menu.
void LeaveCampaign(bool) {
    UpdateUI_Campaign& map = *UpdateUI_Campaign::Reference;
    const QString page = map.expansionStates->currentState;
    Log::Test({feature_CampaignStages}, "campaignStates.currentState: " + page);
    // These are compared as written, so "Boss" needs its capital.
    static const QStringList kMapPages = {"core", "amberfell", "lanterns", "3d", "Boss"};
    // Maps the lower-cased expansion to its page, since the two names can differ: "threed" has the
    // page "3d".
    static const QHash<QString, QString> kPageOfExpansion = {
        {"core", "core"}, {"amberfell", "amberfell"}, {"quib6", "lanterns"}, {"threed", "3d"}};
    if (kMapPages.contains(page)) {
        Open(menu_Play);
        if (Inventory::Reference) Inventory::Reference->GetInventory();
        CampaignManager::Reference->_ExitCampaign();
        Profile::Reference->GetProfile();
        // The play menu keeps its own title.
        return;
    } else if (page == "levels") {
        const QString expansion = ToText(map.currentCharacter.expansion).toLower();
        if (kPageOfExpansion.contains(expansion)) map.expansionStates->OpenState(kPageOfExpansion[expansion]);
        // Comes after the expansion's own page, so that a boss level ends on "Boss" whatever its
        // expansion.
        if (map.isBoss) map.expansionStates->OpenState("Boss");
        map.ChangeExpansionState(0);
    }
    // Reached from "levels" and from unlisted pages, since the map pages have returned above.
    BackButton::Reference->ChangeMenuName("CAMPAIGN");
    BackButton::Reference->ChangeMenuDescription("");
}

/// Where the back button leads, by the upper-cased menu state.
const QHash<QString, void (*)(bool stayQueued)> kWaysBack = {
    {"MAIN", HideBackButton},
    {"LIBRARY", ToMain},
    {"LEVELEDITOR", ToMain},
    {"COLLECTION", ToMain},
    {"SOLOMATCH", ToPlay},
    {"RAIDS", ToPlay},
    {"CAMPAIGN", LeaveCampaign},
    {"MATCHOPTIONS", LeaveMatchOptions},
    {"PRIVATEMATCH", LeaveLobby},
    {"MATCHFINDING", LeaveQueue},
    {"TOURNAMENTDEV", LeaveTournament},
    {"EXPANSIONS", ToShop},
    {"DEALS", ToShop},
    {"CHESTSHOP", LeaveChestShop},
    {"SILVERSHOP", LeaveSilverShop},
    {"SLIDES", ToNews},
    {"SETTINGS", LeaveSettings},
    {"REGISTER", LeaveRegistration},
    {"LOGIN", ToSignInTab},
    {"CHESTINVENTORY", ToMainLeavingSpectators},
    {"PROFILE", ToMainLeavingSpectators},
    {"ADDFRIENDS", ToMainLeavingSpectators},
    {"SHOP", ToMainLeavingSpectators},
    {"PLAY", ToMainLeavingSpectators},
    {"SPECTATOR", ToMainLeavingSpectators},
};

// Titles that differ from the plain state name, or pages that need one, by upper-cased name.
// ChangeMenuName shows a name without an entry just as it was passed in.
const QHash<QString, QString> kTitles = {
    {"SOLOMATCH", "Training"},
    {"MATCHOPTIONS", "VS Friends"},
    {"MATCHLOBBY", "Match Lobby"},
    {"ADDFRIENDS", "Friends"},
    {"REGISTER", ""},
    {"SETTINGS", "Settings"},
    {"INVITEFRIENDS", "Invite Friends"},
};

}  // namespace

void BackButton::OnStarted() {
    // The button is optional, and nothing else here needs setting up.
    if (!debugStayQueuedButton) return;
    debugStayQueuedButton->SetActive(Platform::IsDebugBuild());
    // Passes true, so leaving MatchFinding this way keeps the search running.
    debugStayQueuedButton->onClick.AddListener(this, [this] { BackButtonPressed(true); });
}

void BackButton::BackButtonPressed(bool stayQueued) {
    const QString state = Menu::Reference->GetCurrentMenuState().toUpper();
    LogLine("BackButtonPressed: " + state);
    // A state without an entry gives a null pointer. It must be caught before the call, and the
    // press then makes no sound.
    const auto goBack = kWaysBack.value(state);
    if (!goBack) return ReportError("There is no way back from " + state);
    goBack(stayQueued);
    SoundController::Play(sound_ButtonNegative, Mixers::menuSFX());
}

void BackButton::ChangeMenuName(const QString& stateName) {
    // Only the settings title switches the label on; other names leave its visibility alone.
    if (stateName.toUpper() == "SETTINGS") menuName->SetActive(true);
    // "SoloMatch" becomes "Training", while "Raids" has no entry and stays "Raids".
    menuName->SetText(kTitles.value(stateName.toUpper(), stateName));
}

void BackButton::ChangeMenuDescription(const QString& stateDescription) {
    menuDescription->SetText(stateDescription);
}

void BackButton::_OpenSettings() {
    // The button may still be hidden, since a press on the main menu switches it off.
    backButton->SetActive(true);
    ChangeMenuName("Settings");
}
