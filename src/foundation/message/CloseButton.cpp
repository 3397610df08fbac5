/*
 * Closes whichever modal is open in the way that suits it. CloseButtonPressed takes the modal's
 * state name, upper-cases it and looks it up in two tables: plain modals are just closed, while
 * the others have a function that may refresh data, show the next feature or move the queue on. A
 * new modal with a close button needs an entry in one of them, in capitals.
 */
#include "foundation/message/CloseButton.h"

#include "campaign/raids/RaidManager.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/platform/Platform.h"
#include "foundation/audio/SoundController.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/Profile.h"

namespace {

void CloseModals() {
    Menu::Reference->CloseModals();
}

void BackToLeaderboard() {
    Menu::Reference->OpenModal(Strings::modal_CampaignLeaderboard);
}

// For modals that wait in a stack, such as the one queued by ShowNewFeaturesScreen. Moving on,
// instead of closing, gives the next one in the stack its turn.
void AdvanceQueue() {
    Menu::Reference->modalStates->GoToNextStateInStack();
}

void RefreshProfileAndClose() {
    Profile::Reference->GetProfile();
    CloseModals();
}

void LeaveRaidReward() {
    if (RaidManager::Reference) RaidManager::Reference->GetRaidStatus();
    RefreshProfileAndClose();
}

void LeaveInputForm() {
    const auto feature = FeatureInfoManager::Reference->GetCurrentFeature();
    // With no current feature the name is empty, and the method goes straight on to
    // ShowNextFeature.
    const QString name = feature ? feature->featureName : QString();
    Log::Test({Strings::feature_featureInfo}, "featureName: " + name);
    if (name == "securityOptin" && Profile::Reference->GoToTutorialAfterRegistration()) {
        return TutorialManager::StartFirstTutorial();
    }
    FeatureInfoManager::Reference->ShowNextFeature();
}

void LeaveTutorials() {
    if (TutorialManager::Reference) TutorialManager::Reference->playingTutorial = false;
    // Closing comes before the next feature, so that it cannot take away what that feature opens.
    CloseModals();
    FeatureInfoManager::Reference->ShowNextFeature();
}

void LeaveSlides() {
    // A callback takes precedence over both other ways out. It is copied before the call, so it
    // may replace or clear CloseButton's onClosed while it runs, and it stays set unless somebody
    // clears it.
    if (const auto onClosed = CloseButton::Reference->onClosed) return onClosed();
    if (FeatureInfoManager::Reference->index >= 1) return FeatureInfoManager::Reference->ShowNextFeature();
    Menu::Reference->OpenModal(Strings::modal_News);
}

// Resets the item viewer for every plain modal, not just for the viewer itself.
void CloseAndForgetViewedItem() {
    CloseModals();
    UpdateUI_ItemViewer::Reference->Reset();
}

/// By the upper-cased modal state.
const QHash<QString, void (*)()> kWaysOut = {
    {"SCORECALCULATOR", BackToLeaderboard}, {"BUYITEM", CloseModals},       {"PRESTIGE", RefreshProfileAndClose},
    {"CHEATS", RefreshProfileAndClose},     {"INPUTFORMS", LeaveInputForm}, {"TUTORIAL", LeaveTutorials},
    {"CHOOSECHEST", LeaveRaidReward},       {"SLIDES", LeaveSlides},        {"ADDEMAIL", AdvanceQueue},
    {"SHOPCHANGES", AdvanceQueue},
};

const QStringList kPlainModals = {
    "BUYHEROES",    "XPLEADERBOARD",   "CHANGEEMAIL",   "CUSTOMIZEINFO", "BUYPACKS",     "CHESTCONTENTS",
    "SOLORULES",    "BUYSQUIREMUSTER", "HEROPIECES",    "NEWS",          "ITEMVIEWER",   "CHESTPERCENTAGES",
    "CHOOSEHEROES", "DISPLAYTEXT",     "BUYMASTERMIND", "CREDITS",       "ENERGY",       "CAMPAIGNLEADERBOARD",
    "BUYHERO",      "RAIDREWARDRULES", "REPORTPLAYER",  "SPECTATOR",     "SCORETRACKER", "BUY3D"};

}  // namespace

void CloseButton::CloseButtonPressed() {
    const QString state = Menu::Reference->GetCurrentModalState();
    LogLine("INPUT: Close Button: " + state);
    // An open message is closed first and alone; the modal needs a second press.
    if (MessageWindow::Reference->windowOpen) return MessageWindow::Reference->CloseWindow();

    // A name in neither table yields a null pointer, since QHash::value returns a default value
    // for an unknown key. A debug build reports that; other builds only play the sound.
    const auto close =
        kPlainModals.contains(state.toUpper()) ? CloseAndForgetViewedItem : kWaysOut.value(state.toUpper());
    if (close) {
        close();
    } else if (Platform::IsDebugBuild()) {
        return ReportError("The close button does not know the modal " + state.toUpper());
    }
    SoundController::Play(Strings::sound_ButtonNegative, Mixers::menuSFX());
}
