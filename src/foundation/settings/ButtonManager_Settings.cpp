/*
 * Routes the settings controls to the objects that do the work, such as Settings, OptInManager,
 * Menu and changeAspectRatio. OnCreated connects the sliders and fills the resolution list;
 * OnStarted connects the rest, once the full-screen toggle shows the true mode. The handlers keep
 * no state of their own, and most pass the request straight on. Leaving the game takes two steps,
 * a question and then ConfirmExitGame.
 */
#include "foundation/settings/ButtonManager_Settings.h"

#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/settings/Links.h"
#include "foundation/settings/ScreenShape.h"
#include "foundation/settings/Settings.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shell/ButtonBinding.h"
#include "foundation/shell/Menu.h"
#include "net/account/OptInManager.h"
#include "net/connection/Network.h"

namespace {

// The path brings its own leading slash, since it is joined to the address as it stands.
void OpenWebsitePage(const QString& path) {
    Platform::OpenLink(Platform::Address().website + path);
}

}  // namespace

// A match works these sliders too, whether or not this screen has ever been shown.
void ButtonManager_Settings::OnCreated() {
    using Self = ButtonManager_Settings;
    // Filled before OnStarted adds ChangeResolution, so a selection made while filling does not
    // reach that handler and change the screen.
    DeviceInfo::Reference->OfferResolutionsIn(resolutionDropDown);
    scrollSensitivitySlider->onValueChanged.AddListener(this, &Self::ScrollSensitivity);
    musicSlider->onValueChanged.AddListener(this, &Self::MusicVolume);
    soundEffectsSlider->onValueChanged.AddListener(this, &Self::SoundEffectsVolume);
    gameAnimationSpeedSlider->onValueChanged.AddListener(this, &Self::AnimationSpeed);
}

void ButtonManager_Settings::OnStarted() {
    using Self = ButtonManager_Settings;
    resolutionDropDown->onValueChanged.AddListener(this, &Self::ChangeResolution);
    // Set before the listener is added, and quietly, because toggleFullScreen flips the mode
    // whatever value it gets: a report of this first value would switch the window over.
    fullScreenToggle->SetOnQuietly(Screen::IsFullScreen());
    fullScreenToggle->onValueChanged.AddListener(this, &Self::FullScreenToggle);
    // These two answer to a click and stay out of the list below, so they get no click sound from
    // it.
    pushNotificationsToggle->onClick.AddListener(this, &Self::PushOptInToggle);
    emailOptInToggle->onClick.AddListener(this, &Self::EmailOptInToggle);
    BindWithClickSound(this, {{canSpectateButton, &Self::CanSpectateToggle},
                              {showEmailButton, &Self::ToggleEmailVisibility},
                              {changeEmail, &Self::ChangeEmail},
                              {LogOutButton, &Self::LogOut},
                              {exitGameButton, &Self::ExitGame},
                              {creditsButton, &Self::OpenCreditsModal},
                              {tutorialsButton, &Self::OpenTutorialModal},
                              {ruleBookButton, &Self::OpenUrlRuleBook},
                              {termsOfServiceButton, &Self::OpenUrlTermsOfService},
                              {privacyPolicyButton, &Self::OpenUrlPrivacyPolicy},
                              {shareButton, &Self::OpenShareMenu},
                              {followTwitterButton, &Self::OpenUrlTwitter},
                              {followDiscordButton, &Self::OpenUrlDiscord},
                              {followFacebookButton, &Self::OpenUrlFacebook},
                              {followTwitchButton, &Self::OpenUrlTwitch},
                              {followYoutubeButton, &Self::OpenUrlYoutube},
                              {followWebsiteButton, &Self::OpenUrlWebsite}});
}

void ButtonManager_Settings::AnimationSpeed(float value) {
    Settings::Reference->SetAnimationSpeed(value);
    // Records that the speed was changed through the slider; nothing here sets it back to 0.
    Preferences::SetInt("PlayerChangedAnimationSpeed", 1);
}

// The index counts in DeviceInfo's list of resolutions, which the dropdown must therefore follow
// in order.
void ButtonManager_Settings::ChangeResolution(int index) {
    changeAspectRatio::Reference->setResolution(index);
}

void ButtonManager_Settings::FullScreenToggle(bool on) {
    changeAspectRatio::Reference->toggleFullScreen(on);
    // This handler is bound to the value and not through BindWithClickSound, so it plays the click
    // itself.
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

void ButtonManager_Settings::ExitGame() {
    // The callback may run after this returns, so it holds a Ref to the component. The other
    // answer just dismisses the window.
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Exit Game?", "Are you sure you want to exit out of the game?", [self = Ref(this)] { self->ConfirmExitGame(); },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void ButtonManager_Settings::OpenKeyWordsModal() {
    Menu::Reference->OpenModal("KeyWords");
}

void ButtonManager_Settings::ScrollSensitivity() {
    Settings::Reference->SetScrollBarSensitivity();
}

void ButtonManager_Settings::MusicVolume() {
    Settings::Reference->SetMusicVolume();
}

void ButtonManager_Settings::SoundEffectsVolume() {
    Settings::Reference->SetEffectsVolume();
}

// Asks for a change without naming the new state, so that choice rests with OptInManager. The
// email and spectating handlers work alike.
void ButtonManager_Settings::PushOptInToggle() {
    OptInManager::Reference->ChangePushOptin();
}

void ButtonManager_Settings::EmailOptInToggle() {
    OptInManager::Reference->ChangeEmailOptin();
}

void ButtonManager_Settings::CanSpectateToggle() {
    OptInManager::Reference->ChangeCanSpectateOptin();
}

void ButtonManager_Settings::ToggleEmailVisibility() {
    Settings::Reference->ToggleEmailVisibility();
}

void ButtonManager_Settings::ChangeEmail() {
    OptInManager::Reference->OpenChangeEmailMenu();
}

void ButtonManager_Settings::LogOut() {
    Network::Reference->LogOutCheck();
}

// Reached only through the callback that ExitGame gives to the message window.
void ButtonManager_Settings::ConfirmExitGame() {
    Settings::Reference->ExitApplication();
}

void ButtonManager_Settings::OpenCreditsModal() {
    Menu::Reference->OpenModal("Credits");
}

void ButtonManager_Settings::OpenTutorialModal() {
    Menu::Reference->OpenModal("Tutorial");
}

// Opens the copy on the website, whereas OpenPDF opens the packaged one. The path names a single
// upload, so moving that file needs a new path here.
void ButtonManager_Settings::OpenUrlRuleBook() {
    OpenWebsitePage("/wp-content/uploads/2020/12/KZR_Rulebook.pdf");
}

void ButtonManager_Settings::OpenUrlTermsOfService() {
    OpenWebsitePage("/terms-of-service/");
}

void ButtonManager_Settings::OpenUrlPrivacyPolicy() {
    OpenWebsitePage("/privacy/");
}

void ButtonManager_Settings::OpenShareMenu() {
    Settings::Reference->Share();
}

// These are static calls, so no SocialMenu has to exist in the scene.
void ButtonManager_Settings::OpenUrlTwitter() {
    SocialMenu::Twitter();
}

void ButtonManager_Settings::OpenUrlDiscord() {
    SocialMenu::Discord();
}

void ButtonManager_Settings::OpenUrlFacebook() {
    SocialMenu::Facebook();
}

void ButtonManager_Settings::OpenUrlTwitch() {
    SocialMenu::Twitch();
}

void ButtonManager_Settings::OpenUrlYoutube() {
    SocialMenu::Youtube();
}

void ButtonManager_Settings::OpenUrlWebsite() {
    SocialMenu::Website();
}
