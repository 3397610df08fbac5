/*
 * Keeps the per-thread state of a JSON reading: its place in the text, its options and the values
 * it could not use. Readings on one thread form a stack through outer_, so a nested one hides the
 * outer until it ends. NoteUnread turns the path in hand into a place that Unread::Has can look up
 * later.
 */
#include "engine/json/Json.h"

#include "engine/core/Errors.h"

namespace json {
namespace {

thread_local detail::Reading* current = nullptr;

}  // namespace

bool Unread::Has(QStringView place) const {
    for (const QString& unread : places) {
        if (!unread.startsWith(place)) continue;
        // The match must end where a name ends: "friends[2]" answers for "friends" but not for
        // "friend".
        if (unread.size() == place.size() || unread[place.size()] == '.' || unread[place.size()] == '[') return true;
    }
    return false;
}

namespace detail {

Reading::Reading(Value root, Missing missing, Nested nested) : missing(missing), nested(nested), outer_(current) {
    // A message names itself by its id, which is what a developer looks for in the log.
    if (const Value id = root.Member("messageId"); id.IsText()) source_ = id.ToText();
    current = this;
}

Reading::~Reading() {
    current = outer_;
}

Reading* Reading::Current() {
    return current;
}

void Reading::NoteUnread(Fate fate) {
    QString place;
    for (const Step& step : path_) {
        // An index of -1 marks a key. Steps players, 0, name give "players[0].name", and no steps
        // give the empty place that Whole() looks for.
        if (step.index >= 0) {
            place += '[' + QString::number(step.index) + ']';
        } else {
            if (!place.isEmpty()) place += '.';
            place += QString::fromUtf8(step.key.data(), qsizetype(step.key.size()));
        }
    }
    unread.places.push_back(place);
    const QString what = place.isEmpty() ? QString("the whole text") : place;
    const QString where = source_.isEmpty() ? QString() : " of \"" + source_ + "\"";
    const char* outcome = fate == Fate::LeftOut   ? ": left out"
                          : fate == Fate::Emptied ? ": its place left empty"
                                                  : ": left as it was";
    LogLine("Unreadable " + what + where + outcome);
}

bool ResetsMissing() {
    return current && current->missing == Missing::Reset;
}

bool ReadsNestedAsText() {
    // With no reading in progress, nested values are refused.
    return current && current->nested == Nested::AsText;
}

}  // namespace detail
}  // namespace json
