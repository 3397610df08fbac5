#include "standin/session/Cheats.h"

#include <QTcpSocket>
#include <QTimer>

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/lobby/Scenarios.h"
#include "standin/match/MatchSetup.h"
#include "standin/session/Profiles.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kHighestLevel = 100;
constexpr int kHighestPrestige = 10;
/// Enough of one card for any deck.
constexpr int kMostCopies = 60;

/// Each card of a level's list as often as its count says.
QStringList CardsOf(const json::object& settings, std::string_view key) {
    QStringList cards;
    const json::value* list = settings.if_contains(key);
    if (!list || !list->is_array()) return cards;
    for (const json::value& entry : list->as_array()) {
        if (!entry.is_object()) continue;
        const QString name = Text(entry.as_object(), "cardName");
        const int count = std::clamp(Number(entry.as_object(), "count", 1), 1, kMostCopies);
        if (!name.isEmpty()) cards += QStringList(count, name);
    }
    return cards;
}

}  // namespace

std::vector<Route> Cheats::Routes() const {
    return {
        {Link::Master, "cheats command=level", &Cheats::ChangeLevel},
        {Link::Master, "cheats command=prestige", &Cheats::ChangePrestige},
        {Link::Master, "cheats command=currency", &Cheats::GiveCurrency},
        {Link::Master, "game test", &Cheats::Drop},
        {Link::Game, "game test", &Cheats::Drop},
        {Link::Master, "game unknown", &Cheats::Ignore},
        {Link::Game, "game unknown", &Cheats::Ignore},
    };
}

bool Cheats::Allowed(const Request& request) const {
    if (!server_.options.allowCheats) request.Explain("Cheats", "This server does not allow cheats.");
    return server_.options.allowCheats;
}

void Cheats::ChangeLevel(const Request& request) {
    if (!Allowed(request)) return;
    request.account.profile.level = std::clamp(Number(request.body, "value"), 1, kHighestLevel);
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
}

void Cheats::ChangePrestige(const Request& request) {
    if (!Allowed(request)) return;
    request.account.profile.prestige = std::clamp(Number(request.body, "value"), 0, kHighestPrestige);
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
}

void Cheats::GiveCurrency(const Request& request) {
    if (!Allowed(request)) return;
    const QString currency = Text(request.body, "currency").toLower();
    if (currency == "gold") {
        request.account.profile.gold += kCurrencyGift;
    } else if (currency == "silver") {
        request.account.profile.silver += kCurrencyGift;
    } else {
        return request.Explain("Cheats", "There is no currency called " + currency + ".");
    }
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
}

void Cheats::Drop(const Request& request) {
    if (!Allowed(request)) return;
    // After the request has been handled, which may still write to the connection.
    QTcpSocket* socket = request.connection.socket;
    QTimer::singleShot(0, socket, [socket] { socket->abort(); });
}

}  // namespace standin

namespace standin {

void Cheats::PlayLevel(const Request& request, const json::object& settings) {
    if (!Allowed(request)) return;
    MatchSetup setup;
    setup.lobbyType = LobbyType::Solo;
    setup.gameType = "training";
    setup.mastermind = ChosenNumber(settings, "mastermind");
    // The editor's first scheme option is "any".
    const std::optional<int> scheme = ChosenNumber(settings, "scheme");
    if (scheme && *scheme > 0) setup.scheme = scheme;
    setup.rig.tactics = CardsOf(settings, "tactics");
    setup.customDecks.villainDeck = CardsOf(settings, "villainDeck");
    setup.customDecks.heroDeck = CardsOf(settings, "heroDeck");
    setup.customDecks.startingDeck = CardsOf(settings, "starterDeck");
    server_.Get<Matches>().Start(setup, {&request.account});
}

}  // namespace standin
