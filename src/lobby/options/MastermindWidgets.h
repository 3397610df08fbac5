#pragma once

// Small parts for a scene that shows a mastermind or a scheme.

#include "catalogue/lists/UIMasterMindManager.h"
#include "engine/clips/ClipPlayer.h"

/// Turns a card in or out with its clips "CardSwitch_on" and "CardSwitch_off".
class UIMastermindSelectionState : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(ClipPlayer, anim);
    SETTING(bool, state) = false;

    Q_INVOKABLE void StateOn() {
        if (!std::exchange(state, true)) anim->Play("CardSwitch_on");
    }
    Q_INVOKABLE void StateOff() {
        if (std::exchange(state, false)) anim->Play("CardSwitch_off");
    }

protected:
    void OnStarted() override { StateOn(); }
};

class UIMasterMindMouseUp : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onMouseUp);

protected:
    void OnPointerReleased() override { onMouseUp.Invoke(); }
};

class DisplayMasterMind : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Character* mastermind = nullptr;

    Q_INVOKABLE void ChangeMastermind(int i) {
        mastermind = UIMasterMindManager::Reference->activeMasterminds.ValueOr(i, mastermind);
    }
};

class SchemeCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    CardDB* scheme = nullptr;
};
