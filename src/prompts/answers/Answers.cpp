/*
 * Builds the text of an answer from a pick. Field and Flag make the pieces, Pick::With wraps them,
 * and the functions that return an Answer wrap another rule or fix a value, so that rules can be
 * nested. An empty Reply passes outward as a refusal.
 */
#include "prompts/answers/Answers.h"

namespace prompts {
namespace {

// Starts with a comma because fields follow a prefix: Field("cardIndex", 3) gives , "cardIndex":
// 3.
QString Key(const char* key) {
    return ", " + json::Quote(key) + ": ";
}

}  // namespace

Pick::Pick(Prompt& asked, Ref<SceneObject> picked)
    : prompt(asked),
      object(picked),
      name(picked->Name()),
      place(Board().GetLocation(picked)),
      index(Board().GetIndex(picked)) {}

QString Field(const char* key, int value) {
    return Key(key) + QString::number(value);
}

QString Field(const char* key, const QString& value) {
    return Key(key) + json::Quote(value);
}

QString Flag(const char* key) {
    return Key(key) + "true";
}

Reply Done(const Pick& pick) {
    return pick.With(Flag("done"));
}

Reply DoneSpaced(const Pick& pick) {
    return pick.With(Flag("done") + ' ');
}

Reply Index(const Pick& pick) {
    return pick.With(Field("cardIndex", pick.index));
}

Reply IndexAndPlace(const Pick& pick) {
    return IndexAt(pick.place)(pick);
}

Answer IndexAt(const QString& place) {
    // Captures by value, since the returned Answer is called after this function's arguments are
    // gone.
    return [=](const Pick& pick) { return pick.With(Field("cardIndex", pick.index) + Field("location", place)); };
}

Answer From(const QStringList& places, const Answer& answer) {
    return [=](const Pick& pick) { return places.contains(pick.place) ? answer(pick) : Reply(); };
}

Answer Listed(const Answer& answer) {
    return [=](const Pick& pick) { return pick.index != -1 ? answer(pick) : Reply(); };
}

Answer OrDone(const Answer& answer, const Answer& decline) {
    return [=](const Pick& pick) { return pick.Contains("DONE") ? decline(pick) : answer(pick); };
}

Answer Unspent(const Answer& answer) {
    // Keeps only the inner text, so a pick that the inner rule refuses stays refused.
    return [=](const Pick& pick) { return Reply{answer(pick).text, false}; };
}

}  // namespace prompts
