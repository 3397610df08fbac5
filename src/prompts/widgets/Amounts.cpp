/*
 * Counts chosen amounts up and down for three widgets and keeps each between 0 and what is
 * available. Every change passes the old choice plus a step through Choose, so callers may hand in
 * negative or oversized steps. Setting an available amount puts its choice back to 0.
 */
#include "prompts/widgets/Amounts.h"

#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

namespace {

/// Brings `wanted` within what is available, shows it and returns it.
int Choose(int wanted, int available, Label& text) {
    // Wanting 4 of 3 gives 3, and wanting -1 gives 0. The lower bound is applied last, so a
    // negative `available` also gives 0.
    const int chosen = std::max(0, std::min(wanted, available));
    text.SetText(QString("%1/%2").arg(chosen).arg(available));
    return chosen;
}

}  // namespace

void ChooseAmount::OnEnabled() {
    buttonStates->OpenState("All");
}

void ChooseAmount::SetAmount(int i) {
    limit = i;
    choiceAmount = Choose(0, limit, *amountText);
}

void ChooseAmount::ChangeAmount(int i) {
    choiceAmount = Choose(choiceAmount + i, limit, *amountText);
    // With a limit of 3, the step from 2 to 3 opens "Limit" and a step back opens "All" again.
    buttonStates->OpenState(choiceAmount < limit ? "All" : "Limit");
}

void WoundCount::SetHandAmount(const QString& amountString) {
    // Text that is not a number becomes 0, which shows "0/0" and leaves nothing to choose.
    handAmount = amountString.toInt();
    handChoiceAmount = Choose(0, handAmount, *handAmountText);
}

void WoundCount::SetDiscardAmount(const QString& amountString) {
    discardAmount = amountString.toInt();
    discardChoiceAmount = Choose(0, discardAmount, *discardAmountText);
}

void WoundCount::HandChangeAmount(int i) {
    handChoiceAmount = Choose(handChoiceAmount + i, handAmount, *handAmountText);
}

void WoundCount::DiscardChangeAmount(int i) {
    discardChoiceAmount = Choose(discardChoiceAmount + i, discardAmount, *discardAmountText);
}

void SpendAttackRecruit::OnEnabled() {
    buttonStates->OpenState("All");
    // Both parts restart together with the shown total, so the next sum does not include choices
    // from an earlier use.
    attackChoiceAmount = recruitChoiceAmount = 0;
    SetTotal(0);
}

void SpendAttackRecruit::SetAttackAmount(const QString& s) {
    attackAmount = s.toInt();
    attackChoiceAmount = Choose(0, attackAmount, *attackAmountText);
}

void SpendAttackRecruit::SetRecruitAmount(const QString& s) {
    recruitAmount = s.toInt();
    recruitChoiceAmount = Choose(0, recruitAmount, *recruitAmountText);
}

void SpendAttackRecruit::SetLimit(int i) {
    limit = i;
    neededText->SetText("Needed: " + QString::number(i));
}

void SpendAttackRecruit::SetTotal(int i) {
    totalText->SetText("Total: " + QString::number(i));
}

void SpendAttackRecruit::AttackChangeAmount(int i) {
    attackChoiceAmount = Choose(attackChoiceAmount + i, attackAmount, *attackAmountText);
    ShowTotal();
}

void SpendAttackRecruit::RecruitChangeAmount(int i) {
    recruitChoiceAmount = Choose(recruitChoiceAmount + i, recruitAmount, *recruitAmountText);
    ShowTotal();
}

void SpendAttackRecruit::ShowTotal() {
    const int total = attackChoiceAmount + recruitChoiceAmount;
    SetTotal(total);
    // The limit is a goal, not a cap: with 5 needed, 3 attack and 4 recruit give 7, and the state
    // stays "BothLimit".
    buttonStates->OpenState(total < limit ? "All" : "BothLimit");
}
