#pragma once

// Controls of the prompt screen that are, or hold, the player's pick.

#include "engine/core/Component.h"

class Dropdown;

/// Its object is the pick, so the object's name is part of the answer.
class ChooseCardForPrompt : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Pick();

protected:
    void OnPointerReleased() override { Pick(); }
};

/// Leaves the choice to the server, once the player has confirmed that.
class DoneButton : public ChooseCardForPrompt {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ButtonPressed();
    void ButtonConfirm();
    static void ButtonDeny();
};

class HeroNameDropDown : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<HeroNameDropDown> Reference;

    LINK(Dropdown, heroNamesDropDown);

    QString GetSelectedHeroName() const;

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
    void OnDisabled() override;
};

/// Shows an entry for each seat of the match.
class ChoosePlayerName : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By seat; the first child of each is its label.
    LINKS(SceneObject, playerNames);

protected:
    void OnEnabled() override;
};
