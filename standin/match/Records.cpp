/*
 * Turns the table into groups of JSON fields, reading it and changing nothing. Small groups such
 * as City, Counts and Glows are built on their own, and Snapshot merges them into the whole match
 * as one viewer sees it. Many lists are positional: the index is a city space, an HQ slot or a
 * seat, so gaps are filled in rather than left out. Stats and GameOver sum up a match, with lists
 * by seat or by placement.
 */
#include "standin/match/Records.h"

#include <cmath>

namespace standin::rules::records {

namespace {

// Stands in the adjusted lists for a place with no figure to show, so that the indexes of the
// others hold.
constexpr int kUnchanged = -1;
constexpr int kAllyFlags = 3;

// Calls entry with 0 to count - 1, in that order; a count of 0 gives an empty array.
json::array Numbered(int count, const auto& entry) {
    json::array list;
    for (int i = 0; i < count; ++i) list.emplace_back(entry(i));
    return list;
}

json::object VillagerList(const Pile& villagers) {
    return {{"villagerTypeArray", Names(villagers)}};
}

std::string EvilCondition(const Scheme& scheme) {
    static const std::map<std::string, const char*> texts{
        {"twists", "Evil wins at Scheme Twist #."},
        {"heroDeck", "Evil wins when the hero deck runs out."},
        {"woundStack", "Evil wins when the Wounds run out."},
        {"escapedVillains", "Evil wins when # villains have escaped."},
        {"escapedVillagers", "Evil wins when # villagers have been carried off."},
        {"escapedThralls", "Evil wins when # Risen Thralls have escaped."},
        {"escapedHeroes", "Evil wins when # heroes have been led out of the city."},
        {"hqVillains", "Evil wins when # villains sit in the Guild Hall."},
        {"fear", "Evil wins when fear reaches #."},
        {"koHeroes", "Evil wins when # heroes of a class have been KO'd."},
        {"destroyed", "Evil wins when # city spaces have been destroyed."},
    };
    // A limit of 7 turns the "twists" text into "Evil wins at Scheme Twist 7."; a text without #
    // stays as it is. at() throws for a counter that has no text, so a new evilCounter needs a row
    // in the map.
    return QString(texts.at(scheme.evilCounter)).replace('#', QString::number(scheme.evilLimit)).toStdString();
}

// Each list runs in the order of setup.seats, so that one index finds all the looks of one seat.
json::object Cosmetics(const MatchSetup& setup) {
    return {
        {"cardBackIDs", Listed(setup.seats, &SeatSetup::cardBack)},
        {"gameBoardIDs", Listed(setup.seats, &SeatSetup::gameBoard)},
        {"avatarIDs", Listed(setup.seats, &SeatSetup::avatar)},
        {"avatarFramesIDs", Listed(setup.seats, &SeatSetup::avatarFrame)},
        {"levels", Listed(setup.seats, &SeatSetup::level)},
        {"prestige", Listed(setup.seats, &SeatSetup::prestige)},
        {"attackEffects", Listed(setup.seats, &SeatSetup::attackEffect)},
        {"recruitEffects", Listed(setup.seats, &SeatSetup::recruitEffect)},
    };
}

}  // namespace

// For the HQ the lists are sent empty, one per slot, in the same shape as the city's. A refused
// fight sends this group along with its reason.
json::object VillagerNames(const Table& table) {
    return {
        {"villagerTypes", Listed(table.city, [](const Foe& foe) { return VillagerList(foe.villagers); })},
        {"villagerTypesHQ", json::array(kSpaces, VillagerList({}))},
        {"villagerTypesMM", Names(table.mastermind.villagers)},
    };
}

json::object City(const Table& table) {
    json::array vorraks;
    json::array vorrakAttack;
    for (int space = 0; space < kSpaces; ++space) {
        const Card* card = table.city[space].card;
        // Picks out the heroes that stand in the city as foes. The two arrays run in step with
        // each other, not with the spaces: heroes in spaces 1 and 4 give two entries, at 0 and 1.
        if (!card || card->kind != Kind::Hero) continue;
        vorraks.emplace_back(card->name);
        vorrakAttack.emplace_back(table.Strength(space));
    }
    json::object fields{
        {"city", Listed(table.city, [](const Foe& foe) { return NameOf(foe.card); })},
        {"bystanders", Listed(table.city, [](const Foe& foe) { return Size(foe.villagers); })},
        {"cityHero", Listed(table.city, [](const Foe& foe) { return NameOf(foe.hostage); })},
        {"masterBystanders", Size(table.mastermind.villagers)},
        {"vorrakVillains", vorraks},
        {"vorrakAttack", vorrakAttack},
    };
    Merge(fields, VillagerNames(table));
    return fields;
}

// escapedCount leaves out escaped cards that are not villains, so it can be smaller than the
// escape pile in Piles. pDeckCounts is the deck alone, not all that a seat owns.
json::object Counts(const Table& table) {
    return {
        {"hDeckCount", Size(table.heroDeck)},
        {"vDeckCount", Size(table.villainDeck)},
        {"tacticsCount", Size(table.tactics)},
        {"schemeCount", table.Twists()},
        {"MasterCount", CountOf(table.resolved, Kind::Strike)},
        {"escapedCount", CountOf(table.escaped, Kind::Villain)},
        {"pDeckCounts", Listed(table.seats, [](const Seat& seat) { return Size(seat.deck); })},
    };
}

json::object Points(const Seat& seat) {
    return {{"attack", seat.attack}, {"recruit", seat.recruit}};
}

json::array VictoryPoints(const Table& table) {
    return Listed(table.seats, &Seat::VictoryPoints);
}

// An empty pile stays in the list with 0, so that positions match those of "allies" in the
// snapshot.
json::array AllyCounts(const Table& table) {
    return Listed(table.allies, &AllyPile::count);
}

json::array Portals(const Table& table) {
    // Portals fill the places from 0 up, with the mastermind's place last: two portals give 1, 1,
    // 0, 0, 0, 0.
    return Numbered(kSpaces + 1, [&](int place) { return place < table.portals ? 1 : 0; });
}

json::array DestroyedSpaces(const Table& table) {
    // Spaces are lost from the high end: with three of five standing, the list is 0, 0, 0, 1, 1.
    return Numbered(kSpaces, [&](int space) { return space >= table.Standing() ? 1 : 0; });
}

json::object Glows(const Table& table) {
    Pile offered = table.hq;
    // A used-up pile goes in as null to keep its position, since the flags are told apart by index
    // alone.
    for (const AllyPile& pile : table.allies) offered.push_back(pile.count > 0 ? pile.card : nullptr);
    // Pads with nulls when there are fewer than three piles: one pile after five slots makes six
    // entries, filled up to eight.
    offered.resize(kSpaces + kAllyFlags);
    // An empty reason means that the move is allowed. The moves themselves ask the same WhyNot
    // functions, so a rule changed there changes the glow with it.
    return {
        {"canAttack", Numbered(kSpaces + 1, [&](int place) { return table.WhyNotAttack(place).empty(); })},
        {"canRecruit", Listed(offered, [&](const Card* card) { return table.WhyNotRecruit(card).empty(); })},
        {"canAttackHQ", Numbered(kSpaces, [&](int slot) { return table.WhyNotAttackTraitor(slot).empty(); })},
    };
}

json::object Adjustments(const Table& table) {
    // A card whose strength varies has no number printed, so even 0 is worth showing.
    const auto shown = [](const Card* card, int strength) {
        // Printed 4 and now 6 gives 6; printed 4 and still 4 gives -1; a strength of 0 gives 0
        // even when 0 is printed.
        return strength != card->strength || strength == 0 ? strength : kUnchanged;
    };
    const auto atPlace = [&](int place) {
        // An empty place has to be sorted out before shown is called, because that reads the
        // printed strength from the card.
        return table.At(place).card ? shown(table.At(place).card, table.Strength(place)) : kUnchanged;
    };
    const auto inSlot = [&](int slot) {
        return table.TraitorAt(slot) ? shown(table.hq[slot], table.TraitorStrength(slot)) : kUnchanged;
    };
    // Recruit costs are not adjusted: their list is -1 throughout.
    return {{"adjustedAttack", Numbered(kSpaces + 1, atPlace)},
            {"adjustedAttackHQ", Numbered(kSpaces, inSlot)},
            {"adjustedRecruit", json::array(kSpaces, kUnchanged)}};
}

// Dereferences the scheme, so one must have been set on the table.
json::object EvilWins(const Table& table) {
    return {{"evilWinsStatus", table.EvilProgress()}, {"evilWinsCondition", EvilCondition(*table.scheme)}};
}

json::object Snapshot(const Table& table, const MatchSetup& setup, int seat, double turnSeconds) {
    const bool spectator = seat == kSpectator;
    // A spectator has no seat, and -1 must not be used as an index into the seats, so the seat on
    // turn lends its points, discard and score. Its hand is not lent: a spectator gets an empty
    // handData.
    const int viewed = spectator ? table.turn : seat;
    const auto allyPile = [](const AllyPile& pile) {
        return json::object{{"name", pile.card->name}, {"count", pile.count}};
    };
    // "turn" and "played" follow the seat on turn for every viewer, while hand, discard, points
    // and score go by the viewer. The first ally pile is also the officer, so there has to be at
    // least one pile.
    json::object fields{
        {"gameType", setup.gameType.toStdString()},
        {"matchId", setup.matchId},
        {"isSpectator", spectator},
        {"spectators", json::array()},
        {"mastermind", table.mastermind.card->name},
        {"scheme", table.scheme->number},
        {"officer", table.allies.front().card->name},
        {"allies", Listed(table.allies, allyPile)},
        {"usernames", Listed(table.seats, &Seat::name)},
        {"vp", VictoryPoints(table)},
        {"turn", table.turn},
        {"turnTimer", turnSeconds},
        {"handData", spectator ? json::array() : Names(table.seats[seat].hand)},
        {"played", Names(table.Current().played)},
        {"discard", Names(table.seats[viewed].discard)},
        {"restCheck", !table.log.acted},
        {"teleport", !table.seats[viewed].teleported.empty()},
        {"hq", Names(table.hq)},
        {"hqBystanders", json::array(kSpaces, 0)},
        {"capturedCards", json::array(kSpaces, "")},
        {"darkPortals", Portals(table)},
        {"destroyedCity", DestroyedSpaces(table)},
        {"emotes", spectator ? json::array() : Listed(setup.seats[seat].emotes)},
        {"score", table.PenaltiesOf(viewed).Score()},
        {"starVPs", Listed(setup.starScores)},
        {"campaign", setup.campaign},
        {"energy", setup.energy},
        {"enablePowerUp", setup.powerUps && !spectator},
    };
    for (const json::object& group : {Points(table.seats[viewed]), City(table), Counts(table), Glows(table),
                                      Adjustments(table), EvilWins(table), Cosmetics(setup)}) {
        Merge(fields, group);
    }
    return fields;
}

json::object Piles(const Table& table, int seat) {
    // Wounds and mayors are counted among all that Owned() gives, but villagers in the victory
    // pile alone. Mayors are found by comparing pointers, which works because recruiting from a
    // pile puts that pile's own card pointer into the discard each time.
    const Seat& owner = table.seats[seat];
    return {
        {"discardPile", Names(owner.discard)},
        {"victoryPile", Names(owner.victory)},
        {"koPile", Names(table.knockedOut)},
        {"escapePile", Names(table.escaped)},
        {"alliesDeckCount", AllyCounts(table)},
        {"deckSize", Size(owner.deck)},
        {"villagerCount", CountOf(owner.victory, Kind::Villager)},
        {"woundCount", CountOf(owner.Owned(), Kind::Wound)},
        {"mayorCount", std::ranges::count(owner.Owned(), table.allies.front().card)},
    };
}

json::object ScoreSheet(const Table& table, int seat) {
    // totalTurns is one above the rounds in the penalties, so 4 rounds show as 5. Stats fills a
    // field of the same name from table.turnNumber instead.
    const Penalties penalties = table.PenaltiesOf(seat);
    return {
        {"score", penalties.Score()},
        {"masterStrikeCount", penalties.strikes},
        {"schemeTwistCount", penalties.twists},
        {"escapedGadget", penalties.escapedVillagers},
        {"escapedVillains", penalties.escapedVillains},
        {"failedMissions", 0},
        {"totalTurns", penalties.rounds + 1},
        {"woundsInDeck", penalties.wounds},
    };
}

json::object Stats(const Table& table, double seconds) {
    // Each row pairs a field name with a member of SeatStats, and the loop at the end turns it
    // into a list with one number per seat. A further figure of that kind needs just a row here.
    static const std::pair<const char*, int SeatStats::*> columns[] = {
        {"mostCardsDrawn", &SeatStats::mostCardsDrawn},     {"totalCombosPlayed", &SeatStats::combos},
        {"mostCardsPlayed", &SeatStats::mostCardsPlayed},   {"mostMadeAttack", &SeatStats::mostAttack},
        {"mostMadeRecruit", &SeatStats::mostRecruit},       {"tacticsDefeated", &SeatStats::tacticsDefeated},
        {"heroesRecruited", &SeatStats::heroesRecruited},   {"villainsDefeated", &SeatStats::villainsDefeated},
        {"villagersRescued", &SeatStats::villagersRescued}, {"cardsKoed", &SeatStats::cardsKnockedOut},
        {"woundsHealed", &SeatStats::woundsHealed},         {"totalAttackPlayed", &SeatStats::attackMade},
        {"totalRecruitPlayed", &SeatStats::recruitMade},    {"totalAttackUsed", &SeatStats::attackSpent},
        {"totalRecruitUsed", &SeatStats::recruitSpent},
    };
    const int strikes = CountOf(table.resolved, Kind::Strike);
    // The totals add what is still in the villain deck to what has come up: 2 strikes resolved and
    // 3 in the deck give a strikeTotal of 5. pDeckCounts covers all that a seat owns here, unlike
    // the field of that name in Counts. matchTime is in milliseconds, so 1.5 seconds become 1500.
    json::object fields{
        {"matchTime", std::llround(seconds * 1000)},
        {"totalTurns", table.turnNumber},
        {"vDeckCount", Size(table.villainDeck)},
        {"hDeckCount", Size(table.heroDeck)},
        {"tacticsKilled", table.tacticsWon},
        {"schemeCount", table.Twists()},
        {"schemeTotal", table.Twists() + CountOf(table.villainDeck, Kind::Twist)},
        {"strikeCount", strikes},
        {"strikeTotal", strikes + CountOf(table.villainDeck, Kind::Strike)},
        {"escapedCount", CountOf(table.escaped, Kind::Villain)},
        {"victoryPoints", VictoryPoints(table)},
        {"seatNumber", Numbered(Size(table.seats), std::identity())},
        {"pDeckCounts", Listed(table.seats, [](const Seat& seat) { return Size(seat.Owned()); })},
        {"woundsInDeck", Listed(table.seats, [](const Seat& seat) { return CountOf(seat.Owned(), Kind::Wound); })},
    };
    for (const auto& column : columns) {
        fields[column.first] = Listed(table.seats, [&](const Seat& seat) { return seat.stats.*column.second; });
    }
    return fields;
}

json::object GameOver(const MatchOutcome& outcome, const MatchSetup& setup) {
    // Sorted as a copy, because "winner" is an index into the seats in their own order. Places 2,
    // 1, 3 give winner 1, while playerPlacement and victoryPoints both begin with that seat.
    QList<SeatOutcome> placed = outcome.seats;
    std::ranges::sort(placed, {}, &SeatOutcome::place);
    // If two seats share the first place, min_element names the lower seat; the sort promises no
    // order between them.
    return {
        {"win", outcome.verdict == Verdict::Win},
        {"tie", outcome.verdict == Verdict::Tie},
        {"gameOverReason", outcome.reason.toStdString()},
        {"winner", std::ranges::min_element(outcome.seats, {}, &SeatOutcome::place) - outcome.seats.begin()},
        {"lobbyType", static_cast<int>(setup.lobbyType)},
        {"playerPlacement", Listed(placed, [](const SeatOutcome& seat) { return seat.name.toStdString(); })},
        {"victoryPoints", Listed(placed, &SeatOutcome::victoryPoints)},
        {"score", outcome.score},
        {"starVPs", Listed(setup.starScores)},
        // What the host's reward fills in. The client divides by maxXp.
        {"prevXp", 0},
        {"currXp", 0},
        {"maxXp", 1},
        {"level", 1},
        {"levelUp", false},
        {"silverAmount", 0},
        {"reward", ""},
        {"winBonus", ""},
        {"campaignReward", ""},
        {"tierReward", json::array()},
    };
}

}  // namespace standin::rules::records
