/*
 * Shows match-wide counts on cards. The values are static: a setter stores the new one and
 * refreshes the displays that exist, while a display built or enabled later reads the stored value
 * through `Refresh`. `EvilWins` stands apart and writes straight to its linked labels.
 */
#include "board/overlays/CardCounters.h"

#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

void CardCounter::CardHeld() {
    // `states` is null until the display is built, and stays so if its template has no `States`.
    if (states) states->OpenState("message");
}

void CardCounter::CardDeselect() {
    if (states) states->OpenState("normal");
}

void CardCounter::Show(Ref<Label>& label, const QString& name, const QString& text) const {
    // A rebuilt display has new labels, so the one found earlier cannot be relied on.
    label = LabelNamed(name);
    if (label) label->SetText(text);
}

void CardCounter::NudgeCard() {
    Object()->SetLocalPosition(Object()->LocalPosition() - QVector3D(0, 0, 0.01f));
}

// Every display is refreshed, because a rebuilt board holds the old card and the new one until the frame ends.

void CardUIMastermindTactics::SetTacticsCount(int count) {
    tacticsCount = count;
    for (const auto& display : FindEvery<CardUIMastermindTactics>()) display->Refresh();
}

void CardUIMastermindTactics::ToggleShowTactics(bool show) {
    if (show) {
        states->OpenState("normal");
    } else {
        states->CloseAll();
    }
}

void CardUISchemeTwist::SetSchemeCount(int count) {
    schemeCount = count;
    for (const auto& display : FindEvery<CardUISchemeTwist>()) display->Refresh();
}

void CardUIEvilWins::UpdateEvilWins(int ewStatus, const QString& ewCondition) {
    status = ewStatus;
    condition = ewCondition;
    for (const auto& display : FindEvery<CardUIEvilWins>()) display->Refresh();
}

void CardUIEvilWins::UpdateEvilWinsText() {
    // Both values are written together, so status and condition stay in step.
    Show(evilWinsStatus, "evilWinsStatus", QString::number(status));
    Show(evilWinsCondition, "evilWinsCondition", condition);
}

void EvilWins::UpdateEvilWins(int escapes, int total) {
    // With 3 escapes out of 8, both labels show 5.
    remainingText->SetNumber(total - escapes);
    remainingTextDesc->SetText(QString::number(total - escapes) + " remaining!");
    evilWinsDesc->SetText("EVIL WINS IF: " + QString::number(total) + "Vorrak Villains Escape");
}
