/*
 * Keeps one shared raid in memory and carries it from its live time through a rest to the next
 * number. No clock drives this: a status or start request calls Refresh, which begins the next
 * raid when it is due. Starting a match notes the raid's number against the account, and the end
 * of a match takes that note back to credit damage and score. Once the raid is over, by time or by
 * damage, each player with a score may claim once, until the next raid wipes scores and claims
 * together.
 */
#include "standin/progress/Raids.h"

#include "standin/Server.h"
#include "standin/economy/Inventory.h"
#include "standin/economy/ItemCatalogue.h"
#include "standin/lobby/Lobbies.h"
#include "standin/match/MatchOutcome.h"
#include "standin/progress/Energy.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

struct Foe {
    const char* mastermind;
    int mastermindNumber;
    const char* scheme;
    int schemeNumber;
    const char* setup;
};
const Foe kFoes[] = {
    {"Cindrax Stormmaw Epic", 10, "The Seventh Bell", 1,
     "The storm is loose over the whole city: every player fights the same dragon, and every blow counts."},
    {"Zurm Mirebane Epic", 8, "Poison the Wells", 4,
     "The delta is rising. Each match against Zurm drains a little more of it."},
};
constexpr int kSilverReward = 25;
constexpr int kRowsListed = 50;
constexpr int kChests = 3;

const Foe& FoeOf(int number) {
    // Raid numbers count from 1, so raid 1 gets the first foe, raid 2 the second and raid 3 the
    // first again.
    return kFoes[(number - 1) % std::size(kFoes)];
}

}  // namespace

Raids::Raids(Server& server) : Topic(server) {
    // The first raid goes live as soon as the topic is built.
    raid.endsAt = server.Now() + kLiveSeconds;
}

std::vector<Route> Raids::Routes() const {
    return {
        {Link::Game, "raids status=raidInfo", &Raids::SendStatus},
        {Link::Game, "privateMatch create levelSetup=raid", &Raids::Start},
        {Link::Master, "inventory status=claimReward", &Raids::Claim},
    };
}

bool Raids::IsLive() const {
    // A raid also ends early, when the damage reaches kHealth. endsAt stays as it was, so the rest
    // is still counted from the planned end.
    return server_.Now() < raid.endsAt && raid.damage < kHealth;
}

bool Raids::HasClaim(const Account& account) const {
    return !IsLive() && raid.scores.contains(account.Name()) && !raid.claimed.contains(account.Name());
}

void Raids::Refresh() {
    // With two days live and one of rest, a raid begun at second 0 is replaced by the first call
    // at second 259200 or later. The new raid's two days run from that call, not from the end of
    // the rest.
    if (IsLive() || server_.Now() < raid.endsAt + kRestSeconds) return;
    // Replacing the whole struct drops the old scores and claims, so a reward not claimed by now
    // is gone.
    raid = {raid.number + 1, server_.Now() + kLiveSeconds, 0, {}, {}};
}

json::object Raids::Status(const Account& account) const {
    const int score = raid.scores.value(account.Name());
    QList<int> better;
    for (const int other : raid.scores) better.append(other);
    // One more than the number of strictly higher scores, so equals share a rank: 30, 20 and 20
    // rank 1, 2 and 2. A player without a score gets -1.
    const int rank = raid.scores.contains(account.Name())
                         ? int(std::ranges::count_if(better, [score](int other) { return other > score; })) + 1
                         : -1;
    QString status = "pending";
    // Outside the live time this counts down to the next raid, for a player with a claim too.
    // After an early victory it includes what was left of the planned two days.
    qint64 time = raid.endsAt + kRestSeconds - server_.Now();
    if (IsLive()) {
        status = "live";
        time = raid.endsAt - server_.Now();
    } else if (HasClaim(account)) {
        status = "raidFinished";
    }
    const bool claim = HasClaim(account);
    // The reward text is filled only for a claim that pays silver; for a claim that pays a chest
    // it stays empty.
    return Message("raidStatus",
                   {{"status", status},
                    {"claim", claim},
                    {"time", std::max<qint64>(0, time)},
                    {"reward", claim && score < kScoreForChest ? QString("%1 silver").arg(kSilverReward) : QString()},
                    {"raidPosition", rank},
                    {"raidScore", score},
                    {"victory", raid.damage >= kHealth}});
}

json::object Raids::Info(const Account& account) const {
    const Foe& foe = FoeOf(raid.number);
    json::array contents;
    for (const Item* item : ItemsIn(kEventChest)) contents.push_back(ItemRecord(*item));

    QList<QPair<QString, int>> ranked;
    for (auto score = raid.scores.begin(); score != raid.scores.end(); ++score)
        ranked.append({score.key(), score.value()});
    // Highest score first; the hash hands the scores over in no useful order.
    std::ranges::stable_sort(ranked, std::greater(), &QPair<QString, int>::second);
    json::array rows;
    for (const auto& [name, score] : ranked.mid(0, kRowsListed))
        rows.push_back(Object({{"rank", rows.size() + 1}, {"name", name}, {"xp", score}}));
    const auto own = std::ranges::find(ranked, account.Name(), &QPair<QString, int>::first);
    // The player's own row always comes last, even when the player is already among the listed
    // ones, so there are at most 51 rows. Without a score it carries rank -1 and 0 xp.
    rows.push_back(Object({{"rank", own == ranked.end() ? -1 : int(own - ranked.begin()) + 1},
                           {"name", account.Name()},
                           {"xp", own == ranked.end() ? 0 : own->second}}));

    const json::object info = Object({{"goalType", "damage"},
                                      {"goalAmount", kHealth},
                                      {"currentAmount", raid.damage},
                                      {"mastermind", foe.mastermind},
                                      {"scheme", foe.scheme},
                                      {"setup", foe.setup},
                                      {"energy", kEnergy},
                                      {"chestContents", contents},
                                      {"time", std::max<qint64>(0, raid.endsAt - server_.Now())}});
    return Message("raidInfo", {{"raidInfo", info}, {"raidLeaderboard", rows}});
}

void Raids::SendStatus(const Request& request) {
    // Comes first so that both replies describe the same, current raid.
    Refresh();
    request.Reply(Info(request.account));
    request.Reply(Status(request.account));
}

void Raids::Start(const Request& request) {
    Refresh();
    if (!IsLive()) return request.Explain("Raids:", "The raid is over. The next one is coming.");
    const Foe& foe = FoeOf(raid.number);
    MatchSetup setup;
    // A raid is started as a private match, as a campaign level is, and its results say so.
    setup.lobbyType = LobbyType::Private;
    setup.gameType = "raid";
    setup.mastermind = foe.mastermindNumber;
    setup.scheme = foe.schemeNumber;
    setup.energy = request.account.profile.removedAllEnergy == 1 ? 0 : kEnergy;
    // This is only a check; the cost itself travels on in the setup.
    if (!server_.Get<Energy>().CanAfford(request.account, setup.energy)) return request.Refuse("Insufficient energy");
    // Ties the match to this raid, so that finishing it after the next raid has begun adds nothing
    // to that one.
    playing_[&request.account] = raid.number;
    server_.Get<Lobbies>().OpenSolo(request, setup);
}

void Raids::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    // take removes the note and gives 0 when there is none. Raid numbers start at 1, so a match
    // without a note never counts, and one begun in raid 3 does not count in raid 4.
    if (playing_.take(&played.account) != raid.number || !IsLive()) return;
    const int points = std::max(0, played.outcome.seats.at(played.seat).victoryPoints);
    const bool won = Flag(gameOver, "win") && !Flag(gameOver, "tie");
    // A win with 12 points does 12 * 10 + 100 = 220 damage and adds 12 + 10 = 22 to the score.
    // Negative points count as 0, and a tie earns no bonus.
    const int damage = points * 10 + (won ? 100 : 0);
    raid.damage += damage;
    // The entry is made even when 0 is added, and being in scores is what entitles a player to a
    // claim.
    raid.scores[played.account.Name()] += points + (won ? 10 : 0);
}

void Raids::Claim(const Request& request) {
    Account& account = request.account;
    // There is no Refresh here, so a reward can still be claimed after the rest, until a status or
    // start request begins the next raid.
    if (!HasClaim(account)) return request.Explain("Raids:", "There is no raid reward for you to claim.");
    // Noted before anything is given, so that a second request finds no claim.
    raid.claimed.append(account.Name());
    Inventory& inventory = server_.Get<Inventory>();
    if (raid.scores.value(account.Name()) < kScoreForChest) return inventory.AddSilver(account, kSilverReward);

    // Three chests, of which the chosen one is first and is the one given.
    QList<const Item*> items = ItemsIn(kEventChest);
    json::array rewards;
    for (int k = 0; k < kChests && !items.isEmpty(); ++k) {
        // Taking the item out of the list keeps the chests different from one another; the loop
        // stops early when the list runs out.
        const Item* item = items.takeAt(server_.Roll(items.size()));
        if (k == 0) inventory.GiveItem(account, item->id);
        rewards.push_back(ItemRecord(*item));
    }
    request.Reply(Message("raidReward", {{"rewards", rewards}}));
}

}  // namespace standin
