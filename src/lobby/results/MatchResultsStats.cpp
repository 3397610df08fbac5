// The statistics page.

#include "catalogue/faces/GameResourceManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "lobby/results/MatchResults.h"
#include "match/state/GameState.h"

namespace {

// Each row pairs its label with a pointer to the member that holds its figures. The order here is
// the order on screen, and a new row needs only a new entry.
const std::pair<const char*, Figures Stats::*> kPlayerRows[] = {
    {"Deck Size", &Stats::pDeckCounts},
    {"Most Cards Drawn", &Stats::mostCardsDrawn},
    {"Most Combos Played", &Stats::totalCombosPlayed},
    {"Most Cards Played", &Stats::mostCardsPlayed},
    {"Most Attack Made", &Stats::mostMadeAttack},
    {"Most Recruit Made", &Stats::mostMadeRecruit},
    {"Tactics Defeated", &Stats::tacticsDefeated},
    {"Heroes Recruited", &Stats::heroesRecruited},
    {"Villains Defeated", &Stats::villainsDefeated},
    {"Villagers Rescued", &Stats::villagersRescued},
    {"Cards KO'd", &Stats::cardsKoed},
    {"Wounds In Deck", &Stats::woundsInDeck},
    {"Wounds Healed", &Stats::woundsHealed},
    {"Total Attack Played", &Stats::totalAttackPlayed},
    {"Total Attack Used", &Stats::totalAttackUsed},
    {"Total Recruit Played", &Stats::totalRecruitPlayed},
    {"Total Recruit Used", &Stats::totalRecruitUsed},
};

// These are single numbers for the whole match. "Tactics Defeated" reads tacticsKilled here, while
// the row of the same label for a player reads tacticsDefeated.
const std::pair<const char*, int Stats::*> kMatchRows[] = {
    {"Total Turns", &Stats::totalTurns},        {"Villain Deck Count", &Stats::vDeckCount},
    {"Hero Deck Count", &Stats::hDeckCount},    {"Tactics Defeated", &Stats::tacticsKilled},
    {"Schemes Played", &Stats::schemeCount},    {"Master Strikes Played", &Stats::strikeCount},
    {"Villains Escaped", &Stats::escapedCount},
};

// Relies on the order inside the cell: child 0 takes the label and child 1 the value.
void AddCell(QQmlComponent* source, SceneObject* parent, const QString& label, const QString& value) {
    const auto cell = Spawn(source, parent);
    cell->Child(0).As<Label>()->SetText(label);
    cell->Child(1).As<Label>()->SetText(value);
}

}  // namespace

void MatchResults::SetStats(const QString& message) {
    statsData = json::Read<Stats>(message);
    const Names& names = GameState::Reference->names;
    SetStatPlacement(names);
    // Stops at the shorter list, so neither a player without a column nor a column without a
    // player is indexed.
    for (int seat = 0; seat < std::min(names.size(), playerStats.size()); ++seat) SetPlayerStats(seat);
    SetGameStats();
    // Set last, once both parts of the page have been filled.
    hasStatData = true;
}

void MatchResults::SetStatPlacement(const Names& names) {
    // Walks the avatar slots rather than the names, so slots beyond the last player are hidden.
    // statUsernames shares the index and needs at least as many entries.
    for (int seat = 0; seat < statAvatars.size(); ++seat) {
        statAvatars[seat]->SetActive(names.HasIndex(seat));
        statAvatars[seat]->SetSprite(GameResourceManager::Reference->avatarList.ValueOr(seat));
        statUsernames[seat]->SetText(names.ValueOr(seat));
    }
}

void MatchResults::SetPlayerStats(int seat) {
    // Emptied first, so a second message replaces the rows instead of adding to them.
    playerStats[seat]->DestroyChildren();
    for (const auto& [label, field] : kPlayerRows) {
        const Figures& values = statsData.*field;
        // A list too short for this seat gives no row at all, unlike a figure that is present but
        // unreadable.
        if (!values.HasIndex(seat)) continue;
        // A figure that could not be read keeps its row, empty, so that the rows under it stay beside the others'.
        AddCell(playerStatCell, playerStats[seat], label,
                Figures::IsNone(values[seat]) ? QString() : QString::number(values[seat]));
    }
}

void MatchResults::SetGameStats() {
    gameStatsParent->DestroyChildren();
    AddCell(gameStatCell, gameStatsParent, "Match Time", GetMatchTime(statsData.matchTime));
    for (const auto& [label, field] : kMatchRows)
        AddCell(gameStatCell, gameStatsParent, label, QString::number(statsData.*field));
}

QString MatchResults::GetMatchTime(float milliseconds) {
    // The clamp turns a negative time into 0 and keeps a huge one within int before the cast.
    // Minutes are not split into hours: 3725000 ms is 3725 s and reads "62:05".
    const int seconds = int(std::clamp(milliseconds / 1000, 0.f, 1e9f));
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}
