/*
 * Turns a tutorial's JSON text into a script and checks the entries in it that point at cards.
 * Load finds the resource file by number and hands its text to Read, which parses it, strips the
 * step numbers and passes each action, highlight and selection through ReadMark. A bad entry is
 * logged and listed in `unread` but stays in the script, so reading goes on to the end.
 */
#include "match/tutorial/TutorialLevel.h"

#include <QFile>
#include <QRegularExpression>

#include "engine/core/Errors.h"

namespace {

/// "#", two digits and a blank.
constexpr int kStepNumberLength = 4;

}  // namespace

void TutorialLevel::StripStepNumbers() {
    for (TutorialState& step : tutorialStates) {
        // The test is on "#" alone: "#07 Draw" becomes "Draw", and words without the sign stay
        // whole.
        if (step.words.startsWith('#')) step.words = step.words.mid(kStepNumberLength);
    }
}

// Expects words without numbers, since it would put a second number before the first. Step 7 gets
// "#07 " and step 12 gets "#12 ".
void TutorialLevel::AddNumbers() {
    for (int i = 0; i < tutorialStates.size(); ++i) {
        TutorialState& step = tutorialStates[i];
        step.words = (i < 10 ? "#0" : "#") + QString::number(i) + ' ' + step.words;
        step.index = i;
    }
}

namespace tutorial {

Mark ReadMark(const QString& entry) {
    const qsizetype split = entry.indexOf('_');
    // An empty entry also ends here, as an empty name that counts as readable, so a step without a
    // selectCard is not reported.
    if (split < 0) return {.name = entry};
    // An index is digits alone; a sign or a blank, which a number's text may carry, places no card.
    static const QRegularExpression kCard(QRegularExpression::anchoredPattern(R"(([^_]+)_(\d{1,6}))"));
    // The pattern must fit the whole entry: "city_0" gives "city" and 0, while "_3" fails for want
    // of a name. Six digits at most keep toInt within range.
    const QRegularExpressionMatch card = kCard.match(entry);
    if (!card.hasMatch()) return {.name = entry, .unreadable = true};
    return {.name = card.captured(1), .index = card.captured(2).toInt()};
}

TutorialScript Read(const QString& text, const QString& source) {
    // The script holds the messages it plays as records, each kept as its text.
    auto script = json::Read<TutorialScript>(text, json::Nested::AsText);
    script.StripStepNumbers();
    // Adds to the places that the JSON reading may already have listed, in the form
    // "tutorialStates[2].playerActions[0].action".
    const auto check = [&](const QString& entry, const QString& place) {
        if (!ReadMark(entry).unreadable) return;
        script.unread.places.push_back(place);
        LogLine(QString("Unreadable %1 of %2: \"%3\" names no card, and marks none").arg(place, source, entry));
    };
    for (int i = 0; i < script.tutorialStates.size(); ++i) {
        const TutorialState& step = script.tutorialStates[i];
        const QString at = QString("tutorialStates[%1].").arg(i);
        for (int k = 0; k < step.playerActions.size(); ++k)
            check(step.playerActions[k].action, at + QString("playerActions[%1].action").arg(k));
        for (int k = 0; k < step.hilightStates.size(); ++k)
            check(step.hilightStates[k], at + QString("hilightStates[%1]").arg(k));
        check(step.selectCard, at + "selectCard");
    }
    return script;
}

TutorialScript Load(int number) {
    const QString name = QString("tutorial_%1.json").arg(number);
    QFile file(":/data/tutorials/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return Read(QString::fromUtf8(file.readAll()), name);
}

}  // namespace tutorial
