/*
 * Drives the main menu's tab window, its quest and chat marks, its banner and the check that
 * queues the shop news. The quest mark combines two sources, claimable quests in the profile and a
 * flag kept in the preferences, so whoever changes the flag must run DailyQuestsNotificationCheck
 * afterwards to see it.
 */
#include "foundation/main/UpdateUI_Main.h"

#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shared/SOData.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

namespace {
/// Inverted, so that a missing key means that there is something new.
const QString kQuestsSeen = "DailyQuestNotification";
}  // namespace

void UpdateUI_Main::OnCreated() {
    Reference = this;
    // Drops whatever listeners the data already has, so others must subscribe after this point.
    soNewGlobalMessage->onDataChanged.RemoveAllListeners();
    soNewGlobalMessage->onDataChanged.AddListener(this, &UpdateUI_Main::ToggleGlobalMessageNotification);
}

void UpdateUI_Main::OpenTabWindowState(const QString& state) {
    const QString tab = tabWindowStates->currentState == state ? "Off" : state;
    tabWindowStates->OpenState(tab);
    // Must come before the lines for "Quests", which put the mark out even if quests can still be
    // claimed. The next check, such as the one on closing the tab, can light it again.
    DailyQuestsNotificationCheck();
    if (tab != "Quests") return;
    SetNotificationFlag(false);
    dailyQuestNotifcationStates->OpenState("Off");
}

void UpdateUI_Main::DailyQuestsNotificationCheck() {
    const bool marked = Profile::Reference->AreAnyQuestsClaimable() || Preferences::GetInt(kQuestsSeen) == 0;
    dailyQuestNotifcationStates->OpenState(marked ? "On" : "Off");
}

void UpdateUI_Main::SetNotificationFlag(bool value) {
    // Stored upside down: true writes 0 and false writes 1, so a missing key, read as 0, counts as
    // new.
    Preferences::SetInt(kQuestsSeen, !value);
}

void UpdateUI_Main::DisplayCallToAction(bool raid) {
    const QString wanted = raid ? "raid" : "expansions";
    if (callToActionStates->currentState != wanted) callToActionStates->OpenState(wanted);
}

void UpdateUI_Main::ClearSpectatorPref() {
    const QString key = "DontShowSpectatorPrompt";
    if (!PlayerPrefCheck::CheckPlayerPref(key)) PlayerPrefCheck::Toggle(key);
}

void UpdateUI_Main::ToggleGlobalMessageNotification(int value) {
    newGlobalMessageNotification->SetActive(value == 1);
}

void ShowNewFeaturesScreen::ShowCheck() {
    if (Scenes::Active() != "Menu" || Preferences::GetInt(playerPref) != 0) return;
    const auto modals = states ? states : Menu::Reference->modalStates;
    // Queued once at most, however often the check runs while the modal is still waiting.
    if (!modals->stackOfStates.Contains("ShopChanges")) modals->AddStateToStack("ShopChanges");
}
