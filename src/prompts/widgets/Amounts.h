#pragma once

// Widgets that count up and down. Each shows "chosen/available", and the answer reads it when the player confirms.

#include "engine/core/Component.h"

class Label;
class States;

/// One amount, up to a limit.
class ChooseAmount : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "All", and "Limit" when no more may be added.
    LINK(States, buttonStates);
    LINK(Label, amountText);
    int limit = 0, choiceAmount = 0;

    void SetAmount(int i);
    Q_INVOKABLE void ChangeAmount(int i);

protected:
    void OnEnabled() override;
};

/// How many wounds to knock out of the hand, and how many out of the discard pile.
class WoundCount : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, handAmountText);
    LINK(Label, discardAmountText);
    int handAmount = 0, discardAmount = 0;
    int handChoiceAmount = 0, discardChoiceAmount = 0;

    Q_INVOKABLE void SetHandAmount(const QString& amountString);
    Q_INVOKABLE void SetDiscardAmount(const QString& amountString);
    Q_INVOKABLE void HandChangeAmount(int i);
    Q_INVOKABLE void DiscardChangeAmount(int i);
};

/// Attack and recruit points towards a needed total.
class SpendAttackRecruit : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "All", and "BothLimit" when the total is reached.
    LINK(States, buttonStates);
    LINK(Label, totalText);
    LINK(Label, neededText);
    LINK(Label, attackAmountText);
    LINK(Label, recruitAmountText);
    int limit = 0;
    int attackAmount = 0, attackChoiceAmount = 0;
    int recruitAmount = 0, recruitChoiceAmount = 0;

    void SetAttackAmount(const QString& s);
    void SetRecruitAmount(const QString& s);
    void SetLimit(int i);
    void SetTotal(int i);
    Q_INVOKABLE void AttackChangeAmount(int i);
    Q_INVOKABLE void RecruitChangeAmount(int i);

protected:
    void OnEnabled() override;

private:
    void ShowTotal();
};
