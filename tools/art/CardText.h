#pragma once

#include <QJsonObject>
#include <QStringList>

namespace art {

/// Words the rules of a catalogue card (docs/catalogue.md), one paragraph a string, so that a face says what the
/// card does. Printed points and costs are not repeated. For an epic mastermind, pass its card with the epic
/// character's `effects`.
///
/// Keywords stand in <b></b> and flavour in <i></i>. A word in braces is an icon: {attack}, {recruit}, a class such
/// as {magic} or a team such as {gearlings}. Throws std::runtime_error for a word outside the vocabulary.
QStringList RulesText(const QJsonObject& card);

}  // namespace art
