/*
 * Ranks accounts by the experience earned in the current week and sends each player the table.
 * OnMatchPlayed adds to the account's weekly total and marks the table as changed; the next Tick
 * sends it to everyone online, so several matches between two ticks cost one round of sending. A
 * new week also triggers a round.
 */
#include "standin/progress/League.h"

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kRowsListed = 50;
constexpr int kUnranked = -1;

json::object Row(int rank, const Account& account, int xp) {
    return Object({{"rank", rank}, {"name", account.Name()}, {"xp", xp}, {"maxVp", account.profile.stat_highest_vp}});
}

}  // namespace

qint64 League::Week() const {
    return server_.Now() / kWeekSeconds;
}

void League::OnSignedIn(Account& account, Link link) {
    if (link == Link::Master) SendTable(account);
}

void League::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    Account& account = played.account;
    // The exchange stamps the account with this week and yields the old stamp; a different one
    // means the total belongs to an earlier week.
    if (std::exchange(account.leagueWeek, Week()) != Week()) account.leagueXp = 0;
    // Needs the figures Career puts into gameOver. Its currXp is not capped, so players at the top
    // level still earn league points.
    account.leagueXp += Number(gameOver, "currXp") - Number(gameOver, "prevXp");
    changed_ = true;
}

void League::Tick(double) {
    if (!changed_ && weekSent_ == Week()) return;
    changed_ = false;
    weekSent_ = Week();
    for (const Account* account : server_.Online()) SendTable(*account);
}

void League::SendTable(const Account& account) {
    QList<Account*> ranked = server_.accounts.All();
    // An account that has not played this week still holds its old total, so the stamp decides who
    // is listed.
    ranked.removeIf([this](const Account* other) { return other->leagueWeek != Week(); });
    std::ranges::stable_sort(ranked, std::greater(), &Account::leagueXp);

    json::array rows;
    for (const Account* other : ranked.mid(0, kRowsListed))
        rows.push_back(Row(rows.size() + 1, *other, other->leagueXp));
    // The last row is the player's own.
    const int place = ranked.indexOf(&account);
    // A listed player therefore appears twice, and one without a match this week gets rank -1 with
    // 0 experience.
    rows.push_back(place < 0 ? Row(kUnranked, account, 0) : Row(place + 1, account, account.leagueXp));
    const qint64 secondsLeft = kWeekSeconds - server_.Now() % kWeekSeconds;
    server_.Send(account, Link::Master,
                 Message("leaderBoardPlayers", {{"leagueTimer", secondsLeft}, {"leaderBoardPlayers", rows}}));
}

}  // namespace standin
