/*
 * Answers questions about single cards and lists of cards by scanning the catalogue on each call,
 * with no index. The helpers at the top fix the rules for the rest: a title is matched exactly and
 * the first record wins, an empty id matches nothing, and a list of titles names each once. A miss
 * gives a value to test for, such as null, an empty text, a None member or -1.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/RecordSearch.h"
#include "foundation/log/Log.h"

using namespace records;

namespace {

CardDB* Titled(const QString& title) {
    return First(CardDataBase::cards, Has(&CardDB::cardName, title));
}

// A plain comparison with an empty id would return the first card whose field is empty; `HasId`
// prevents that.
CardDB* WithId(QString CardDB::*field, const QString& id) {
    return First(CardDataBase::cards, HasId(field, id));
}

List<CardDB*> OfType(cardType type) {
    return Where(CardDataBase::cards, Has(&CardDB::cardType, type));
}

template <class Test>
List<QString> Titles(Test test) {
    return Distinct(Where(CardDataBase::cards, test), &CardDB::cardName);
}

List<kzrCharacter> MembersWith(cardType type) {
    return Distinct(OfType(type), &CardDB::kzrCharacterName);
}

// A name that reads as a number counts as an id already and comes back untouched, whether or not a
// card has it: "2013" gives "2013". Other names are looked up as titles; an unknown title or a
// card without such art gives an empty text.
QString ArtId(const QString& name, QString CardDB::*field) {
    bool isNumber = false;
    name.toInt(&isNumber);
    return isNumber ? name : FieldOr(Titled(name), field);
}

// An empty text would convert to 0, which looks like an id, so it becomes -1 instead.
int ArtNumber(const QString& name, QString CardDB::*field) {
    const QString id = ArtId(name, field);
    return id.isEmpty() ? -1 : id.toInt();
}

}  // namespace

// Either the exact title or the roster name in any letter case matches. One pass tests both, so an
// earlier card matched by its roster name wins over a later one matched by its title.
CardDB* CardDataBase::GetCard(const QString& cardName) {
    return First(cards, [&](const CardDB& card) {
        return card.cardName == cardName || SameIgnoringCase(ToText(card.kzrCharacterName), cardName);
    });
}

CardDB* CardDataBase::GetCharacterCard(const QString& characterName) {
    return Titled(characterName);
}

// A name with no card falls back to the character list and its `mmAttackCost`. An answer of -1 has
// two readings: the name is unknown, or the record's own cost is -1.
int CardDataBase::GetCardAttack(const QString& cardName) {
    if (const CardDB* card = Titled(cardName)) return card->attackCost;
    return FieldOr(First(characterList, Has(&Character::name, cardName)), &Character::mmAttackCost, -1);
}

int CardDataBase::GetCardCost(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::recruitCost, -1);
}

int CardDataBase::GetCardFocus(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::focusCost, -1);
}

cardType CardDataBase::GetCardType(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::cardType, cardType::None);
}

kzrCharacter CardDataBase::GetCharacterType(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::kzrCharacterName, kzrCharacter::None);
}

expansion CardDataBase::GetExpansionOfCard(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::expansion, expansion::None);
}

expansion CardDataBase::GetExpansionOfCharacter(kzrCharacter member) {
    return FieldOr(First(cards, Has(&CardDB::kzrCharacterName, member)), &CardDB::expansion, expansion::None);
}

QString CardDataBase::GetCardUID(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::uid);
}

List<villainAbility> CardDataBase::GetVillainAbility(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::villainAbilities);
}

heroAbility CardDataBase::GetHeroAbility(const QString& cardName) {
    return FieldOr(Titled(cardName), &CardDB::heroAbilities).ValueOr(0, heroAbility::None);
}

// The first record with this title must itself be a scheme. A title that belongs to another type
// is logged and answered with -1, just like an unknown one.
int CardDataBase::GetSchemeNumber(const QString& name) {
    const CardDB* card = Titled(name);
    if (card && card->cardType == cardType::Scheme) return card->schemeIntValue;
    Log::SendToServer("Scheme not found: " + name, false);
    return -1;
}

// The number is compared as decimal text, so a uid stored with leading zeros would not be found.
QString CardDataBase::TitleOfUid(int uid) {
    return FieldOr(WithId(&CardDB::uid, QString::number(uid)), &CardDB::cardName);
}

QString CardDataBase::TitleOfScheme(int schemeIntValue) {
    return FieldOr(First(GetAllSchemeCards(), Has(&CardDB::schemeIntValue, schemeIntValue)), &CardDB::cardName);
}

QString CardDataBase::TitleOfMastermind(int mmServerValue) {
    return FieldOr(First(GetAllMastermindCards(), Has(&Character::mmServerValue, mmServerValue)), &Character::name);
}

// Numbers start at 1: number 3 reads index 2 of the distinct titles, so the order of the catalogue
// decides which title a number means.
QString CardDataBase::TitleOfSpecialVillager(int number) {
    return Titles(Has(&CardDB::kzrCharacterName, kzrCharacter::SpecialVillagers)).ValueOr(number - 1);
}

CardDB* CardDataBase::GetCardWithRareId(const QString& id) {
    return WithId(&CardDB::rareCardId, id);
}

CardDB* CardDataBase::GetCardWithUltraRareId(const QString& id) {
    return WithId(&CardDB::ultraRareCardId, id);
}

int CardDataBase::GetRareCardId(const QString& name) {
    return ArtNumber(name, &CardDB::rareCardId);
}

int CardDataBase::GetUltraRareCardId(const QString& name) {
    return ArtNumber(name, &CardDB::ultraRareCardId);
}

QString CardDataBase::GetRareCardIdString(const QString& name) {
    return ArtId(name, &CardDB::rareCardId);
}

QString CardDataBase::GetUltraRareCardIdString(const QString& name) {
    return ArtId(name, &CardDB::ultraRareCardId);
}

QString CardDataBase::GetUltraRareCardIdWithID(const QString& rareId) {
    return FieldOr(GetCardWithRareId(rareId), &CardDB::ultraRareCardId);
}

// Rare ids are tried before ultra-rare ones, so an id present in both fields names the card that
// has it as its rare id.
QString CardDataBase::GetRareCardName(const QString& id) {
    const CardDB* card = WithId(&CardDB::rareCardId, id);
    return FieldOr(card ? card : GetCardWithUltraRareId(id), &CardDB::cardName);
}

// Every tint has alpha 0. Magic, no skill and an unknown id share the black default.
QColor CardDataBase::GetRareTintColor(const QString& id) {
    switch (FieldOr(GetCardWithRareId(id), &CardDB::skill, skill::None)) {
        case skill::strength: return QColor::fromRgbF(0, 1, 0, 0);
        case skill::intelligence: return QColor::fromRgbF(1, 0.75f, 0, 0);
        case skill::skill: return QColor::fromRgbF(1, 0, 0, 0);
        case skill::ranged: return QColor::fromRgbF(0, 0, 1, 0);
        default: return QColor::fromRgbF(0, 0, 0, 0);
    }
}

List<QString> CardDataBase::GetCardNames() {
    return Distinct(cards, &CardDB::cardName);
}

List<QString> CardDataBase::GetVillainNames() {
    return Titles(Has(&CardDB::cardType, cardType::Villain));
}

List<QString> CardDataBase::GetHenchMenNames() {
    return Titles(Has(&CardDB::cardType, cardType::Henchmen));
}

List<QString> CardDataBase::GetVillagerNames() {
    return Titles(Has(&CardDB::cardType, cardType::Villager));
}

List<QString> CardDataBase::GetHeroCardNames() {
    return Titles(
        [](const CardDB& card) { return card.cardType == cardType::Hero || card.cardType == cardType::Allies; });
}

List<QString> CardDataBase::GetExpansionCards(expansion filter) {
    return Titles(Has(&CardDB::expansion, filter));
}

List<QString> CardDataBase::GetVillainsWithAsterisk() {
    return Titles(Has(&CardDB::attackCost, -1));
}

List<QString> CardDataBase::GetCharacterCardNames(const QString& characterName) {
    return Titles([&](const CardDB& card) { return SameIgnoringCase(ToText(card.kzrCharacterName), characterName); });
}

// Letter case counts here, unlike in `GetCharacterCardNames`. Matches after the fourth are
// dropped; with two matches, entries 2 and 3 hold the default of `ValueOr`.
std::array<CardDB*, 4> CardDataBase::GetCharacterCards(const QString& characterName) {
    const List<CardDB*> all =
        Where(cards, [&](const CardDB& card) { return ToText(card.kzrCharacterName) == characterName; });
    return {all.ValueOr(0), all.ValueOr(1), all.ValueOr(2), all.ValueOr(3)};
}

List<QString> CardDataBase::GetPurchaseDependencies(int campaignWorld) {
    List<QString> names = Titles(Has(&CardDB::campaignWorld, campaignWorld));
    names.Append(Distinct(Where(characterList, Has(&Character::campaignWorld, campaignWorld)), &Character::name));
    return names;
}

// `solo` narrows the list: true drops schemes that cannot be played alone, false keeps both kinds.
List<CardDB*> CardDataBase::GetSchemeCards(bool solo) {
    return Where(GetAllSchemeCards(),
                 [=](const CardDB& scheme) { return scheme.availableForPurchase && (!solo || scheme.playableInSolo); });
}

List<CardDB*> CardDataBase::GetAllSchemeCards(bool) {
    return OfType(cardType::Scheme);
}

// The parameter selects this overload, which gives roster members, over the one without arguments,
// which gives titles. Its value is not read, so members of all expansions come back.
List<kzrCharacter> CardDataBase::GetVillainNames(expansion) {
    return MembersWith(cardType::Villain);
}

List<kzrCharacter> CardDataBase::GetHeroNames(expansion) {
    return MembersWith(cardType::Hero);
}

List<kzrCharacter> CardDataBase::GetHenchMenNames(expansion) {
    return MembersWith(cardType::Henchmen);
}

List<kzrCharacter> CardDataBase::GetAlliesNames(expansion) {
    return MembersWith(cardType::Allies);
}
