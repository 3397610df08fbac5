/*
 * Loads the stored preferences into the sliders, then runs the setters, which read the sliders and
 * pass the values on to the mixer, the labels and the animation manager. Scroll sensitivity takes
 * two steps: SetScrollBarSensitivity stores the slider's value, and ApplyScrollBarSensitivity
 * later reads it back and hands it to ScrollView. Email visibility lives only in the preferences,
 * so a toggle writes there first and then redraws.
 */
#include "foundation/settings/Settings.h"

#include "board/motion/AnimationManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "foundation/settings/Links.h"
#include "foundation/shared/DeviceInfo.h"
#include "net/account/OptInManager.h"

namespace {

constexpr float kStartingSensitivity = 20;
const QString kEffectsVolume = "EffectsVolume", kMusicVolume = "MusicVolume", kSensitivity = "ScrollSensitivity",
              kEmailVisibility = "emailVisibility";

}  // namespace

void Settings::OnStarted() {
    // The sliders must be filled before the setters run. SetVolume writes the slider's value back
    // to the preferences, so running it earlier would replace the stored volume.
    effectsVolume->SetValueQuietly(Preferences::GetFloat(kEffectsVolume));
    musicVolume->SetValueQuietly(Preferences::GetFloat(kMusicVolume));
    scrollSensitivity->SetValueQuietly(kStartingSensitivity);
    gameAnimationSpeed->SetValueQuietly(Preferences::GetFloat("AnimationSpeed", 1));

    SetEffectsVolume();
    SetMusicVolume();
    SetScrollBarSensitivity();
    SetAnimationSpeed(gameAnimationSpeed->Value());
    SetEmailVisibility();
    // GetOS also answers "windows" for a system it does not recognise, so only Android and iOS
    // stop here.
    if (DeviceInfo::GetOS() != "windows") return;
    scrollSensitivity->Parent()->SetActive(true);
    ApplyScrollBarSensitivity();
}

// The mixer and the preference get the raw slider value, the label a rounded percentage. In the
// default range of -60 to 10, a slider at -25 shows 50 and one at 0 shows 86.
float Settings::SetVolume(const Slider& slider, Label& label, const QString& parameter, const QString& key) {
    masterMixer->SetParameter(parameter, slider.Value());
    label.SetNumber(std::lround(GetRange(slider.Value())));
    Preferences::SetFloat(key, slider.Value());
    return slider.Value();
}

void Settings::SetEffectsVolume() {
    effectsVol = SetVolume(*effectsVolume, *effectsVolumeText, "sfxVol", kEffectsVolume);
}

void Settings::SetMusicVolume() {
    musicVol = SetVolume(*musicVolume, *musicVolumeText, "musicVol", kMusicVolume);
}

void Settings::SetScrollBarSensitivity() {
    scrollVal = scrollSensitivity->Value();
    scrollSensitivityText->SetNumber(std::lround(scrollVal));
    Preferences::SetFloat(kSensitivity, scrollVal);
}

void Settings::ApplyScrollBarSensitivity() {
    scrollVal = Preferences::GetFloat(kSensitivity);
    ScrollView::scrollSensitivity = scrollVal;
}

void Settings::SetAnimationSpeed(float value) {
    animationSpeedVal = value;
    animationSpeedText->SetText(QString::number(value, 'f', 2));
    AnimationManager::Reference->SetAnimationSpeed(value);
}

// Only exactly 1 means visible, so toggling any other stored number writes 1.
bool Settings::emailVisibility() const {
    return Preferences::GetInt(kEmailVisibility) == 1;
}

void Settings::ToggleEmailVisibility() {
    Preferences::SetInt(kEmailVisibility, !emailVisibility());
    SetEmailVisibility();
}

void Settings::SetEmailVisibility() {
    // Without the label the shown address is left untouched too.
    if (!emailHideText) return;
    const QString& address = OptInManager::Reference->emailString;
    // The mask has one star for each character, so the length of the address stays visible.
    OptInManager::Reference->emailText->SetText(emailVisibility() ? address : QString(address.size(), '*'));
    emailHideText->SetText(emailVisibility() ? "HIDE" : "SHOW");
}

// The leading :: in the last call reaches the global Share. Unqualified, the name would mean this
// method.
void Settings::Share() {
    LogLine("Share");
    if (DeviceInfo::Reference->platform == PlatformType::android) LogLine("Android Share");
    ::Share::ShareApp();
}

void Settings::ExitApplication() {
    Platform::Quit();
}

void Settings::SetMenuReference() {
    Reference = FindAny<Settings>();
}
