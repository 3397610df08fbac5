#include "lobby/profile/Leaderboard.h"

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/json/MarkedSlots.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"

namespace {

constexpr double kLastSeconds = 30;

struct leaderboardPlayer {
    /// -1 is no rank; so is one that cannot be read, which would otherwise show as 0.
    int rank = -1;
    QString name;
    int xp = 0;
    /// Not on the wire: the entry could not be read (see MarkedSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(leaderboardPlayer, (), (rank, name, xp))

struct leaderboardTableStruct {
    int leagueTimer = 0;
    /// The last is the player's own row, by its place: a last entry that cannot be read is no other player's.
    json::MarkedSlots<leaderboardPlayer> leaderBoardPlayers;
};
BOOST_DESCRIBE_STRUCT(leaderboardTableStruct, (), (leagueTimer, leaderBoardPlayers))

void FillRow(const SceneObject& row, const leaderboardPlayer& player) {
    row.Child(0).As<Label>()->SetText(Strings::RankText(player.rank, "%1."));
    row.Child(1).As<Label>()->SetText(player.name);
    row.Child(2).As<Label>()->SetText("XP " + QString::number(player.xp));
}

QString TimeLeft(double seconds) {
    if (seconds <= kLastSeconds) return QString::number(seconds) + 's';
    const int hours = seconds / 3600;
    const int minutes = std::nearbyint(std::fmod(seconds / 60, 60));
    return QString("ends in %1d %2h %3m").arg(hours / 24).arg(hours % 24).arg(minutes);
}

}  // namespace

void Leaderboard::SetLeaderboard(const QString& message) {
    const auto table = json::Read<leaderboardTableStruct>(message);
    const json::MarkedSlots<leaderboardPlayer>& players = table.leaderBoardPlayers;
    MyExtensionMethods::DestroyAndClear(leaderBoardCells);
    // The listed players need only their order: one that cannot be read has no row.
    for (int i = 0; i < players.size() - 1; ++i)
        if (players.HasEntry(i))
            FillRow(*leaderBoardCells.emplace_back(Spawn(leaderBoardCell, leaderBoardCellParent)), players[i]);

    const bool own = players.HasEntry(players.size() - 1);
    playerLeaderBoardCell->SetActive(own);
    if (own) FillRow(*playerLeaderBoardCell, players.back());
    LeagueCountdown::Reference->SetCurrentTime(table.leagueTimer);
}

void LeagueCountdown::OnFrame() {
    currentTime = std::max(currentTime, 0.0);
    if (currentTime == 0) return;
    if (currentTime != shownTime_) countdownText->SetText(TimeLeft(shownTime_ = currentTime));
    timer += Clock::FrameTime();
    if (timer < 1) return;
    timer -= 1;
    currentTime -= 1;
}
