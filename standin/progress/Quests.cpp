/*
 * Tracks daily and lifetime quests from match results and pays their rewards on request. The
 * tables below define the quests, while each account stores its progress by quest id.
 * OnMatchPlayed advances that progress, CompleteProfile lists it for the client, and Claim checks
 * it before paying. All three call Renew first, so daily progress from an earlier day is never
 * counted, shown or paid. PrestigeUp stands apart and trades the top level for a step of prestige.
 */
#include "standin/progress/Quests.h"

#include <span>

#include "standin/Server.h"
#include "standin/match/MatchOutcome.h"
#include "standin/progress/Career.h"
#include "standin/session/Profiles.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

// Selects what a match adds to a quest. A new value needs its own case in OnMatchPlayed, or its
// quests stay at zero.
enum class Counts { Matches, Wins, CampaignWins, FirstWorldWins, VictoryPoints };

struct Definition {
    int id;
    const char* description;
    int goal;
    const char* reward;
    Counts counts;
};

// Order matters, because Claim picks a quest by its position, while stored progress hangs on the
// id. Both tables must also have the same length: std::span carries an array's length in its type,
// and the code that puts the two spans side by side needs one type.
const Definition kDaily[] = {
    {1, "Play 2 matches", 2, "50 silver", Counts::Matches},
    {2, "Win a level of the campaign", 1, "25 gold", Counts::CampaignWins},
    {3, "Score 30 victory points", 30, "1 plusOneAttack", Counts::VictoryPoints},
};
const Definition kLifetime[] = {
    {11, "Win 10 matches", 10, "100 gold", Counts::Wins},
    {12, "Free Ysmay's towns: win all six levels of the first world", 6, "200 silver", Counts::FirstWorldWins},
    {13, "Score 500 victory points", 500, "50 gold", Counts::VictoryPoints},
};

json::array Listed(Account& account, std::span<const Definition> definitions,
                   QuestProgress& (*progress)(Account&, int)) {
    json::array quests;
    for (const Definition& quest : definitions) {
        const QuestProgress& held = progress(account, quest.id);
        // Stored progress runs on past the goal, so it is cut for display: 34 points towards 30
        // show as 30 and completed.
        const int amount = std::min(held.progress, quest.goal);
        const char* status = held.claimed ? "claimed" : amount >= quest.goal ? "completed" : "inProgress";
        quests.push_back(Object({{"id", quest.id},
                                 {"goalAmount", quest.goal},
                                 {"currentAmount", amount},
                                 {"description", quest.description},
                                 {"reward", quest.reward},
                                 {"status", status}}));
    }
    return quests;
}

// Splits a reward at its first space, so "50 silver" gives the count 50 and the kind "silver". A
// kind not named here pays nothing, so a new one in the tables needs a line here too.
void Pay(StoredProfile& profile, const QString& reward) {
    const int count = reward.section(' ', 0, 0).toInt();
    const QString kind = reward.section(' ', 1);
    if (kind == "gold") profile.gold += count;
    if (kind == "silver") profile.silver += count;
    if (kind == "plusOneAttack") profile.plusOneAttack += count;
}

}  // namespace

std::vector<Route> Quests::Routes() const {
    return {
        {Link::Master, "profile status=claimReward", &Quests::Claim},
        {Link::Master, "profile status=prestigeUp", &Quests::PrestigeUp},
    };
}

// Creates the record on first use, so a quest added to a table needs no preparation of existing
// accounts. Fetch the reference anew for each quest, since a later call may append to the list.
QuestProgress& Quests::Progress(Account& account, int id) {
    const auto found = std::ranges::find(account.quests, id, &QuestProgress::id);
    return found != account.quests.end() ? *found : account.quests.emplace_back(QuestProgress{id});
}

// The first call on a new day replaces the daily records, including finished quests whose reward
// was not claimed. Lifetime records stay.
void Quests::Renew(Account& account) const {
    const qint64 today = server_.Now() / kDaySeconds;
    if (std::exchange(account.questDay, today) == today) return;
    for (const Definition& quest : kDaily) Progress(account, quest.id) = {quest.id};
}

void Quests::CompleteProfile(Account& account, json::object& profile) {
    Renew(account);
    profile["dailyAchievements"] = Listed(account, kDaily, &Progress);
    profile["lifeTimeAchievements"] = Listed(account, kLifetime, &Progress);
    profile["canPrestige"] = account.profile.level >= Career::kTopLevel;
}

void Quests::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    Account& account = played.account;
    Renew(account);
    const bool won = Flag(gameOver, "win") && !Flag(gameOver, "tie");
    // Empty for a match outside the campaign, which is how CampaignWins tells the two apart.
    const QString level = Text(gameOver, "campaignLevel");
    const int points = std::max(0, played.outcome.seats.at(played.seat).victoryPoints);
    const auto advance = [&](const Definition& quest) {
        switch (quest.counts) {
            case Counts::Matches: return 1;
            case Counts::Wins: return int(won);
            case Counts::CampaignWins: return int(won && !level.isEmpty());
            case Counts::FirstWorldWins:
                // A win whose reward is already "Owned" does not count. The closing hyphen in the
                // prefix keeps a world numbered 10 or above from matching.
                return int(won && Text(gameOver, "campaignReward") != "Owned" && level.startsWith("1-1-"));
            case Counts::VictoryPoints: return points;
        }
        return 0;
    };
    for (const auto& list : {std::span(kDaily), std::span(kLifetime)})
        for (const Definition& quest : list) Progress(account, quest.id).progress += advance(quest);
}

void Quests::Claim(const Request& request) {
    Account& account = request.account;
    Renew(account);
    // Any type other than "daily_achievements" means the lifetime list.
    const std::span<const Definition> list =
        Text(request.body, "type") == "daily_achievements" ? std::span(kDaily) : std::span(kLifetime);
    // A position from 0, not an id: index 1 of the lifetime list is quest 12. A missing index
    // becomes -1 and is refused.
    const int index = Number(request.body, "index", -1);
    if (index < 0 || index >= int(list.size())) return request.Explain("Error:", "There is no such quest.");
    const Definition& quest = list[index];
    QuestProgress& held = Progress(account, quest.id);
    if (held.claimed || held.progress < quest.goal) return request.Explain("Error:", "That quest is not done yet.");
    // Set before paying and saved with the reward, so a repeated request is refused by the check
    // above.
    held.claimed = true;
    Pay(account.profile, quest.reward);
    server_.accounts.Save(account);
    server_.Get<Profiles>().Push(account);
}

void Quests::PrestigeUp(const Request& request) {
    StoredProfile& profile = request.account.profile;
    if (profile.level < Career::kTopLevel)
        return request.Explain("Prestige:", QString("Reach level %1 first.").arg(Career::kTopLevel));
    ++profile.prestige;
    // Level and experience start over, while silver, gold and statistics are kept.
    profile.level = 1;
    profile.xp = 0;
    server_.accounts.Save(request.account);
    request.Reply(Message("prestigeLevelUp"));
    server_.Get<Profiles>().Push(request.account);
}

}  // namespace standin
