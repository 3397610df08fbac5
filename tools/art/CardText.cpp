/*
 * Turns a card's JSON into paragraphs of rules text, with icon words in braces. RulesText walks
 * the effects in order and Sentences words each one: a standing "power" goes to Power, anything
 * else to Clause, which takes a phrase from kOperations by the effect's "do" word and fits it to
 * who acts, whether it is optional and who is spared. Phrases therefore stay in lower case and
 * keep their '~' and '@' marks until Clause has run. A word that a table looked up through Find
 * does not hold throws, so a new effect needs its wording here before a card can use it.
 */
#include "CardText.h"

#include <QJsonArray>
#include <QMap>
#include <functional>
#include <stdexcept>

namespace art {
namespace {

// A phrase is written once for "you" and for "each player": '~' stands where a verb takes its "s", and '@' for
// "your" or "their".

const QStringList kIconWords = {"strength",     "intelligence", "skill",        "magic",
                                "ranged",       "thaumwrights", "bellacksgate", "gearlings",
                                "thewayfarers", "thecinderkin", "thelanterns"};

// Stops with the missing word in the message, where a plain map lookup would quietly yield an
// empty value and leave a hole in the card's text.
template <typename T>
T Find(const QMap<QString, T>& table, const QString& word) {
    if (!table.contains(word)) throw std::runtime_error("No card text for \"" + word.toStdString() + '"');
    return table[word];
}

QString Icon(const QString& word) {
    return '{' + word + '}';
}

QString Sentence(QString phrase) {
    // The phrase must not be empty. One that starts with a sign or a brace, such as "+2{attack}",
    // keeps its first character.
    phrase[0] = phrase[0].toUpper();
    return phrase + '.';
}

/// "a, b or c"
QString Series(QStringList words, const QString& conjunction) {
    // The list must hold at least one word; a single word comes back as it is, without the
    // conjunction.
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(", ") + ' ' + conjunction + ' ' + last;
}

QString Count(int n, const QString& noun) {
    // One is written as "a", so a noun has to suit that article. The ending is tested on the whole
    // noun, which lets "non-grey hero" become "2 non-grey heroes".
    if (n == 1) return "a " + noun;
    return QString::number(n) + ' ' + noun + (noun.endsWith("hero") ? "es" : "s");
}

// One effect together with the card it stands on, since some phrases depend on the card's type,
// class or costs.
struct Effect {
    QJsonObject fields;
    QJsonObject card;

    QString Text(const char* key) const { return fields[key].toString(); }
    QStringList Words(const char* key) const { return fields[key].toVariant().toStringList(); }
    // Tells only whether the key is there: a flag written as false still counts as set.
    bool Has(const char* key) const { return fields.contains(QLatin1String(key)); }
    // A missing or non-numeric count means 1, as it does in Number.
    int N() const { return fields["n"].toInt(1); }
    QString Number(const char* key) const { return QString::number(fields[key].toInt(1)); }
    QString Trigger() const { return fields["on"].toString("play"); }
    bool OnScheme() const { return card["cardType"] == "Scheme"; }
};

/// What `only` lets through, in the singular.
QString Noun(const Effect& effect) {
    static const QMap<QString, QString> kNouns = {{"hero", "hero"},
                                                  {"classed", "non-grey hero"},
                                                  {"wound", "Wound"},
                                                  {"villain", "villain"},
                                                  {"captor", "villager's captor"}};
    QStringList only = effect.Words("only");
    if (only.isEmpty()) return "card";
    // The first word decides how the list is read. If it is no icon word, it alone is used: either
    // a known noun or the name of a group of villains. Otherwise all words become icons, so
    // strength and magic give "{strength} or {magic} hero".
    if (!kIconWords.contains(only[0])) return kNouns.value(only[0], only[0] + " villain");
    for (QString& word : only) word = Icon(word);
    return Series(only, "or") + " hero";
}

QString Zones(const Effect& effect) {
    static const QMap<QString, QString> kZones = {
        {"hand", "hand"}, {"played", "played cards"}, {"discard", "discard pile"}, {"victory", "victory pile"}};
    // At least one zone is needed. The words hand and discard give " from @ hand or discard pile",
    // and Clause later fills in whose they are.
    QStringList zones = effect.Words("from");
    for (QString& zone : zones) zone = Find(kZones, zone);
    return " from @ " + Series(zones, "or");
}

// Gives either nothing or a text that starts with a space, so callers can append it without a
// test. Two kinds of counter are handled ahead of the table because their text contains an icon:
// the card's own class for "hqClass", and a class or team word for heroes played.
QString Per(const Effect& effect) {
    static const QMap<QString, QString> kCounters = {
        {"classes", "for each class you have played"},
        {"villagers", "for each villager you have rescued"},
        {"villains", "for each villain you have defeated"},
        {"wounds", "for each Wound in your hand and discard pile"},
        {"koGearlings", "for each {gearlings} in the KO pile"},
        {"city", "for each villain in the city"},
        {"twists", "for each Scheme Twist so far"},
        {"tactics", "for each tactic won"},
        {"held", "for each villager they hold"},
        {"twin", "once their twin has escaped"},
    };
    const QString counter = effect.Text("per");
    if (counter.isEmpty()) return {};
    if (counter == "hqClass")
        return " for each " + Icon(effect.card["incandescenator"].toString()) + " Guild Hall hero";
    if (kIconWords.contains(counter)) return " for each other " + Icon(counter) + " hero you played";
    return ' ' + Find(kCounters, counter);
}

QString GuildHallHeroes(const Effect& effect) {
    // With a prompt one hero is chosen, hence "a"; without it the effect takes every hero that
    // fits.
    return (effect.Has("prompt") ? "a " : "every ") + Noun(effect) + " in the Guild Hall" +
           (effect.Has("max") ? " costing " + effect.Number("max") + " or less" : "");
}

QString Points(const Effect& effect) {
    // The operation's name doubles as its icon: attack with n 2 reads "+2{attack}".
    return '+' + effect.Number("n") + Icon(effect.Text("do")) + Per(effect);
}

QString Ko(const Effect& effect) {
    // "Up to" is added only where the player may stop early, that is with an optional effect on
    // more than one card.
    const QString limit = effect.Has("may") && effect.N() > 1 ? "up to " : "";
    // Compares the list in this very order; played before hand gets the longer wording from Zones.
    const bool inPlay = effect.Words("from") == QStringList{"hand", "played"};
    if (inPlay) return "KO~ " + limit + Count(effect.N(), Noun(effect)) + " you hold or played";
    return "KO~ " + limit + Count(effect.N(), Noun(effect)) + Zones(effect);
}

QString Capture(const Effect& effect) {
    // Later tests win: a prompt overrides the scheme's captor, which overrides the card itself.
    QString captor = "this";
    if (effect.OnScheme()) captor = "the newest villain";
    if (effect.Has("prompt")) captor = "a villain of your choice";
    return captor + " captures " + Count(effect.N(), "villager");
}

QString Defeat(const Effect& effect) {
    // With a counter, the limit is an amount for each thing counted, so this form goes first and
    // leaves out any noun or lower bound.
    if (effect.Has("per")) return "defeat~ an enemy of up to " + effect.Number("max") + "{attack}" + Per(effect);
    QString phrase = "defeat~ a " + Noun(effect);
    if (effect.Has("min"))
        phrase += " of " + effect.Number("min") + " to " + effect.Number("max") + "{attack}";
    else if (effect.Has("max"))
        phrase += " of up to " + effect.Number("max") + "{attack}";
    return phrase + " for free";
}

QString Move(const Effect& effect) {
    static const QMap<QString, QString> kMoves = {{"any", "move~ a villain to another space"},
                                                  {"adjacent", "move~ a villain to an adjacent space"},
                                                  {"forest", "move~ a villain to the Forest"},
                                                  {"forest mountains", "move~ this to the Forest or the Mountains"}};
    // The words of "to" are joined into one key, so their order matters: forest and mountains
    // match, mountains and forest throw.
    return Find(kMoves, effect.Words("to").join(' '));
}

// Leaves %1 in the phrase for the caller to fill, as Peek says "it" and Sort says "one".
QString Fate(const QString& word) {
    static const QMap<QString, QString> kFates = {
        {"ko", "KO %1"}, {"discard", "discard %1"}, {"draw", "draw %1"}, {"back", "put %1 back"}};
    return Find(kFates, word);
}

QString Peek(const Effect& effect) {
    // An empty "to" list gives an empty word here, which Fate rejects by throwing.
    return "reveal~ @ top card; you may " + Fate(effect.Words("to").value(0)).arg("it");
}

QString Sort(const Effect& effect) {
    QStringList fates = effect.Words("to");
    for (QString& fate : fates) fate = Fate(fate).arg("one");
    // The number of fates is the number of cards seen: ko, discard and back read "top 3 cards: KO
    // one, discard one, put one back".
    return QString("see~ @ top %1 cards: ").arg(fates.size()) + fates.join(", ");
}

QString Feast(const Effect& effect) {
    return effect.Has("prompt") ? "<b>Feast</b> on a player of your choice: KO their top card"
                                : "KO~ @ top card (<b>Feast</b>)";
}

using Wording = std::function<QString(const Effect&)>;

Wording Fixed(const QString& phrase) {
    // Captured by value, because the function lives on in the static table after this call has
    // returned.
    return [=](const Effect&) { return phrase; };
}

/// A phrase whose %1 is n of the noun.
Wording Counted(const QString& phrase, const QString& noun) {
    return [=](const Effect& effect) { return phrase.arg(Count(effect.N(), noun)) + Per(effect); };
}

/// A phrase whose %1 is n.
Wording Numbered(const QString& phrase) {
    return [=](const Effect& effect) { return phrase.arg(effect.N()); };
}

/// A phrase whose %1 is what the effect picks.
Wording Picking(const QString& phrase, QString (*picked)(const Effect&) = Noun) {
    // The picker runs when a card is worded, not when the table is built; Noun serves unless
    // another is given.
    return [=](const Effect& effect) { return phrase.arg(picked(effect)); };
}

// The wording for each "do" word. A phrase whose verb follows the player marks it with '~'; one
// with a subject of its own, such as "a Risen Thrall enters the city", has its verb already in its
// final form.
const QMap<QString, Wording> kOperations = {
    {"attack", Points},
    {"recruit", Points},
    {"draw", Counted("draw~ %1", "card")},
    {"rescue", Counted("rescue~ %1", "villager")},
    {"wound", Counted("gain~ %1", "Wound")},
    {"gainOfficer", Fixed("gain~ a Baillie Tumblewick")},
    {"redraw", Counted("discard @ hand and draw %1", "card")},
    {"villainDraw", Counted("play~ %1 from the villain deck", "card")},
    {"pay", Numbered("pay~ %1{recruit}")},
    {"block", Fixed("reveal this instead")},
    {"returnToHand", Fixed("return this to @ hand")},
    {"retire", Fixed("return this to its stack")},
    {"feast", Feast},
    {"capture", Capture},
    {"hostage", Fixed("takes the cheapest Guild Hall hero hostage; its victor gains it")},
    {"portal", Fixed("<b>Portal</b> to the empty space nearest the exit")},
    {"addTactic", Fixed("adds a Desperate Gambit to the tactics")},
    {"require", Picking("can be attacked only if you have a %1")},

    {"discard", Counted("discard~ %1", "card")},
    {"discardTo", Counted("discard~ down to %1", "card")},
    {"topdeck", Counted("put~ %1 from @ hand on @ deck", "card")},
    {"ko", Ko},
    {"reveal", Picking("reveal~ another %1")},
    {"keep", Picking("keep~ a %1 for @ next hand")},
    {"copy", [](const Effect& effect) { return "copy a " + Noun(effect) + Zones(effect); }},
    {"pass", Fixed("hand~ a card to the next player")},
    {"gainHero", Picking("recruit~ a %1 for free")},
    {"koHq", Picking("KO~ %1", GuildHallHeroes)},
    {"buryHq", Picking("put~ %1 under the hero deck", GuildHallHeroes)},
    {"deal", Fixed("give~ each player a hero from the Guild Hall")},
    {"defeat", Defeat},
    {"move", Move},
    {"peek", Peek},
    {"sort", Sort},
    {"cull", Fixed("see~ each player's top card and discard any of them")},
    {"spy", Fixed("reveal~ a player's top card: +{attack} equal to its cost")},
    {"heal", Fixed("a player of your choice may KO any of their Wounds")},
    {"trade", Fixed("you may KO @ top card to replace it with the hero deck's")},
    {"reclaim", Fixed("gain~ a non-grey hero from the KO pile")},
    {"restoreTactic", Fixed("return~ another tactic you won to the mastermind")},
    {"returnVillain", Picking("put~ a defeated %1 back on the villain deck")},
    {"chooseClass", Numbered("name a class: +%1{attack} for each such hero you hold or played")},
    {"convert", Fixed("turn any of @ {recruit} into {attack}")},
    {"guess", Fixed("guess whether @ top card costs 0; draw it if you are right")},
    {"nameHero", Fixed("name a hero and order @ top 3 cards; draw one of that hero's")},

    {"darkPortal", Fixed("a portal opens on the next space; whoever stands there has +1{attack}")},
    {"raise", Fixed("a Risen Thrall enters the city")},
    {"vorrak", Fixed("the cheapest Guild Hall hero enters the city as a villain of its cost +2{attack}")},
    {"infiltrate", Fixed("a villain takes its place")},
    {"shift", Fixed("{attack} and {recruit} swap uses after twists 2, 4 and 6, until the next")},
    {"destroySpace", Fixed("the last city space is destroyed")},
    {"fear", Numbered("fear rises by %1")},
    {"resist", Fixed("spend up to 1 point for each twist so far to lower fear")},
};

QString Clause(const Effect& effect) {
    QString phrase = Find(kOperations, effect.Text("do"))(effect);
    const bool others = effect.Has("who");
    const bool optional = effect.Has("may");
    // The verb takes its "s" only for another subject without "may": "each player draws a card",
    // but "each player may draw a card" and "you draw a card".
    phrase.replace('~', others && !optional ? "s" : "").replace('@', others ? "their" : "your");
    // Goes in front before the subject does below, which puts the subject ahead of it.
    if (optional) phrase.prepend(others ? "may " : "you may ");

    // Who is spared depends on who acts. Unless with magic gives "each player without a {magic}
    // hero gains a Wound" for a group, and "gain a Wound unless you have a {magic} hero" for the
    // player alone.
    const QString spared = effect.Has("unless") ? " a " + Icon(effect.Text("unless")) + " hero" : "";
    if (others) {
        // Any other value than "each" leaves out the player whose effect it is.
        const QString subject = effect.Text("who") == "each" ? "each player" : "each other player";
        phrase.prepend(subject + (spared.isEmpty() ? "" : " without" + spared) + ' ');
    } else if (!spared.isEmpty()) {
        phrase += " unless you have" + spared;
    }
    return phrase;
}

/// A standing addition to the attack that defeats a card.
QString Power(const Effect& effect) {
    static const QMap<QString, QString> kWholeAttacks = {
        {"hostageCost", "its hostage's cost"},
        {"hqCost", "the cost of the Guild Hall hero below it"},
        {"hqTopCost", "the highest cost in the Guild Hall"},
    };
    const QString counter = effect.Text("per");
    // These counters stand for the entire attack, so they replace the sum instead of adding to it.
    if (kWholeAttacks.contains(counter)) return "Its {attack} is " + kWholeAttacks[counter] + '.';
    // A scheme has no attack to raise, so its bonus goes to others: with no "only" it reads
    // "Villains have +1{attack}."
    if (effect.OnScheme())
        return Sentence((effect.Has("only") ? Noun(effect) : "villain") + "s have " + Points(effect));
    // With a negative printed attack and no counter, n is shown as the attack itself, without a
    // plus sign: "Has 2{attack}." A card with no attackCost reads as 0 and gets the plus.
    if (counter.isEmpty() && effect.card["attackCost"].toInt() < 0) return "Has " + effect.Number("n") + "{attack}.";
    return "Has " + Points(effect) + '.';
}

QString Sentences(const Effect& effect) {
    // Leaves early, so "after" and "then" have no influence on a standing power.
    if (effect.Trigger() == "power") return Power(effect);
    QString text = Sentence(Clause(effect));
    if (effect.Has("after")) text.prepend("<b>After</b> " + Icon(effect.Text("after")) + ": ");

    QStringList rewards;
    // Rewards pass through Clause with the same card and may carry conditions of their own. They
    // are clauses rather than sentences, so several join into one: "If you do, draw a card and
    // rescue a villager."
    for (const QJsonValue& reward : effect.fields["then"].toArray())
        rewards << Clause({reward.toObject(), effect.card});
    if (!rewards.isEmpty()) text += " If you do, " + Series(rewards, "and") + '.';
    return text;
}

QString Heading(const Effect& effect) {
    static const QMap<QString, QString> kHeadings = {
        {"play", ""},
        {"power", ""},
        {"guard", ""},
        {"ambush", "Ambush"},
        {"fight", "Fight"},
        {"escape", "Escape"},
        {"rescue", "Rescue"},
        {"twist", "Twist"},
        {"strike", "Master Strike"},
        {"turnEnd", "End of turn"},
        {"discarded", "If discarded"},
        {"wounded", "Before a Wound"},
    };
    // Focus has its cost in the heading, so it cannot come from the fixed table. The triggers with
    // an empty heading are listed there because Find would throw on them otherwise.
    if (effect.Trigger() == "focus") return QString("<b>Focus %1</b>{recruit}: ").arg(effect.card["focusCost"].toInt());
    const QString heading = Find(kHeadings, effect.Trigger());
    return heading.isEmpty() ? heading : "<b>" + heading + ":</b> ";
}

// The keywords come out in this order, whatever their order on the card; abilities not named here
// are passed over.
QStringList Keywords(const QJsonObject& card) {
    const QJsonArray abilities = card["heroAbilities"].toArray();
    QStringList keywords;
    if (abilities.contains("flying")) keywords << "<b>Flying</b>";
    if (abilities.contains("teleport")) keywords << "<b>Teleport</b>";
    if (card.contains("incandescenator")) keywords << "<b>Incandescenator</b>";
    return keywords;
}

QString EvilWins(const QJsonObject& condition) {
    static const QMap<QString, QString> kConditions = {
        {"twists", "On twist #."},
        {"heroDeck", "The hero deck runs out."},
        {"woundStack", "The Wounds run out."},
        {"escapedVillains", "# villains escape."},
        {"escapedVillagers", "# villagers are carried off."},
        {"escapedThralls", "# Risen Thralls escape."},
        {"escapedHeroes", "# heroes escape."},
        {"hqVillains", "# villains hold the Guild Hall."},
        {"fear", "Fear reaches #."},
        {"koHeroes", "# non-grey heroes are KO'd."},
        {"destroyed", "# spaces are destroyed."},
    };
    return "<b>Evil wins:</b> " +
           Find(kConditions, condition["when"].toString()).replace('#', QString::number(condition["n"].toInt()));
}

}  // namespace

// Builds the paragraphs in a fixed order: keywords, the card's own text, its effects, then how
// evil wins. A card with none of these gives an empty list.
QStringList RulesText(const QJsonObject& card) {
    QStringList paragraphs = Keywords(card);
    if (card.contains("text")) {
        // The starters and the officer only give points, so their line is flavour.
        paragraphs << QString(card.contains("team") ? "<i>%1</i>" : "%1").arg(card["text"].toString());
    }

    // Starts empty, and an effect with no trigger of its own counts as "play", so such a first
    // effect opens a new paragraph instead of running on from the keywords or the text.
    QString trigger;
    for (const QJsonValue& fields : card["effects"].toArray()) {
        const Effect effect{fields.toObject(), card};
        // Neighbouring effects with the same trigger share one paragraph and one heading. Only the
        // effect just before counts: fight, fight, escape, fight makes three paragraphs. An effect
        // with "after" opens its own, and a later one with the same trigger then joins it there.
        if (effect.Trigger() == trigger && !effect.Has("after"))
            paragraphs.last() += ' ' + Sentences(effect);
        else
            paragraphs << Heading(effect) + Sentences(effect);
        trigger = effect.Trigger();
    }

    if (card.contains("evilWins")) paragraphs << EvilWins(card["evilWins"].toObject());
    return paragraphs;
}

}  // namespace art
