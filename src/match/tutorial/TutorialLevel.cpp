#include "match/tutorial/TutorialLevel.h"

#include <QFile>

namespace {

/// "#", two digits and a blank.
constexpr int kStepNumberLength = 4;

}  // namespace

void TutorialLevel::StripStepNumbers() {
    for (TutorialState& step : tutorialStates) {
        if (step.words.startsWith('#')) step.words = step.words.mid(kStepNumberLength);
    }
}

void TutorialLevel::AddNumbers() {
    for (int i = 0; i < tutorialStates.size(); ++i) {
        TutorialState& step = tutorialStates[i];
        step.words = (i < 10 ? "#0" : "#") + QString::number(i) + ' ' + step.words;
        step.index = i;
    }
}

namespace tutorial {

TutorialScript Load(int number) {
    QFile file(QString(":/data/tutorials/tutorial_%1.json").arg(number));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The script holds the messages it plays as records, each kept as its text.
    auto script = json::Read<TutorialScript>(QString::fromUtf8(file.readAll()), json::Nested::AsText);
    script.StripStepNumbers();
    return script;
}

}  // namespace tutorial
