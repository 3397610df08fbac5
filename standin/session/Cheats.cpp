/*
 * Lets a tester set an account's level, prestige, currency and campaign, replace the raid, drop a
 * connection or play a made-up level. The handlers that do anything call Allowed first and stop
 * when it says no. Numbers from the request are clamped to a range before they are stored. Changes
 * to an account are saved, and those to level, prestige and currency also push the whole profile.
 * PlayLevel has no route here: its caller passes in the level's settings.
 */
#include "standin/session/Cheats.h"

#include <QTcpSocket>
#include <QTimer>

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/lobby/Scenarios.h"
#include "standin/match/MatchSetup.h"
#include "standin/progress/Campaign.h"
#include "standin/progress/Raids.h"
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
    // A list that is missing or is no array counts as empty rather than as an error.
    if (!list || !list->is_array()) return cards;
    for (const json::value& entry : list->as_array()) {
        if (!entry.is_object()) continue;
        const QString name = Text(entry.as_object(), "cardName");
        // A count of 3 gives the name three times, a missing count gives it once, 0 is raised to 1
        // and 500 is cut to 60. The upper bound keeps a request from building a huge list.
        const int count = std::clamp(Number(entry.as_object(), "count", 1), 1, kMostCopies);
        if (!name.isEmpty()) cards += QStringList(count, name);
    }
    return cards;
}

}  // namespace

std::vector<Route> Cheats::Routes() const {
    // Drop cuts the connection its request came in on, so it is listed for both links.
    return {
        {Link::Master, "cheats command=level", &Cheats::ChangeLevel},
        {Link::Master, "cheats command=prestige", &Cheats::ChangePrestige},
        {Link::Master, "cheats command=currency", &Cheats::GiveCurrency},
        {Link::Game, "raids status=cheats", &Cheats::StartRaid},
        {Link::Game, "campaign restartCampaign", &Cheats::RestartCampaign},
        {Link::Game, "campaign setCampaignLevel", &Cheats::SetCampaignLevel},
        {Link::Master, "game test", &Cheats::Drop},
        {Link::Game, "game test", &Cheats::Drop},
        {Link::Master, "game unknown", &Cheats::Ignore},
        {Link::Game, "game unknown", &Cheats::Ignore},
    };
}

bool Cheats::Allowed(const Request& request) const {
    // The refusal is sent from here, so a caller only has to return.
    if (!server_.options.allowCheats) request.Explain("Cheats", "This server does not allow cheats.");
    return server_.options.allowCheats;
}

void Cheats::ChangeLevel(const Request& request) {
    if (!Allowed(request)) return;
    // A value of 250 is stored as 100, and a value of 0 as 1.
    request.account.profile.level = std::clamp(Number(request.body, "value"), 1, kHighestLevel);
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
}

void Cheats::ChangePrestige(const Request& request) {
    if (!Allowed(request)) return;
    // Unlike the level, prestige may go down to 0.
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
        // Leaves before the save and the push, as nothing has changed.
        return request.Explain("Cheats", "There is no currency called " + currency + ".");
    }
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
}

void Cheats::StartRaid(const Request& request) {
    if (!Allowed(request)) return;
    Raids& raids = server_.Get<Raids>();
    // The health is fixed, so the goal is what is left of it; the raid runs from now to its end.
    raids.raid.number = std::max(1, Number(request.body, "id"));
    // endTime is a length in seconds counted from now, not a moment, and is at least one second.
    raids.raid.endsAt = server_.Now() + std::max(1, Number(request.body, "endTime"));
    // A goal of 1200 sets the damage to 5000 - 1200 = 3800. The goal is at least 1, so the raid
    // never starts out already beaten.
    raids.raid.damage = Raids::kHealth - std::clamp(Number(request.body, "goalAmount"), 1, Raids::kHealth);
    // Old scores would otherwise count towards this raid's ranks and rewards, and old claims would
    // bar their players from claiming again.
    raids.raid.scores.clear();
    raids.raid.claimed.clear();
    request.Reply(raids.Status(request.account));
}

void Cheats::RestartCampaign(const Request& request) {
    if (!Allowed(request)) return;
    // The played levels and the stage go back together; the client gets no reply from here.
    request.account.campaign.clear();
    request.account.campaignStage = 1;
    server_.accounts.Save(request.account);
}

void Cheats::SetCampaignLevel(const Request& request) {
    if (!Allowed(request)) return;
    const int stage = std::clamp(Number(request.body, "stage"), 1, Campaign::kStages);
    // The world after the last is the stage boss's.
    const int world = std::clamp(Number(request.body, "world"), 1, Campaign::kWorlds + 1);
    const int level = std::clamp(Number(request.body, "level"), 1, Campaign::kLevels);
    // Every level of the stage before the one named counts as won, so that it is the next to play.
    const QString prefix = QString::number(stage) + '-';
    QList<PlayedLevel>& played = request.account.campaign;
    // The dash is part of the prefix, so clearing stage 1 leaves "10-2-3" alone. Records of other
    // stages stay, and clearing first avoids duplicates of the levels added below.
    played.removeIf([&](const PlayedLevel& one) { return one.level.startsWith(prefix); });
    for (int w = 1; w <= world; ++w) {
        // Worlds before the named one are filled completely, and the named one only up to the
        // level before. World 2, level 3 adds all of world 1, then 2-1 and 2-2; world 1, level 1
        // adds nothing.
        for (int l = 1; l <= Campaign::kLevels && (w < world || l < level); ++l) {
            played.append({prefix + QString::number(w) + '-' + QString::number(l), 0, 1, true});
        }
    }
    request.account.campaignStage = stage;
    server_.accounts.Save(request.account);
}

void Cheats::Drop(const Request& request) {
    if (!Allowed(request)) return;
    // After the request has been handled, which may still write to the connection.
    QTcpSocket* socket = request.connection.socket;
    // A timer of 0 fires when control is back in the event loop. With the socket as its context,
    // the call is dropped if the socket is destroyed first. abort closes at once and discards data
    // still waiting to be written, unlike an orderly close.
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
    // For 0, or no choice at all, the scheme is left unset.
    if (scheme && *scheme > 0) setup.scheme = scheme;
    setup.rig.tactics = CardsOf(settings, "tactics");
    setup.customDecks.villainDeck = CardsOf(settings, "villainDeck");
    setup.customDecks.heroDeck = CardsOf(settings, "heroDeck");
    setup.customDecks.startingDeck = CardsOf(settings, "starterDeck");
    // This and the three counts below are held between 0 and kMostCopies, so a stack may be empty
    // but not negative.
    setup.customDecks.villagerStack = std::clamp(Number(settings, "villagerStack"), 0, kMostCopies);
    setup.customDecks.woundStack = std::clamp(Number(settings, "woundStack"), 0, kMostCopies);
    // The settings use other names than the setup: mayorStack fills the officers, and
    // startingSchemeCount the starting twists.
    setup.customDecks.officers = std::clamp(Number(settings, "mayorStack"), 0, kMostCopies);
    setup.customDecks.startingTwists = std::clamp(Number(settings, "startingSchemeCount"), 0, kMostCopies);
    // Goes straight to Matches without opening a lobby, with the asking account as the only
    // player.
    server_.Get<Matches>().Start(setup, {&request.account});
}

}  // namespace standin
