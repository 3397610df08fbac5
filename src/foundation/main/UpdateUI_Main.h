#pragma once

#include "engine/core/Component.h"

class Button;
class SOData;
class States;

/// What the main menu shows besides the profile: its tab window, its two marks and the banner.
class UpdateUI_Main : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Main> Reference;

    /// "raid" or "expansions".
    LINK(States, callToActionStates);
    /// "Quests", "Chat" or "Off".
    LINK(States, tabWindowStates);
    LINK(States, dailyQuestNotifcationStates);
    /// 1 while the global chat has an unread message.
    LINK(SOData, soNewGlobalMessage);
    LINK(SceneObject, newGlobalMessageNotification);

    /// Asking for the tab that is open closes the window.
    Q_INVOKABLE void OpenTabWindowState(const QString& state);
    void DailyQuestsNotificationCheck();
    /// Whether there are new quests to point at.
    void SetNotificationFlag(bool value);
    Q_INVOKABLE void DisplayCallToAction(bool raid);
    void ClearSpectatorPref();
    void ToggleGlobalMessageNotification(int value);

protected:
    void OnCreated() override;
};

/// Holds the buttons of the news panel, which the news feed fills.
class ButtonManager_News : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_News> Reference;

    LINKS(Button, buttons);

protected:
    void OnCreated() override { Reference = this; }
};

/// Queues the modal about what has changed in the shop, until the player ticks it away.
class ShowNewFeaturesScreen : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, playerPref);
    /// By default, the menu's modals.
    OPTIONAL_LINK(States, states);

    Q_INVOKABLE void ShowCheck();
};
