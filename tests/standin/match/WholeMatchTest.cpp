/*
 * Plays whole matches on a MatchBench and checks how they end. In the first test PlayOut acts for
 * the player seats on the match's own advice, spoiling some of it, and gathers the prompts it
 * meets; these are then held against the prompts named in the card library. The other tests only
 * let time run, to see how bots alone fare and whether a seed gives the same log again. One
 * generator serves all rounds of the first test, so a round repeats only after those before it.
 */
#include "tests/standin/match/MatchBench.h"

#include <gtest/gtest.h>

#include <set>

namespace standin::rules {
namespace {

constexpr int kRounds = 256;  ///< Each of the 16 masterminds with each of the 16 schemes.
constexpr int kMostMoves = 5000;

/// `count` groups of a type, going round the whole catalogue as `round` grows.
QStringList Rotation(std::string_view type, int round, int count) {
    QStringList all;
    for (const Group& group : TestLibrary().Groups()) {
        if (group.type == type) all << QString::fromStdString(group.name);
    }
    QStringList chosen;
    // The remainder wraps round the end: with 7 groups, round 3 and count 2 take places 6 and 0. A
    // type without any group would divide by zero.
    for (int i = 0; i < count; ++i) chosen << all[(round * count + i) % all.size()];
    return chosen;
}

void CollectPrompts(const std::vector<Effect>& effects, std::set<int>& prompts) {
    for (const Effect& effect : effects) {
        if (effect.prompt > 0) prompts.insert(effect.prompt);
        CollectPrompts(effect.then, prompts);
    }
}

/// Points a request at some other card, space or amount, which may or may not be allowed.
void Scramble(json::object& request, std::mt19937& whim) {
    for (json::key_value_pair& field : request) {
        // The draw is 0 to 7, so the new value runs from -1 to 6.
        if (field.value().is_int64() && field.key() != "promptResponse") field.value() = int(whim() % 8) - 1;
    }
}

/// Plays the players' seats as a bot would, but now and then errs, lets a timer run out, reconnects or plays all.
void PlayOut(MatchBench& bench, std::mt19937& whim, std::set<int>& asked) {
    Match& match = bench.match;
    const int cards = match.View().cardCount;
    bench.Begin();
    for (int moves = 0; !match.Outcome() && !testing::Test::HasFailure(); ++moves) {
        ASSERT_LT(moves, kMostMoves);
        const Mirror* waitedFor = nullptr;
        std::optional<json::object> advice;
        for (const Mirror& mirror : bench.mirrors) {
            // The first player seat with advice is served. Once advice is set the other seats are
            // passed over, so waitedFor still names the seat it came from.
            if (advice || match.Setup().seats[mirror.seat].bot) continue;
            advice = match.Advice(mirror.seat);
            waitedFor = &mirror;
        }
        if (!advice) {
            // No player has to act, so time moves on. This counts as a move too.
            match.Tick(0.1);
            continue;
        }
        // Noted before the roll, so a prompt that is then left to run out counts as asked.
        if (waitedFor->prompt) asked.insert(*waitedFor->prompt);
        if (!advice->contains("playCard")) bench.ExpectBoardsRight();

        const auto roll = whim() % 100;
        if (roll < 10 && waitedFor->prompt) {
            match.Tick(match.Setup().promptSeconds + 1.05);
        } else if (roll == 10) {
            match.Resume(waitedFor->seat);
            bench.Send(waitedFor->seat, {{"checkForActivePrompts", true}});
        } else if (roll > 60 && advice->contains("playCard")) {
            bench.Send(waitedFor->seat, {{"playAll", "true"}});
        } else {
            // Of the rolls that get here, those below 25 lose "done" and are scrambled, 25 to 39
            // only lose "done", and the rest go out as advised.
            if (roll < 40) advice->erase("done");  // A rash yes, or an answer to be refused.
            if (roll < 25) Scramble(*advice, whim);
            bench.Send(waitedFor->seat, *advice);
        }
    }
    EXPECT_EQ(match.View().cardCount, cards);
}

TEST(WholeMatch, EveryMastermindAndSchemeEndsWithBoardsRightAndNoCardLost) {
    const CardLibrary& library = TestLibrary();
    std::set<int> asked;
    std::mt19937 whim(1);
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const int seats = 1 + round % 5;
        const int players = seats == 5 ? 2 : seats;
        MatchSetup setup = SetupFor(players, seats - players, round);
        setup.scheme = library.Schemes()[round % Size(library.Schemes())].number;
        // Shifts by one mastermind after each pass through the schemes, so that no pair comes
        // twice: with 16 of each, round 17 takes scheme 1 and mastermind 2, counted from 0.
        setup.mastermind =
            library.Masterminds()[(round + round / Size(library.Schemes())) % Size(library.Masterminds())].number;
        setup.heroes = Rotation("Hero", round, 5);
        setup.villains = Rotation("Villain", round, 2);
        setup.henchmen = Rotation("Henchmen", round, 1);
        setup.allies = Rotation("Allies", 0, 2);
        setup.specialVillagers = true;
        if (round % 2) setup.lobbyType = LobbyType::AdvancedSolo;
        setup.promptSeconds = 1;
        SCOPED_TRACE("round " + std::to_string(round));
        MatchBench bench(setup);
        PlayOut(bench, whim, asked);
    }

    std::set<int> printed{8, 25, 37, 68, 84, 87};
    for (const Card& card : library.Cards()) CollectPrompts(card.effects, printed);
    for (const Mastermind& mastermind : library.Masterminds()) CollectPrompts(mastermind.card.effects, printed);
    // What is left was never put to a player. A failed round ends the loop early, so the list may
    // then also name prompts of rounds not played.
    std::erase_if(printed, [&](int prompt) { return asked.contains(prompt); });
    EXPECT_EQ(printed, std::set<int>()) << "never came up";
}

Verdict BotsAlone(const MatchSetup& setup) {
    MatchBench bench(setup);
    bench.match.Tick(1000);
    // value() needs an outcome, so a match must be over within the one long tick.
    return bench.match.Outcome().value().verdict;
}

TEST(WholeMatch, SensiblePlayWinsOftenButNotAlways) {
    for (const int seats : {1, 2, 3, 4, 5}) {
        std::map<Verdict, int> verdicts;
        for (int seed = 0; seed < 40; ++seed) ++verdicts[BotsAlone(SetupFor(0, seats, seed))];
        EXPECT_GE(verdicts[Verdict::Win], 12) << seats;
        EXPECT_GE(verdicts[Verdict::Loss], 1) << seats;
    }
}

TEST(WholeMatch, TheSeedDecidesEverything) {
    const auto transcript = [](std::uint32_t seed) {
        MatchBench bench(SetupFor(1, 1, seed));
        bench.Begin();
        bench.match.Tick(20000);  // The player never moves, so the timers have to end the match.
        EXPECT_TRUE(bench.match.Outcome());
        return bench.mirrors[0].log;
    };
    const std::vector<json::object> first = transcript(7);
    EXPECT_TRUE(first == transcript(7));
    EXPECT_FALSE(first == transcript(8));
}

}  // namespace
}  // namespace standin::rules
