/*
 * Rebuilds what a client would show from the messages its seat receives, and compares that with
 * the match's own view. The match sends through toSeat, which hands the message to the seat's
 * Mirror; Apply logs it and looks up a handler that changes the mirror's fields. MatchBench sends
 * requests for a seat, checks that they bring an answer and returns the new part of that seat's
 * log. Begin has to run before play, as it makes the requests that open the first turn.
 */
#include "tests/standin/match/MatchBench.h"

#include <gtest/gtest.h>

namespace standin::rules {

namespace {

QString Text(const json::object& message, std::string_view key) {
    return QString::fromStdString(TextOf(message, key));
}

QStringList Texts(const json::object& message, std::string_view key) {
    QStringList texts;
    for (const json::value& text : message.at(key).as_array()) texts << text.as_string().c_str();
    return texts;
}

int Number(const json::object& message, std::string_view key) {
    // A missing number throws here, so an incomplete message cannot pass as a zero.
    return NumberOf(message, key).value();
}

QString Remove(QStringList& cards, int index) {
    // An index the mirror does not hold means that the messages have drifted from the board, so it
    // throws instead of being ignored.
    if (index < 0 || index >= cards.size()) throw std::out_of_range("The client has no such card");
    return cards.takeAt(index);
}

void SetPoints(Mirror& m, const json::object& message) {
    m.attack = Number(message, "attack");
    m.recruit = Number(message, "recruit");
}

void SetCity(Mirror& m, const json::object& message) {
    if (message.contains("city")) m.city = Texts(message, "city");
}

void SetUp(Mirror& m, const json::object& message) {
    m.hand = Texts(message, "handData");
    m.played = Texts(message, "played");
    m.hq = Texts(message, "hq");
    m.tactics = Number(message, "tacticsCount");
    m.villainDeck = Number(message, "vDeckCount");
    m.myTurn = Number(message, "turn") == m.seat;
    m.prompt.reset();
    SetCity(m, message);
    SetPoints(m, message);
}

void NextTurn(Mirror& m, const json::object& message) {
    m.villainDeck = Number(message, "vDeckCount");
    m.myTurn = Number(message, "playerTurn") == m.seat;
    // The table is cleared for the next player; a new hand comes in its own newHand message.
    m.played.clear();
    m.attack = m.recruit = 0;
    SetCity(m, message);
}

void PlayCard(Mirror& m, const json::object& message) {
    if (!FlagOf(message, "playCard")) return;
    // Another seat's card was not in this hand, so its name goes straight to the table and the
    // points stay. An own card is found by index and moves from hand to table.
    if (!FlagOf(message, "myCard")) return m.played.append(Text(message, "cardName"));
    m.played << Remove(m.hand, Number(message, "cardIndex"));
    SetPoints(m, message);
}

void DestroyCard(Mirror& m, const json::object& message) {
    const QString location = Text(message, "location");
    if (location == "hand") Remove(m.hand, Number(message, "cardIndex"));
    if (location == "played") Remove(m.played, Number(message, "cardIndex"));
}

void Attacked(Mirror& m, const json::object& message) {
    if (!FlagOf(message, "attackResponse")) return;
    // Points belong to the player whose turn it is, so other seats keep theirs.
    if (m.myTurn) SetPoints(m, message);
    if (Text(message, "attackType") == "city") SetCity(m, message);
    if (Text(message, "attackType") == "mastermind") m.tactics = Number(message, "tacticsCount");
}

void Recruited(Mirror& m, const json::object& message) {
    if (!FlagOf(message, "recruitResponse")) return;
    if (m.myTurn) m.recruit = Number(message, "recruit");
    if (message.contains("hqCard")) m.hq[Number(message, "index")] = Text(message, "hqCard");
}

void UpdateHq(Mirror& m, const json::object& message) {
    const QStringList cards = Texts(message, "hqCard");
    // The two arrays run in parallel: index [3,0] with hqCard [A,B] puts A in slot 3 and B in slot
    // 0.
    for (int i = 0; i < cards.size(); ++i) m.hq[message.at("index").at(i).to_number<int>()] = cards[i];
}

void Prompt(Mirror& m, const json::object& message) {
    if (Number(message, "prompt") == -61) m.villainDeck = Number(message, "amountAdded");
    // Negative numbers are notices, not questions, and leave an open question as it is.
    if (Number(message, "prompt") < 0) return;
    EXPECT_FALSE(m.prompt) << "a question is still on screen: " << message;
    m.prompt = Number(message, "prompt");
    m.answersLeft = Number(message, "iterations");
}

void EndPrompt(Mirror& m, const json::object& message) {
    // A refused answer is handed back, since Send has already counted it: with 2 left, a bad card
    // index goes 2, 1, 2.
    if (!FlagOf(message, "endPrompt")) return void(++m.answersLeft);
    EXPECT_EQ(m.prompt, Number(message, "promptNum"));
    m.prompt.reset();
}

using Json = const json::object&;
// Ids without an entry here are logged and change nothing on the board.
const std::map<std::string, void (*)(Mirror&, Json)> kHandlers{
    {"gameSetup", SetUp},
    {"firstTurn", SetCity},
    {"nextTurn", NextTurn},
    {"updateCity", SetCity},
    {"villainDeckDraw", SetCity},
    {"playCard", PlayCard},
    {"discardCard", DestroyCard},
    {"destroyCard", DestroyCard},
    {"attackResponse", Attacked},
    {"recruitResponse", Recruited},
    {"updateHq", UpdateHq},
    {"updateAttackRecruit", SetPoints},
    {"prompt", Prompt},
    {"endPrompt", EndPrompt},
    {"endOfPrompts", [](Mirror& m, Json) { m.prompt.reset(); }},
    {"newHand", [](Mirror& m, Json j) { m.hand = Texts(j, "handData"); }},
    {"drawCard", [](Mirror& m, Json j) { m.hand << Texts(j, "cards"); }},
    {"receiveCardFromPlayer", [](Mirror& m, Json j) { m.hand << Text(j, "cardName"); }},
    {"discardHand", [](Mirror& m, Json) { m.hand.clear(); }},
    {"teleport", [](Mirror& m, Json j) { Remove(m.hand, Number(j, "index")); }},
    {"reorderHand", [](Mirror& m, Json j) { m.hand = Texts(j, "hand"); }},
    {"addTacticToMastermind", [](Mirror& m, Json j) { m.tactics = Number(j, "tacticsCount"); }},
};

MatchHost Mirrored(MatchHost host, std::vector<Mirror>& mirrors) {
    // Replaces the caller's toSeat and keeps a reference to mirrors, so the vector must outlive
    // the match, as the order of MatchBench's members ensures.
    host.toSeat = [&mirrors](int seat, const json::object& message) { mirrors.at(seat).Apply(message); };
    return host;
}

std::string Line(const QStringList& names) {
    return names.join('|').toStdString();
}

}  // namespace

const CardLibrary& TestLibrary() {
    static const CardLibrary library = [] {
        QFile file(":/standin/catalogue.json");
        file.open(QIODevice::ReadOnly);
        return CardLibrary(json::parse(file.readAll().toStdString()));
    }();
    return library;
}

MatchSetup SetupFor(int players, int bots, std::uint32_t seed) {
    MatchSetup setup;
    setup.seed = seed;
    setup.botPauseSeconds = 0;
    for (int i = 0; i < players + bots; ++i) {
        SeatSetup& seat = setup.seats.emplace_back();
        seat.name = QString("Seat %1").arg(i);
        seat.bot = i >= players;
    }
    return setup;
}

void Mirror::Apply(const json::object& message) {
    // Logged before the handler runs, so the message is on record even if the handler throws.
    log.push_back(message);
    const auto handler = kHandlers.find(TextOf(message, "messageId"));
    if (handler != kHandlers.end()) handler->second(*this, message);
}

MatchBench::MatchBench(const MatchSetup& setup, MatchHost host)
    : mirrors(setup.seats.size()), match(TestLibrary(), setup, Mirrored(std::move(host), mirrors)) {
    // Seats are numbered before Start, because handlers compare m.seat with the turn in the
    // messages that follow.
    for (int seat = 0; seat < Size(mirrors); ++seat) mirrors[seat].seat = seat;
    match.Start();
}

void MatchBench::Begin() {
    for (int request = 0; request < 2 * Size(mirrors); ++request) {
        // Two seats give 0, 0, 1, 1: a seat asks for the piles twice, and the first turn waits for
        // the second request.
        match.Handle(request / 2, {{"getPiles", true}, {"playerId", 0}});
    }
}

std::vector<json::object> MatchBench::Send(int seat, const json::object& request) {
    Mirror& mirror = mirrors[seat];
    // Counted only when it answers the question on screen; another prompt number leaves the count
    // alone.
    if (request.contains("promptResponse") && mirror.prompt == NumberOf(request, "promptResponse")) {
        EXPECT_GT(mirror.answersLeft--, 0) << "the client would not send " << request;
    }
    const int before = Size(mirror.log);
    EXPECT_TRUE(match.Handle(seat, request)) << request;
    EXPECT_GT(Size(mirror.log), before) << "silence counts as a lost connection: " << request;
    return {mirror.log.begin() + before, mirror.log.end()};
}

json::object MatchBench::Last(std::string_view id, int seat) const {
    const std::vector<json::object>& log = mirrors[seat].log;
    // Searches the whole log from the end, so it may find a message that an earlier request
    // brought.
    const auto found =
        std::find_if(log.rbegin(), log.rend(), [&](Json message) { return TextOf(message, "messageId") == id; });
    return found == log.rend() ? json::object() : *found;
}

void MatchBench::ExpectBoardsRight() const {
    const MatchView view = match.View();
    for (const Mirror& mirror : mirrors) {
        if (match.Setup().seats[mirror.seat].bot) continue;
        const SeatView& seat = view.seats[mirror.seat];
        EXPECT_EQ(Line(mirror.hand), Line(seat.hand));
        // Whoever the mirror belongs to, the table shows the cards of the player whose turn it is.
        EXPECT_EQ(Line(mirror.played), Line(view.seats[view.turn].played));
        EXPECT_EQ(Line(mirror.city), Line(view.city));
        EXPECT_EQ(Line(mirror.hq), Line(view.hq));
        EXPECT_EQ(std::pair(mirror.attack, mirror.recruit), std::pair(seat.attack, seat.recruit));
        EXPECT_EQ(mirror.tactics, view.tacticsLeft);
        EXPECT_EQ(mirror.prompt, seat.prompt);
        // The deck count reaches a mirror with a setup, a new turn or prompt -61, so it may lag
        // while a question is open at some seat.
        if (std::ranges::any_of(mirrors, [](const Mirror& m) { return m.prompt.has_value(); })) continue;
        EXPECT_EQ(mirror.villainDeck, view.villainDeckCount);
    }
}

}  // namespace standin::rules
