/*
 * Turns a finished match into experience, silver and career statistics. OnMatchPlayed works out
 * the earnings from the flags in gameOver and the seat's outcome, writes the figures for the
 * results screen back into gameOver, and then changes the stored profile through GainXp and
 * Record. League reads the prevXp and currXp written here, so this handler has to run before that
 * one.
 */
#include "standin/progress/Career.h"

#include "standin/accounts/Account.h"
#include "standin/match/MatchOutcome.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kXpForPlaying = 20;
constexpr int kXpForWinning = 40;
constexpr int kSilverForPlaying = 10;
constexpr int kSilverForWinning = 30;

void Record(StoredProfile& profile, const SeatOutcome& seat) {
    profile.stat_total_vp += seat.victoryPoints;
    profile.stat_cards_played += seat.stats.cardsPlayed;
    profile.stat_bystanders_saved += seat.stats.villagersRescued;
    profile.stat_highest_vp = std::max(profile.stat_highest_vp, seat.victoryPoints);
    profile.stat_max_attack_combo = std::max(profile.stat_max_attack_combo, seat.stats.mostAttack);
    profile.stat_max_recruit_combo = std::max(profile.stat_max_recruit_combo, seat.stats.mostRecruit);
}

}  // namespace

// Stored experience counts from the start of the current level. At level 1 with 90, a gain of 150
// makes 240; leaving level 1 takes 100 and level 2 takes 125, which ends at level 3 with 15.
void Career::GainXp(Account& account, int xp) {
    StoredProfile& profile = account.profile;
    profile.xp += xp;
    while (profile.level < kTopLevel && profile.xp >= XpToLeave(profile.level))
        profile.xp -= XpToLeave(profile.level++);
    // This bites only at the top level, where the loop stops and experience rests at 1325.
    profile.xp = std::min(profile.xp, XpToLeave(profile.level));
}

void Career::CompleteProfile(Account& account, json::object& profile) {
    profile["next_level_xp"] = XpToLeave(account.profile.level);
}

void Career::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    StoredProfile& profile = played.account.profile;
    const SeatOutcome& seat = played.outcome.seats.at(played.seat);
    const bool tied = Flag(gameOver, "tie");
    const bool won = Flag(gameOver, "win") && !tied;
    // A negative score counts as zero here. A win with 13 points gives 20 + 40 + 13 = 73
    // experience and 10 + 30 + 6 = 46 silver.
    const int points = std::max(0, seat.victoryPoints);
    const int xp = kXpForPlaying + (won ? kXpForWinning : 0) + points;
    const int silver = kSilverForPlaying + (won ? kSilverForWinning : 0) + points / 2;

    // The results screen fills the bar of the level at which the match was begun, past its end on a level-up.
    const int level = profile.level;
    gameOver["level"] = level;
    gameOver["prevXp"] = profile.xp;
    gameOver["currXp"] = profile.xp + xp;
    gameOver["maxXp"] = XpToLeave(level);
    gameOver["silverAmount"] = silver;
    // Has to follow the lines above, since it changes the level and experience they report.
    GainXp(played.account, xp);
    gameOver["levelUp"] = profile.level > level;

    profile.silver += silver;
    if (!tied) ++(won ? profile.stat_win : profile.stat_lose);
    Record(profile, seat);
}

}  // namespace standin
