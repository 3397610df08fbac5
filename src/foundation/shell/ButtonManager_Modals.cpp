/*
 * Routes the clicks in the small modals to the managers that own the requests behind them.
 * OnStarted attaches the handlers, and what the player typed or chose is read from the linked
 * fields only at the moment of the click. Handlers that agree to something just pass it on and
 * leave the modal's state to other code. Refusing the security or email form moves the modals'
 * queue on, while refusing the terms empties that queue and logs out.
 */
#include "foundation/shell/ButtonManager_Modals.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"

#include "engine/core/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "foundation/audio/SoundController.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/play/SavedGameManager.h"
#include "match/scene/GameScene.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/OptInManager.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

/// The Squire Muster's own item, which its modal sells.
constexpr int kSquireMusterItem = 110019;

void Play(const QString& sound) {
    SoundController::Play(sound, Mixers::menuSFX());
}

// Shared exit of the optional forms. Moving the queue on comes first; if that closes the last
// modal, Menu's onAllClosed listener hides the backdrop, and only then is the next feature
// introduction asked for.
void LeaveForm() {
    Menu::Reference->modalStates->GoToNextStateInStack();
    FeatureInfoManager::Reference->ShowNextFeature();
}

}  // namespace

void ButtonManager_Modals::OnStarted() {
    using Self = ButtonManager_Modals;
    const std::pair<Ref<Button>, void (Self::*)()> bindings[] = {
        {emailOptInButton, &Self::EmailOptIn},
        {emailOptOutButton, &Self::EmailOptOut},
        {acceptTermsButton, &Self::AcceptTerms},
        {declineTermsButton, &Self::DeclineTerms},
        {confirmContinueButton, &Self::AcceptContinue},
        {declineContinueButton, &Self::DeclineContinue},
        {securityOptInButton, &Self::ConfirmSecurityOptin},
        {denySecurityOptInButton, &Self::DenySecurityOptin},
        {confirmAddEmailButton, &Self::ConfirmAddEmail},
        {denyAddEmailButton, &Self::DenyAddEmail},
    };
    for (const auto& [button, action] : bindings) button->onClick.AddListener(this, action);
    dontShowAgainButton->onClick.AddListener(this, [] { FeatureInfoManager::Reference->DontShowAgainToggle(); });
    // This button is an optional link, so a scene without the expansion's modal is valid. The ones
    // bound above are required and are not checked.
    if (squireMusterPurchaseButton) {
        squireMusterPurchaseButton->onClick.AddListener(this, [] {
            // The item is looked up at each click, and a null result means no purchase is sent.
            if (Character* offer = CardDataBase::GetCharacter(kSquireMusterItem, true))
                PieceMealManager::Reference->BuySquireMusterButton(offer, "gold");
        });
    }
}

void ButtonManager_Modals::EmailOptIn() {
    OptInManager::Reference->EmailOptIn();
    Play(Strings::sound_PromptConfirm);
}

void ButtonManager_Modals::EmailOptOut() {
    OptInManager::Reference->EmailOptOut();
    Play(Strings::sound_PromptCancel);
}

void ButtonManager_Modals::AcceptTerms() {
    OptInManager::Reference->ConfirmTermsAndConditions();
    Play(Strings::sound_PromptConfirm);
}

void ButtonManager_Modals::DeclineTerms() {
    if (Scenes::IsLoaded(GameScene::kMatchScene)) return;
    Menu::Reference->CloseModals();
    // CloseModals leaves the queue of modals as it is, so it has to be emptied as well, or modals
    // still waiting in it would outlive the logout.
    Menu::Reference->modalStates->CloseAllAndClearStack();
    Play(Strings::sound_PromptCancel);
    Network::Reference->LogOut(false);
}

void ButtonManager_Modals::AcceptContinue() {
    SavedGameManager::Reference->ConfirmContinue();
    Play(Strings::sound_PromptConfirm);
}

void ButtonManager_Modals::DeclineContinue() {
    SavedGameManager::Reference->DenyContinue();
    Play(Strings::sound_PromptCancel);
}

void ButtonManager_Modals::ConfirmSecurityOptin() {
    OptInManager::Reference->SecurityOptIn(secuirityOptinField->Text(), secuirityOptinDropdown->Value());
}

void ButtonManager_Modals::DenySecurityOptin() {
    // Menu::OpenMainMenuOnLogin starts the tutorial only when securityQuestionIndex is 0 or more.
    // A newly registered player below that who refuses here is sent to it now, and the queue of
    // modals is not moved on.
    if (Profile::Reference->GoToTutorialAfterRegistration()) return TutorialManager::StartFirstTutorial();
    LeaveForm();
}

void ButtonManager_Modals::ConfirmAddEmail() {
    UpdateUI& ui = *UpdateUI::Reference;
    // Clears the message of an earlier attempt, so that it does not stay up when this one passes
    // the checks.
    ui.HideAddEmailError();
    const QString address = addEmailInputField->Text();
    const QString repeated = addEmailInputFieldConfirm->Text();
    if (address.isEmpty()) return ui.ShowAddEmailError("Please enter your email.");
    if (repeated.isEmpty()) return ui.ShowAddEmailError("Please confirm your email.");
    // The first failing check decides the message: two empty fields give only "Please enter your
    // email." The comparison is exact, so a difference in case alone is a mismatch.
    if (address != repeated) return ui.ShowAddEmailError("Emails do not match.");
    OptInManager::Reference->ChangeEmailConfirm(address);
}

void ButtonManager_Modals::DenyAddEmail() {
    LeaveForm();
}
