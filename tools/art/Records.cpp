/*
 * Joins the game's JSON tables into flat records that recipes can select from. The constructor
 * reads the tables once, and List builds the wanted list from them on each call. Cards go through
 * Face, which adds the owner and the values printed on the card; characters, and items that belong
 * to one, go through Portrait. Both start from Look, which supplies palette and backdrop.
 */
#include "Records.h"

#include <QJsonArray>

#include "CardText.h"
#include "Emblem.h"

namespace art {
namespace {

/// The first record with that text under `key`, or an empty one.
QJsonObject Find(const QJsonArray& records, const char* key, const QJsonValue& text) {
    for (const QJsonValue record : records) {
        if (record[key] == text) return record.toObject();
    }
    return {};
}

void Copy(QJsonObject& to, const QJsonObject& from, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        // An absent key leaves the value in `to` alone, so defaults set earlier survive.
        if (from.contains(key)) to[key] = from[key];
    }
}

/// Whether any effect, or one that follows it, gives the points when it is triggered by one of `triggers`.
bool Adds(const QJsonArray& effects, const QString& points, const QStringList& triggers) {
    return std::any_of(effects.begin(), effects.end(), [&](const QJsonValue& effect) {
        // An effect without "on" counts as "play". Those under "then" are searched for "play"
        // only, because they run with their parent: a "focus" effect followed by a plain "attack"
        // one counts as adding attack.
        return triggers.contains(effect["on"].toString("play")) &&
               (effect["do"] == points || Adds(effect["then"].toArray(), points, {"play"}));
    });
}

/// "2", or "2+" when the rules can add to it; empty when the card never gives such points.
QString PrintedGain(const QJsonObject& card, const QString& points) {
    const int printed = card[points + "Gained"].toInt();
    // The plus is added even to zero: a card that prints no attack but can gain some in its
    // effects reads "0+".
    if (Adds(card["effects"].toArray(), points, {"play", "focus"})) return QString::number(printed) + "+";
    return printed > 0 ? QString::number(printed) : QString();
}

/// The attack needed to defeat the card; "*" when only its rules can tell.
QString PrintedThreat(const QJsonObject& card) {
    const int printed = card["attackCost"].toInt();
    const bool varies = card["cardType"] != "Scheme" && Adds(card["effects"].toArray(), "attack", {"power"});
    // A negative cost always gives "*", and so does 0 with a "power" effect that adds attack. A
    // cost of 4 gives "4", or "4+" with such an effect, and a plain 0 gives an empty text. Schemes
    // are never treated as varying.
    if (printed < 0 || (printed == 0 && varies)) return "*";
    return printed > 0 ? QString::number(printed) + (varies ? "+" : "") : QString();
}

/// What the face calls the card, and so which frame it gets.
QString Role(const QJsonObject& card) {
    const QString type = card["cardType"].toString("None");
    // Must come before the type is returned as it stands, or a tactic would be labelled
    // "Mastermind".
    if (type == "Mastermind" && card.contains("uid")) return "Tactic";
    if (type == "Allies") return "Ally";
    if (type != "None") return type;
    // Cards without a type are told apart by the fields they carry, and the order counts: one with
    // both a character name and victory points is a Starter or an Officer, not a Villain.
    if (card.contains("kzrCharacterName")) return card.contains("recruitCost") ? "Officer" : "Starter";
    if (card.contains("victoryGained")) return "Villain";
    return card["cardName"] == "Wound" ? "Wound" : "Event";
}

std::vector<QJsonObject> Emblems() {
    std::vector<QJsonObject> records;
    for (const Emblem& emblem : Emblem::All()) records.push_back({{"name", emblem.name}});
    return records;
}

}  // namespace

Records::Records(const QString& repository)
    : items_(ReadJson(repository + "/data/items.json").toArray()),
      looks_(ReadJson(repository + "/data/art/tables/looks.json").toObject()) {
    const QJsonValue catalogue = ReadJson(repository + "/data/catalogue.json");
    cards_ = catalogue["cards"].toArray();
    characters_ = catalogue["characters"].toArray();
}

std::vector<QJsonObject> Records::List(const QString& name) const {
    if (name == "cards") return Cards();
    if (name == "characters") return Characters();
    if (name == "items") return Items();
    if (name == "emblems") return Emblems();
    throw Error("there is no list \"" + name + "\"");
}

std::vector<QJsonObject> Records::Cards() const {
    std::vector<QJsonObject> records;
    for (const QJsonValue card : cards_) records.push_back(Face(card.toObject()));
    for (const QJsonValue character : characters_) {
        if (!character["epic"].toBool()) continue;
        // Find returns the first match, so the table must list a character's normal form before
        // its epic one.
        const QJsonObject normal = Find(characters_, "kzrCharacterName", character["kzrCharacterName"]);
        QJsonObject card = Find(cards_, "cardName", normal["name"]);
        // The epic effects go in before Face, which works out the threat and the rules text from
        // them. The name has to follow afterwards, since Face sets it to the card's title.
        Copy(card, character.toObject(), {"effects"});
        QJsonObject face = Face(card);
        Copy(face, character.toObject(), {"name", "epic"});
        face["role"] = "Epic Mastermind";
        records.push_back(face);
    }
    return records;
}

std::vector<QJsonObject> Records::Characters() const {
    std::vector<QJsonObject> records;
    for (const QJsonValue character : characters_) records.push_back(Portrait(character.toObject()));
    return records;
}

std::vector<QJsonObject> Records::Items() const {
    std::vector<QJsonObject> records;
    for (const QJsonValue value : items_) {
        QJsonObject item = value.toObject();
        if (item.contains("character")) {
            const QJsonObject portrait = Portrait(Find(characters_, "name", item["character"]));
            // The portrait's values overwrite any the item has itself. A key that the portrait
            // lacks stays as the item gives it.
            Copy(item, portrait, {"icon", "palette", "backdrop", "epic"});
        }
        item.remove("price");  // A new price must not redraw the picture.
        records.push_back(item);
    }
    return records;
}

QJsonObject Records::Face(const QJsonObject& card) const {
    const QString title = card["cardName"].toString();
    QJsonObject owner = Find(characters_, "name", title);
    // A title that is itself a character's name settles the owner; otherwise the card's member
    // name does, which gives the first character listed for that member.
    if (owner.isEmpty()) owner = Find(characters_, "kzrCharacterName", card["kzrCharacterName"]);

    // A card without an owner is looked up by its own title.
    QJsonObject face = Look(owner["kzrCharacterName"].toString(title));
    Copy(face, card, {"skill", "team", "recruitCost", "victoryGained", "rareCardId", "ultraRareCardId"});
    // The skill decides the colours, while the backdrop remains that of the look.
    if (card.contains("skill")) face["palette"] = card["skill"];
    face["name"] = title;
    face["title"] = title;
    face["role"] = Role(card);
    face["member"] = owner["kzrCharacterName"];
    // The owner is named only where the title does not already do so: by first name on cards with
    // a skill, by full name on others.
    if (owner["name"] != title && face["role"] != "Villager")
        face["owner"] = owner[card.contains("skill") ? "firstName" : "name"];
    face["icon"] = card["art"];
    // These texts are empty when there is nothing to print, which a recipe's "where" treats as not
    // set. So {"attack": true} selects just the cards that print an attack.
    face["attack"] = PrintedGain(card, "attack");
    face["recruit"] = PrintedGain(card, "recruit");
    face["threat"] = PrintedThreat(card);
    face["rules"] = QJsonArray::fromStringList(RulesText(card));
    return face;
}

QJsonObject Records::Portrait(const QJsonObject& character) const {
    QJsonObject portrait = Look(character["kzrCharacterName"].toString());
    Copy(portrait, character, {"name", "firstName", "cardType", "epic"});
    portrait["member"] = character["kzrCharacterName"];
    portrait["icon"] = character["art"];
    return portrait;
}

QJsonObject Records::Look(const QString& subject) const {
    // A look is two words, palette then backdrop, and subjects missing from the table get "slate
    // peaks". split returns at least one element, so first() and last() are valid even for an
    // empty text.
    const QStringList words = looks_[subject].toString("slate peaks").split(' ');
    return {{"palette", words.first()}, {"backdrop", words.last()}};
}

}  // namespace art
