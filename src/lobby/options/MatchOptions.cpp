/*
 * Turns clicks on the match-options screen into changes of state held elsewhere, and starts
 * matches. OnStarted connects the widgets to handlers, which pass the change to
 * PrivateMatchSettings, to the stored preferences by way of UpdateUI_MatchOptions, to the hero and
 * villain picker or to the store. Both start paths, ConfirmMatchOptions here and SoloUpgradeSwitch
 * below, end in PrivateMatchSettings, whose picks and solo flag must be set by then.
 */
#include "lobby/options/MatchOptions.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"
#include "engine/core/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/picker/ChooseHeroesVillains.h"
#include "lobby/play/PlayClick.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "net/account/Profile.h"

namespace {

// Index of the tab in setupTabSelection whose content depends on 3D ownership; it has to follow
// the order of the tabs.
constexpr int kExtrasTab = 3;

}  // namespace

void ButtonManager_MatchOptions::OnStarted() {
    using Self = ButtonManager_MatchOptions;
    randomMastermindToggle->onValueChanged.AddListener(this, &Self::ToggleRandomMastermind);
    randomSchemeToggle->onValueChanged.AddListener(this, &Self::ToggleRandomShceme);
    // The two arrows share one handler and differ in the offset: -1 pages back and 1 pages
    // forward.
    leftMMButton->onClick.AddListener(this, [this] { ChangeMastermind(-1); });
    rightMMButton->onClick.AddListener(this, [this] { ChangeMastermind(1); });
    leftSchemeButton->onClick.AddListener(this, [this] { ChangeScheme(-1); });
    rightSchemeButton->onClick.AddListener(this, [this] { ChangeScheme(1); });
    soloRulesButton->onClick.AddListener(this, &Self::ShowSoloRules);
    soloRulesToggle->onClick.AddListener(this, &Self::ToggleSoloRules);
    specialVillagersToggle->onClick.AddListener(this, &Self::ToggleSpecialVillagers);
    startGameButton->onClick.AddListener(this, &Self::ConfirmMatchOptions);
    unlockSpecialVillagersButton->onClick.AddListener(this, [this] { ShowBuy3DScreen("SpecialVillagers"); });
    setupTabSelection->SetOnClickAction([this](int index) { ChangeHeroVillainState(index); });
}

void ButtonManager_MatchOptions::ToggleRandomMastermind(bool value) {
    PrivateMatchSettings::Reference->ToggleRandomMastermind(value);
    PlayClick();
}

void ButtonManager_MatchOptions::ToggleRandomShceme(bool value) {
    PrivateMatchSettings::Reference->ToggleRandomScheme(value);
    PlayClick();
}

void ButtonManager_MatchOptions::ChangeMastermind(int offset) {
    PrivateMatchSettings::Reference->ChangeMastermindPage(offset);
    PlayClick();
}

void ButtonManager_MatchOptions::ChangeScheme(int offset) {
    PrivateMatchSettings::Reference->ChangeSchemePage(offset);
    PlayClick();
}

void ButtonManager_MatchOptions::ShowSoloRules() {
    Menu::Reference->OpenModal("SoloRules");
    PlayClick();
}

void ButtonManager_MatchOptions::ToggleSoloRules() {
    UpdateUI_MatchOptions::Reference->ToggleAdvancedSolo();
    PlayClick();
}

void ButtonManager_MatchOptions::ToggleSpecialVillagers() {
    UpdateUI_MatchOptions::Reference->ToggleSpecialVillagers();
    PlayClick();
}

void ButtonManager_MatchOptions::ConfirmMatchOptions() {
    SoundController::Play(Strings::sound_StartGame, Mixers::menuSFX());
    PrivateMatchSettings& settings = *PrivateMatchSettings::Reference;
    // A solo match goes through the start transition first and is created from there, so no lobby
    // is opened for it.
    if (settings.solo) return settings.StartSoloMatch();
    // The lobby is opened empty before the request goes out; the seats are filled later through
    // UpdatePlayers.
    UpdateUI_InviteFriends::Reference->OpenEmptyLobby();
    settings.CreatePrivateMatch();
}

void ButtonManager_MatchOptions::ShowBuy3DScreen(const QString& rosterMember) {
    // A name without a character in the database opens no offer.
    if (Character* character = CardDataBase::GetCharacter(rosterMember))
        PieceMealManager::Reference->Buy3DExpansion(character);
}

void ButtonManager_MatchOptions::ChangeHeroVillainState(int index) {
    // Ownership is read afresh when this tab is chosen, before its state opens, so a purchase made
    // since the last visit is taken into account.
    if (index == kExtrasTab) UpdateUI_MatchOptions::Reference->Set3DOwnedState();
    ChooseHeroesVillains::Reference->heroesVillainsStates->OpenState(index);
    PlayClick();
}

void UpdateUI_MatchOptions::ShowChecks() {
    advancedSoloCheck->SetActive(PlayerPrefCheck::CheckPlayerPref(kAdvancedSolo));
    specialVillagersCheck->SetActive(PlayerPrefCheck::CheckPlayerPref(kSpecialVillagers));
}

void UpdateUI_MatchOptions::ToggleAdvancedSolo() {
    PlayerPrefCheck::Toggle(kAdvancedSolo);
    // The checks are read back from the preferences rather than flipped, so they show what is
    // stored.
    ShowChecks();
}

void UpdateUI_MatchOptions::ToggleSpecialVillagers() {
    PlayerPrefCheck::Toggle(kSpecialVillagers);
    ShowChecks();
}

void UpdateUI_MatchOptions::Set3DOwnedState() {
    threeDOwnedStates->OpenState(Profile::Reference->Is3DOwned() ? "off" : "on");
}

// Does not touch the solo flag. CreatePrivateMatch, which runs at the end of the transition, picks
// its request by that flag, so Initialize must have set it beforehand.
void SoloUpgradeSwitch::_bStartSolo() {
    soloStates->OpenState(Strings::menu_MatchOptions);
    if (const auto bar = Scenes::FindObject("Overlay_Profile_Bar")) bar->SetActive(false);
    privateMatchSettings->StartSoloMatch();
}

void SoloUpgradeSwitch::_bStartVSFriends() {
    vsFriendsStates->OpenState("InviteFriends");
    privateMatchSettings->CreatePrivateMatch();
}
