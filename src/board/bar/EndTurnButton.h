#pragma once

#include "engine/core/Component.h"

class Button;
class States;
class Timer;

/// Ends the turn once it has been held down for a moment, so that a stray tap cannot.
class EndTurnButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<EndTurnButton> Reference;

    /// "gametimer" (idle), "playerholding" and "ending".
    LINK_AS(States, states, machine);
    LINK(Timer, timer);
    LINK(Button, myButton);
    /// Sends the request a second time, to see how the server copes.
    SETTING(bool, debugEndTurnCrash) = false;

    /// The hold is complete and the next turn has not begun.
    bool IsEnding() const;

    Q_INVOKABLE void FingerDown();
    Q_INVOKABLE void FingerUp();
    Q_INVOKABLE void TimesUp();
    Q_INVOKABLE void Reset();
    void DebugEndTurnCrash();

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;

private:
    bool IsHolding() const;
};

/// Passes the presses of the button it is on to the EndTurnButton.
class EndTurnInput : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreated() override;
};
