#pragma once

#include "engine/core/Component.h"

/// A switch kept in the preferences. The forms that take a key need no instance.
class PlayerPrefCheck : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PlayerPrefCheck> Reference;

    SETTING(QString, playerPref);
    /// Debug builds only: deletes every preference.
    SETTING(bool, debugDeletePlayerPrefs) = false;
    EVENT(VoidEvent, onTrue);
    EVENT(VoidEvent, onFalse);
    EVENT(BoolEvent, onToggle);

    /// Anything but 0 counts as true here; the forms that take a key want exactly 1.
    Q_INVOKABLE void CheckPlayerPref();
    Q_INVOKABLE void TogglePlayerPref();

    static bool CheckPlayerPref(const QString& pref);
    static void CheckPlayerPref(const QString& pref, const std::function<void()>& onPrefFalse,
                                const std::function<void()>& onPrefTrue);
    static void Toggle(const QString& pref);

    void OnEdited() override;

protected:
    void OnCreated() override;
};

/// A "don't show again" tick.
class PlayerPrefToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, playerPref);
    int playerPrefValue = 0;
    EVENT(VoidEvent, onToggleOn);
    EVENT(VoidEvent, onToggleOff);

    Q_INVOKABLE void Toggle();

protected:
    void OnEnabled() override;
};
