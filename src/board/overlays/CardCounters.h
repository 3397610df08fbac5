#pragma once

#include "board/overlays/CardUI.h"

/// A display of a number that belongs to the match, and so is kept while there is no display. It explains itself while
/// its card is held.
class CardCounter : public CardUI {
    Q_OBJECT
    QML_ANONYMOUS
public:
    void CardHeld() override;
    void CardDeselect() override;

protected:
    virtual void Refresh() = 0;
    void OnBuilt() override { Refresh(); }
    void OnEnabled() override { Refresh(); }
    /// Finds the label anew and writes to it, if the display has one.
    void Show(Ref<Label>& label, const QString& name, const QString& text) const;
    /// Shifts the card a hair down the screen.
    void NudgeCard();
};

class CardUIMastermindTactics : public CardCounter {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int tacticsCount = 0;

    Ref<Label> tactics;

    static void SetTacticsCount(int count);
    void SetTacticsCountText() { Show(tactics, "tactics", QString::number(tacticsCount)); }
    void ToggleShowTactics(bool show);

protected:
    void Refresh() override { SetTacticsCountText(); }
    void OnStarted() override { NudgeCard(); }
};

class CardUISchemeTwist : public CardCounter {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int schemeCount = 0;

    Ref<Label> schemeTwist;

    static void SetSchemeCount(int count);

protected:
    void Refresh() override { Show(schemeTwist, "schemeTwist", QString::number(schemeCount)); }
    void OnStarted() override { NudgeCard(); }
};

/// How near evil is to winning, and on what condition.
class CardUIEvilWins : public CardCounter {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int status = 0;
    static inline QString condition;

    Ref<Label> evilWinsStatus, evilWinsCondition;

    static void UpdateEvilWins(int ewStatus, const QString& ewCondition);
    void UpdateEvilWinsText();

protected:
    void Refresh() override { UpdateEvilWinsText(); }
};

/// A panel that counts down the escapes that evil still needs.
class EvilWins : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, remainingText);
    LINK(Label, remainingTextDesc);
    LINK(Label, evilWinsDesc);

    Q_INVOKABLE void UpdateEvilWins(int escapes, int total);
};
