#pragma once

#include "engine/core/Component.h"

class Button;
class ForceReconnect;
class States;

/// The buttons round the board, and the windows that they open.
class UIGameButtons : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UIGameButtons> Reference;

    /// "settings", "powerUps" and "learn".
    LINK(States, uiStates);
    LINK(ForceReconnect, forceReconnect);
    /// The match can be left only while this shows.
    LINK(SceneObject, settingsMenuObj);

    LINK(Button, spectatorExitButton);
    LINK(Button, viewSpectatorsButton);
    LINK(Button, scoreTrackerButton);
    LINK(Button, tutorialSkipButton);
    LINK(Button, settingsButton);
    LINK(Button, learnButton);
    LINK(Button, powerUpsButton);
    LINK(Button, chatButton);
    LINK(Button, scoreInfoButton);
    LINK(Button, exitGameButton);
    LINK(Button, alliesSelectionButton);
    // The power-up menu wires these.
    LINK(Button, addPowerUpButton);
    LINK(Button, minusPowerUpButton);
    LINK(Button, usePowerUpsButton);
    LINK(Button, buyPowerUpsButton);
    // These are part of the chat panel.
    LINK(Button, viewerButton);
    LINK(Button, switchToGlobalChatButton);
    LINK(Button, switchToGameChatButton);

    Q_INVOKABLE void SettingsButton();
    Q_INVOKABLE void PowerUpsButton();
    Q_INVOKABLE void LearnButton();
    Q_INVOKABLE void RefreshButton();
    Q_INVOKABLE void CloseSettingsMenu();
    Q_INVOKABLE void ButtonSound();
    Q_INVOKABLE void ExitGame();
    Q_INVOKABLE void ExitSpectatorGame();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    void AskToStopWatching();
    void ShowScore();
    void ToggleAllies();
};
