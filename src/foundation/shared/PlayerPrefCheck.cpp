/*
 * Reads and flips integer preferences that serve as switches, and reports the outcome by event or
 * callback. PlayerPrefCheck reads the preference on each call, while PlayerPrefToggle works from
 * the copy it took when it was enabled.
 */
#include "foundation/shared/PlayerPrefCheck.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

void PlayerPrefCheck::OnCreated() {
    Reference = this;
    OnEdited();
}

void PlayerPrefCheck::OnEdited() {
    // The exchange clears the tick even in a release build, so one tick deletes at most once.
    if (std::exchange(debugDeletePlayerPrefs, false) && Platform::IsDebugBuild()) Preferences::DeleteAll();
}

void PlayerPrefCheck::CheckPlayerPref() {
    (Preferences::GetInt(playerPref) != 0 ? onTrue : onFalse).Invoke();
}

void PlayerPrefCheck::TogglePlayerPref() {
    const int stored = Preferences::GetInt(playerPref);
    // A stored value other than 0 or 1 is kept, and the event then reports false.
    if (stored == 0 || stored == 1) Toggle(playerPref);
    onToggle.Invoke(stored == 0);
}

bool PlayerPrefCheck::CheckPlayerPref(const QString& pref) {
    return Preferences::GetInt(pref) == 1;
}

void PlayerPrefCheck::CheckPlayerPref(const QString& pref, const std::function<void()>& onPrefFalse,
                                      const std::function<void()>& onPrefTrue) {
    // Either callback may be empty; an empty one is skipped.
    const auto& callback = CheckPlayerPref(pref) ? onPrefTrue : onPrefFalse;
    if (callback) callback();
}

void PlayerPrefCheck::Toggle(const QString& pref) {
    // 0 becomes 1, and any other value becomes 0.
    Preferences::SetInt(pref, Preferences::GetInt(pref) == 0);
}

void PlayerPrefToggle::OnEnabled() {
    playerPrefValue = Preferences::GetInt(playerPref);
}

void PlayerPrefToggle::Toggle() {
    const int value = playerPrefValue == 0;
    (value ? onToggleOn : onToggleOff).Invoke();
    LogLine("DontShow: value: " + QString::number(value));
    // The event above is raised before the new value is stored.
    Preferences::SetInt(playerPref, playerPrefValue = value);
}
