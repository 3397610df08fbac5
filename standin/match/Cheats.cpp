/*
 * Carries out the developer tools' requests on a running match. Cheat checks that cheats are
 * allowed and the request is not barred, finds the first table row whose flag is set and runs its
 * handler. A handler either changes the game at once and returns an empty script, or returns the
 * script of a longer action such as a villain draw. An empty optional means that the cheat cannot
 * be done, and Cheat turns it into a refusal, so handlers make their checks before they change
 * anything.
 */
#include "standin/match/Requests.h"

namespace standin::rules {

namespace {

constexpr int kCheatPoints = 10;

using Granted = std::optional<Script>;

// For cheats whose work is already finished: it has no steps, but its presence tells Cheat that
// the request succeeded.
Script Done() {
    co_return;
}

/// The card out of the pile if it lies there, else out of nothing.
const Card* Fetch(Game& game, Pile& pile, const Card* card) {
    const int index = IndexOf(pile, card);
    // Taking the card from the pile keeps the number of copies in the match the same; Make is used
    // only when the pile has none.
    return index < 0 ? game.Make(card->name) : TakeAt(pile, index);
}

Granted DrawFromVillainDeck(const Request& request, const Card* card) {
    Game& game = request.game;
    const auto belongs = {Kind::Villain, Kind::Villager, Kind::Twist, Kind::Strike};
    // Find may return any card or null, and heroes, wounds, schemes and the like have no place in
    // this deck.
    if (!card || std::ranges::count(belongs, card->kind) == 0) return {};
    // The last card of a pile is its top, so this lays the card on top for the draw that follows.
    game.table.villainDeck.push_back(Fetch(game, game.table.villainDeck, card));
    return game.DrawVillain(false);
}

Granted DrawNamed(const Request& request, std::string_view name) {
    return DrawFromVillainDeck(request, request.game.table.library.Find(name));
}

Granted DrawVillain(const Request& request) {
    const std::string name = TextOf(request.fields, "cardName");
    return name.empty() ? request.game.DrawVillain(false) : DrawNamed(request, name);
}

Granted Ambush(const Request& request) {
    const Pile& deck = request.game.table.villainDeck;
    // Searches from the bottom of the deck, so the ambush found may lie far from the top. Without
    // one, null is passed on and refused there.
    const auto found = std::ranges::find_if(
        deck, [](const Card* card) { return std::ranges::count(card->effects, "ambush", &Effect::trigger) > 0; });
    return DrawFromVillainDeck(request, found == deck.end() ? nullptr : *found);
}

Granted GivePoints(const Request& request, Currency currency) {
    request.game.Gain(request.seat, currency, kCheatPoints);
    request.game.ShowPoints(request.seat);
    return Done();
}

Granted GiveVillager(const Request& request) {
    request.game.AddToVictory(request.seat, {request.game.Make("Villager")});
    return Done();
}

Granted DestroySpace(const Request& request) {
    // The last standing space is never destroyed.
    return request.game.table.Standing() > 1 ? Granted(request.game.DestroySpace()) : std::nullopt;
}

/// The hero that the request names, or else the first of the hero deck of its class, team or group.
const Card* WantedHero(const Request& request) {
    const Table& table = request.game.table;
    const QString trait =
        QString::fromStdString(TextOf(request.fields, "cardType") + TextOf(request.fields, "cardGroup"));
    if (trait.isEmpty()) return table.library.Find(TextOf(request.fields, "cardName"));
    // Tries the word as sent and in lower case, so "Tech" also finds a class stored as "tech".
    const Words only{trait.toStdString(), trait.toLower().toStdString()};
    const auto found = std::ranges::find_if(table.heroDeck, [&](const Card* card) { return card->Matches(only); });
    return found == table.heroDeck.end() ? nullptr : *found;
}

Granted DrawHero(const Request& request, int seat) {
    const Card* hero = WantedHero(request);
    // A request by name can find a card of any kind, but only heroes may go to a hand here.
    if (!hero || hero->kind != Kind::Hero) return {};
    request.game.AddToHand(seat, Fetch(request.game, request.game.table.heroDeck, hero));
    return Done();
}

/// Heroes go to a hand unless sent to the discard or KO pile; a city villain is defeated.
Granted MoveCard(const Request& request) {
    Game& game = request.game;
    const std::string from = TextOf(request.fields, "from");
    const std::string to = TextOf(request.fields, "to");
    const int index = request.Number("cardIndex");
    const int player = request.Number("player");
    // A missing or impossible player number falls back to the seat that asked.
    const int seat = player >= 0 && player < Size(game.table.seats) ? player : request.seat;
    // Both deck moves come before the index check, because they take no space number.
    if (from == "hero deck") return DrawHero(request, seat);
    if (from == "villain deck") return DrawVillain(request);
    if (index < 0 || index >= kSpaces) return {};
    // An empty city space fails this test and is refused by the next line.
    if (from == "city" && game.table.city[index].card) return game.Aftermath(game.Defeat(index, Blow::Unmarked));
    if (from != "hq" || !game.table.HeroAt(index)) return {};

    // The hero must be out of its slot before the refill below, which fills the gap.
    const Card* hero = game.TakeFromGuildHall(index);
    if (to == "ko") {
        game.table.knockedOut.push_back(hero);
    } else if (to == "discard") {
        game.AddToDiscard(seat, hero);
    } else {
        game.AddToHand(seat, hero);
    }
    game.RefillGuildHall();
    return Done();
}

Granted Desync(const Request& request) {
    // Tell respects a hold, so a seat that is still loading gets this only on its release.
    request.game.audience.Tell(request.seat, Message("refreshGameState"));
    return Done();
}

// The order matters when a request sets several flags: the first matching row runs and the rest
// are ignored.
const std::pair<const char*, MoveHandler> kCheats[] = {
    {"forceSchemeTwist", [](const Request& r) { return DrawNamed(r, "Scheme Twist"); }},
    {"forceMasterStrike", [](const Request& r) { return DrawNamed(r, "Master Strike"); }},
    {"forceBystander", [](const Request& r) { return DrawNamed(r, "Villager"); }},
    {"forceDrawVillain", DrawVillain},
    {"forceAmbush", Ambush},
    {"forceAttackPoints", [](const Request& r) { return GivePoints(r, Currency::Attack); }},
    {"forceRecruitPoints", [](const Request& r) { return GivePoints(r, Currency::Recruit); }},
    {"forceVictoryPoints", GiveVillager},
    {"forceDestroyCity", DestroySpace},
    {"forceDrawHero", [](const Request& r) { return DrawHero(r, r.seat); }},
    {"forceMoveCard", MoveCard},
    {"derp", Desync},
};

}  // namespace

std::optional<Script> Cheat(const Request& request) {
    const bool allowed = request.game.setup.allowCheats;
    if (!allowed || !request.barred.empty()) {
        // The switch is tested first, so with cheats off a barred request also hears that they are
        // switched off.
        request.Refuse(allowed ? request.barred : "Cheats are switched off");
        return {};
    }
    const auto cheat =
        std::ranges::find_if(kCheats, [&](const auto& row) { return FlagOf(request.fields, row.first); });
    Granted script = cheat == std::end(kCheats) ? std::nullopt : cheat->second(request);
    // Reached both when no row matches and when a handler declines, so the player sees one answer
    // for either.
    if (!script) request.Refuse("That cheat does not work here");
    return script;
}

}  // namespace standin::rules
