/*
 * Declares the components behind the match-options screen and the buttons that start a match from
 * elsewhere. ButtonManager_MatchOptions receives the input, and UpdateUI_MatchOptions flips and
 * displays the stored preferences on its behalf. SoloUpgradeSwitch works apart from both and goes
 * straight to the linked PrivateMatchSettings. The three publish themselves through a static
 * Reference set in OnCreated, so a later instance replaces an earlier one.
 */
#pragma once

// The controls of the match-options screen. What they choose is kept by PrivateMatchSettings.

#include "engine/core/Component.h"

class Button;
class Input_TabSelection;
class PrivateMatchSettings;
class States;
class Toggle;

class ButtonManager_MatchOptions : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_MatchOptions> Reference;

    // The two random switches are real toggles, whose handlers receive the new value.
    LINK(Toggle, randomMastermindToggle);
    LINK(Toggle, randomSchemeToggle);
    LINK(Button, leftMMButton);
    LINK(Button, rightMMButton);
    LINK(Button, leftSchemeButton);
    LINK(Button, rightSchemeButton);
    LINK(Button, soloRulesButton);
    // A button in spite of its name: its click carries no value, so the handler flips the stored
    // preference instead. The same goes for specialVillagersToggle.
    LINK(Button, soloRulesToggle);
    LINK(Button, specialVillagersToggle);
    LINK(Input_TabSelection, setupTabSelection);
    LINK(Button, unlockSpecialVillagersButton);
    LINK(Button, startGameButton);

    Q_INVOKABLE void ToggleRandomMastermind(bool value);
    Q_INVOKABLE void ToggleRandomShceme(bool value);
    Q_INVOKABLE void ChangeMastermind(int offset);
    Q_INVOKABLE void ChangeScheme(int offset);
    Q_INVOKABLE void ShowSoloRules();
    Q_INVOKABLE void ToggleSoloRules();
    Q_INVOKABLE void ToggleSpecialVillagers();
    Q_INVOKABLE void ConfirmMatchOptions();
    Q_INVOKABLE void ShowBuy3DScreen(const QString& rosterMember);
    Q_INVOKABLE void ChangeHeroVillainState(int index);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

/// The two options that are kept in the preferences.
class UpdateUI_MatchOptions : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_MatchOptions> Reference;
    // Preference keys, also read by CreatePrivateMatch when it builds the request. Changing a
    // string loses the setting stored under the old one.
    static inline const QString kAdvancedSolo = "AdvancedSolo", kSpecialVillagers = "SpecialVillagers";

    LINK(SceneObject, advancedSoloCheck);
    LINK(SceneObject, specialVillagersCheck);
    /// "on" shows the offer to unlock the special villagers.
    LINK(States, threeDOwnedStates);

    Q_INVOKABLE void ToggleAdvancedSolo();
    Q_INVOKABLE void ToggleSpecialVillagers();
    Q_INVOKABLE void Set3DOwnedState();

protected:
    void OnCreated() override { Reference = this; }
    // Brings the check marks in line with the stored preferences before the player has touched
    // either option.
    void OnStarted() override { ShowChecks(); }

private:
    void ShowChecks();
};

/// Starts a hosted match from a button outside the options screen.
class SoloUpgradeSwitch : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SoloUpgradeSwitch> Reference;

    LINK(States, soloStates);
    LINK(States, vsFriendsStates);
    LINK(PrivateMatchSettings, privateMatchSettings);

    Q_INVOKABLE void _bStartSolo();
    Q_INVOKABLE void _bStartVSFriends();

protected:
    void OnCreated() override { Reference = this; }
};
