// The profile and the account's settings.

#include "campaign/raids/RaidNotices.h"
#include "engine/core/Scenes.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/dispatch/Routes.h"
#include "match/records/MenuRecords.h"
#include "match/scene/GameScene.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/OptInManager.h"
#include "net/account/Profile.h"

namespace {

// Only adds the form to the stack; NextModal is what moves the stack on once a form has been
// answered.
void QueueModal(const QString& name) {
    Menu::Reference->modalStates->AddStateToStack(name);
}

void NextModal() {
    Menu::Reference->modalStates->GoToNextStateInStack();
}

/// An answered form may be one of a run of introductions, which then goes on.
void NextIntroduction() {
    // An index of 0 means that no run is under way, and nothing is shown.
    if (FeatureInfoManager::Reference->index > 0) FeatureInfoManager::Reference->ShowNextFeature();
}

// Saves the answer first, then moves on to the next form and, if a run of introductions is under
// way, to its next page.
void OnSettings(const QString& message) {
    OptInManager::Reference->UpdateSettings(message);
    NextModal();
    NextIntroduction();
}

void OnSecuritySuccess() {
    const profileStruct& profile = Profile::Data();
    // Both values count: level 1 with prestige 0 is a new player and gets the tutorial in place of
    // further introductions, while level 1 with prestige 2 goes on with them.
    if (profile.level == 1 && profile.prestige == 0) {
        TutorialManager::StartFirstTutorial();
        return NextModal();
    }
    NextModal();
    NextIntroduction();
}

void OnEnergy(const energyData& data) {
    // The row has no gate, so the message can arrive during a match, where it is ignored.
    if (Scenes::Active() == GameScene::kMenuScene) Profile::Reference->SetEnergy(data);
}

void OnGetGoldForRefill(const GetGoldForRefillData& data) {
    // A false flag does nothing.
    if (data.getGoldForRefill) Menu::Reference->OpenMenu(Strings::menu_Shop);
}

void OnSilverUpdate(const QString& message) {
    // The new amount is handed over before the raid notices are told that silver has arrived.
    UpdateUI::Reference->SetSilver(message);
    RaidNotices::SilverArrived();
}

// Defining this object adds the rows, while statics are being made. None of them has a gate, so
// they run with or without a match, and a handler that needs a certain scene must check for it, as
// OnEnergy does. Rows that name a method through `To` do nothing while its class has no
// `Reference`.
const Routes kRoutes{
    {"settings", Gate::None, OnSettings},
    {"securityQuestions", Gate::None, To<&OptInManager::SetSecurityQuestions>},
    {"securitySuccess", Gate::None, To<OnSecuritySuccess>},
    {"termsAndConditions", Gate::None, [](auto&) { QueueModal("Terms&Conditions"); }},
    {"termsAndConditionsConfirmed", Gate::None, To<NextModal>},
    {"emailOptin", Gate::None, [](auto&) { QueueModal("EmailOptIn"); }},
    {"profileData", Gate::None, To<&Profile::SetProfileData>},
    {"profileUpdate", Gate::None, To<&Profile::ProfileUpdate>},
    {"goldUpdate", Gate::None, [](const QString& message) { UpdateUI::Reference->SetGold(message); }},
    {"silverUpdate", Gate::None, OnSilverUpdate},
    {"energy", Gate::None, To<OnEnergy>},
    {"energyReset", Gate::None, To<&Profile::EnergyReset>},
    {"energyTimer", Gate::None, To<&Profile::EnergyDebugCallback>},
    {"getGoldForRefill", Gate::None, To<OnGetGoldForRefill>},
    {"upgradeExpansionSuccess", Gate::None, To<&Profile::ExpansionsPurchaseSuccessful>},
    {"heroPieceUpdate", Gate::None, [](auto&) { Log::SendToServer("REMOVE MESSAGEID: heroPieceUpdate", false); }},
};

}  // namespace
