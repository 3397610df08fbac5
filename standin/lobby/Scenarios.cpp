/*
 * Reads the built-in catalogue and draws from it the mastermind and scheme that a match setup
 * leaves open.
 */
#include "standin/lobby/Scenarios.h"

#include <QFile>

#include "standin/Server.h"
#include "standin/match/MatchSetup.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

const QString kCore = "Core";

// Lists the numbers that may be drawn. An entry without an expansion counts as core, and epic ones
// are left out. If the expansion offers nothing, the core set is tried under the same solo rule;
// that call passes kCore itself, so it goes no deeper.
QList<int> Candidates(const char* list, const char* numberKey, const QString& expansion, bool solo) {
    QList<int> numbers;
    for (const json::value& entry : CatalogueFile().at(list).as_array()) {
        const json::object& record = entry.as_object();
        const QString from = record.contains("expansion") ? Text(record, "expansion") : kCore;
        const bool unfit = Flag(record, "epic") || (solo && Text(record, "playableInSolo") == "false");
        if (record.contains(numberKey) && !unfit && from.compare(expansion, Qt::CaseInsensitive) == 0)
            numbers.append(Number(record, numberKey));
    }
    return numbers.isEmpty() && expansion != kCore ? Candidates(list, numberKey, kCore, solo) : numbers;
}

}  // namespace

const json::value& CatalogueFile() {
    // Parsed on the first call only; the reference stays valid from then on.
    static const json::value kCatalogue = [] {
        QFile file(":/standin/catalogue.json");
        file.open(QIODevice::ReadOnly);
        return Parse(file.readAll());
    }();
    return kCatalogue;
}

std::optional<int> ChosenNumber(const json::object& settings, const char* key) {
    // A missing number reads as -1 and so counts as open, while 0 is a choice.
    const int number = Number(settings, key, -1);
    return number < 0 ? std::nullopt : std::optional(number);
}

// Call it once setup.seats is filled. Bots count as seats, so one player with one bot is not solo.
void DrawScenario(Server& server, MatchSetup& setup, const QString& expansion) {
    const auto draw = [&](const char* list, const char* numberKey) {
        const QList<int> numbers = Candidates(list, numberKey, expansion, setup.seats.size() == 1);
        return numbers.at(server.Roll(numbers.size()));
    };
    if (!setup.mastermind) setup.mastermind = draw("characters", "mmServerValue");
    if (!setup.scheme) setup.scheme = draw("cards", "schemeIntValue");
}

}  // namespace standin
