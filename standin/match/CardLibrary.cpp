/*
 * Turns the parsed catalogue into cards and then into the schemes, masterminds and groups that
 * refer to them. All cards are read first, because the later steps keep pointers into the card
 * list, which must not grow afterwards. Each character then gathers the cards that share its key
 * and becomes a mastermind if a mastermind card fits its name, else a plain group. Missing
 * optional fields get defaults, while values of the wrong JSON type can throw.
 */
#include "standin/match/CardLibrary.h"

#include "standin/match/Fields.h"

namespace standin {

using namespace rules;

namespace {

Words ReadWords(const json::object& record, std::string_view key) {
    Words words;
    // as_string throws if an entry is not a string, so a malformed list stops the loading.
    for (const json::value& word : ListOf(record, key)) words.emplace_back(word.as_string());
    return words;
}

std::vector<Effect> ReadEffects(const json::array& records) {
    std::vector<Effect> effects;
    for (const json::value& value : records) {
        const json::object& record = value.as_object();
        // An effect without "on" triggers on play, and one without "n" counts 1. Effects under
        // "then" are read by the same function, to any depth; a missing list ends the recursion.
        effects.push_back({
            .trigger = TextOf(record, "on", "play"),
            .operation = TextOf(record, "do"),
            .n = NumberOf(record, "n").value_or(1),
            .per = TextOf(record, "per"),
            .after = TextOf(record, "after"),
            .unless = TextOf(record, "unless"),
            .who = TextOf(record, "who"),
            .from = ReadWords(record, "from"),
            .only = ReadWords(record, "only"),
            .to = ReadWords(record, "to"),
            .min = NumberOf(record, "min"),
            .max = NumberOf(record, "max"),
            .may = FlagOf(record, "may"),
            .prompt = NumberOf(record, "prompt").value_or(0),
            .then = ReadEffects(ListOf(record, "then")),
        });
    }
    return effects;
}

Kind ReadKind(const json::object& record) {
    static const std::map<std::string, Kind> byNameOrType{
        {"Wound", Kind::Wound},       {"Scheme Twist", Kind::Twist}, {"Master Strike", Kind::Strike},
        {"Villain", Kind::Villain},   {"Henchmen", Kind::Villain},   {"Risen Thrall", Kind::Villain},
        {"Villager", Kind::Villager}, {"Scheme", Kind::Scheme},
    };
    const std::string type = TextOf(record, "cardType");
    // Masterminds and their tactics share a card type; having a "uid" is what marks a tactic.
    if (type == "Mastermind") return record.contains("uid") ? Kind::Tactic : Kind::Mastermind;
    // The name is looked up only when the type is empty, as for "Wound". Whatever the table lacks
    // becomes a hero, so a new kind of card needs an entry here.
    const auto found = byNameOrType.find(type.empty() ? TextOf(record, "cardName") : type);
    return found == byNameOrType.end() ? Kind::Hero : found->second;
}

Card ReadCard(const json::object& record) {
    // Missing and negative numbers both become 0. The number of copies is then raised to at least
    // 1.
    const auto number = [&](std::string_view key) { return std::max(0, NumberOf(record, key).value_or(0)); };
    return {
        .name = TextOf(record, "cardName"),
        .group = TextOf(record, "kzrCharacterName"),
        .kind = ReadKind(record),
        .team = TextOf(record, "team"),
        .skill = TextOf(record, "skill"),
        .burns = TextOf(record, "incandescenator"),
        .cost = number("recruitCost"),
        .strength = number("attackCost"),
        .attack = number("attackGained"),
        .recruit = number("recruitGained"),
        .victoryPoints = number("victoryGained"),
        .focusCost = number("focusCost"),
        .copies = std::max(1, number("copies")),
        .flying = Has(ReadWords(record, "heroAbilities"), "flying"),
        .teleport = FlagOf(record, "teleport"),
        .effects = ReadEffects(ListOf(record, "effects")),
    };
}

bool IsCore(const json::object& record) {
    // A record that names no expansion counts as core.
    return TextOf(record, "expansion", "Core") == "Core";
}

Scheme ReadScheme(const json::object& record, const Card* card) {
    // Required: at() throws when a scheme has no "evilWins". A missing "playableInSolo", by
    // contrast, means that the scheme can be played solo.
    const json::object& evilWins = record.at("evilWins").as_object();
    return {
        .card = card,
        .number = NumberOf(record, "schemeIntValue").value_or(0),
        .core = IsCore(record),
        .solo = !record.contains("playableInSolo") || FlagOf(record, "playableInSolo"),
        .requiredGroup = TextOf(record, "requiredVillainGroup"),
        .evilCounter = TextOf(evilWins, "when"),
        .evilLimit = NumberOf(evilWins, "n").value_or(0),
    };
}

}  // namespace

CardLibrary::CardLibrary(const json::value& catalogue) {
    const json::array& records = ListOf(catalogue.as_object(), "cards");
    // Filled completely before any address is taken, because push_back may move the cards.
    auto cards = std::make_shared<std::vector<Card>>();
    for (const json::value& record : records) cards->push_back(ReadCard(record.as_object()));
    cards_ = cards;

    for (int i = 0; i < Size(records); ++i) {
        // Record i and card i belong together, so the loop above must add exactly one card per
        // record, in order.
        const Card& card = (*cards_)[i];
        if (card.kind == Kind::Scheme) schemes_.push_back(ReadScheme(records[i].as_object(), &card));
    }
    for (const json::value& record : ListOf(catalogue.as_object(), "characters")) AddCharacter(record.as_object());
}

const Card* CardLibrary::Find(std::string_view name) const {
    // When several cards share a name, the first in catalogue order is found.
    const auto found = std::ranges::find(*cards_, name, &Card::name);
    return found == cards_->end() ? nullptr : &*found;
}

void CardLibrary::AddCharacter(const json::object& record) {
    Group group{TextOf(record, "name"), TextOf(record, "cardType"), IsCore(record), {}};
    const std::string key = TextOf(record, "kzrCharacterName");
    const Card* leader = nullptr;
    for (const Card& card : *cards_) {
        if (card.kind == Kind::Mastermind) {
            // The character's name may be longer than the card's: a card "Warden" would also lead
            // a character "Warden the Elder". This lets several characters share one mastermind
            // card. If more than one card fits, the last wins.
            if (group.name.starts_with(card.name)) leader = &card;
        } else if (card.group == key) {
            // Mastermind cards never get here, so for a character with a leader these are its
            // tactics.
            group.cards.push_back(&card);
        }
    }
    if (!leader) {
        groups_.push_back(std::move(group));
        return;
    }

    Mastermind mastermind{
        .card = *leader,
        .number = NumberOf(record, "mmServerValue").value_or(0),
        .core = group.core,
        .epic = FlagOf(record, "epic"),
        .leads = TextOf(record, "mmAlwaysLeads"),
        .tactics = group.cards,
    };
    // Works on the mastermind's own copy, so neither the new name nor the epic effects reach the
    // shared card.
    mastermind.card.name = group.name;
    // Replaces the printed effects instead of adding to them.
    if (mastermind.epic) mastermind.card.effects = ReadEffects(ListOf(record, "effects"));
    masterminds_.push_back(std::move(mastermind));
}

}  // namespace standin
