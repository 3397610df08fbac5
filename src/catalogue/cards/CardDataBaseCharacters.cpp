/*
 * Finds roster entries by display name, member, item id or campaign world, scanning
 * `characterList` on each call. Records can share a member, as a mastermind's normal and epic ones
 * do, so it matters whether a lookup takes the first match or the last. Some lookups send a miss
 * to the server log through `ReportedIfMissing`, which passes the null on; others do not.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/RecordSearch.h"
#include "foundation/log/Log.h"

using namespace records;

namespace {

// The range message in `GetMastermindByCampaignWorld` spells this number out, so the two change
// together.
constexpr int kLastCampaignWorld = 8;

List<Character*> CharactersOfType(cardType type) {
    return Where(CardDataBase::characterList, Has(&Character::cardType, type));
}

// The text is captured by copy because the test is used after this function has returned.
auto HasMemberNamed(const QString& text) {
    return [=](const Character& character) { return ToText(character.kzrCharacterName) == text; };
}

/// A character that the catalogue lacks means that client and server disagree, which support wants to hear of.
Character* ReportedIfMissing(Character* character, const QString& report) {
    if (!character) Log::SendToServer(report, false);
    return character;
}

}  // namespace

List<QString> CardDataBase::GetCharacterNames() {
    return Distinct(characterList, &Character::name);
}

List<QString> CardDataBase::GetHeroNames() {
    return Distinct(GetHeroes(), &Character::name);
}

List<Character*> CardDataBase::GetHeroes() {
    return CharactersOfType(cardType::Hero);
}

List<Character*> CardDataBase::GetVillains() {
    return CharactersOfType(cardType::Villain);
}

List<Character*> CardDataBase::GetMastermindCards() {
    return Where(GetAllMastermindCards(), [](const Character& mastermind) {
        return mastermind.expansion == expansion::Core || mastermind.availableForPurchase;
    });
}

List<Character*> CardDataBase::GetAllMastermindCards() {
    return CharactersOfType(cardType::Mastermind);
}

// The member alone would not tell a mastermind's two records apart, so `epic` must match too.
Character* CardDataBase::GetCharacter(kzrCharacter member, bool epic) {
    return Last(characterList, [=](const Character& character) {
        return character.kzrCharacterName == member && character.epic == epic;
    });
}

// Takes the last match, where `GetSize` and `GetFirstNameOfCharacter` take the first for the same
// text.
Character* CardDataBase::GetCharacter(const QString& characterName) {
    return ReportedIfMissing(Last(characterList, HasMemberNamed(characterName)),
                             "Didn't find character: " + characterName);
}

// Item ids are stored as text, so the number is converted once, before the scan. With `ignoreEpic`
// false, epic and normal records both count and the later one wins.
Character* CardDataBase::GetCharacter(int itemId, bool ignoreEpic) {
    const QString id = QString::number(itemId);
    return Last(characterList,
                [&](const Character& character) { return character.itemId == id && !(ignoreEpic && character.epic); });
}

Character* CardDataBase::GetHero(const QString& heroName) {
    return ReportedIfMissing(First(characterList, Has(&Character::name, heroName)), "Hero not found: " + heroName);
}

QString CardDataBase::GetNameOfCharacter(kzrCharacter member) {
    Character* found = First(characterList, Has(&Character::kzrCharacterName, member));
    return FieldOr(ReportedIfMissing(found, "Didn't find character name: " + ToText(member)), &Character::name);
}

kzrCharacter CardDataBase::GetNameOfCharacter(const QString& name) {
    if (name.isEmpty()) Log::SendToServer("Name is empty: ", false);
    Character* found =
        First(characterList, [&](const Character& character) { return SameIgnoringCase(character.name, name); });
    return FieldOr(ReportedIfMissing(found, "Name not found: " + name), &Character::kzrCharacterName,
                   kzrCharacter::None);
}

// Turns text in any letter case into its member, so "murkle" gives Murkle if the character list
// has such an entry.
kzrCharacter CardDataBase::GetKZRNameOfCharacter(const QString& name) {
    const Character* found = First(characterList, [&](const Character& character) {
        return SameIgnoringCase(ToText(character.kzrCharacterName), name);
    });
    return FieldOr(found, &Character::kzrCharacterName, kzrCharacter::None);
}

characterSize CardDataBase::GetSize(kzrCharacter member) {
    return GetSize(ToText(member));
}

characterSize CardDataBase::GetSize(const QString& character) {
    return FieldOr(First(characterList, HasMemberNamed(character)), &Character::size, characterSize::none);
}

QString CardDataBase::GetFirstNameOfCharacter(const QString& characterName) {
    const Character* character = First(characterList, HasMemberNamed(characterName));
    if (!character) return {};
    const bool earlyHero = character->cardType == cardType::Hero &&
                           (character->expansion == expansion::Core || character->expansion == expansion::Amberfell);
    // The whole `||` is evaluated before `?:` applies, so YsmayMindtwist gets a first name
    // whatever the type or expansion. Everyone else outside the early heroes gets an empty text.
    return earlyHero || character->kzrCharacterName == kzrCharacter::YsmayMindtwist ? character->firstName : QString();
}

QString CardDataBase::GetMastermindByCampaignWorld(int campaignWorld) {
    // World 0 marks an entry that no world unlocks; without this check, asking for 0 would return
    // the first such mastermind.
    if (campaignWorld <= 0)
        LogLine("campaign world should not be less than or equal to 0");
    else if (campaignWorld > kLastCampaignWorld)
        LogLine("campaign world should not be greater than 8");
    else if (const Character* found = First(GetAllMastermindCards(), Has(&Character::campaignWorld, campaignWorld)))
        return found->name;
    else
        LogLine("did not find character for campaignWorld: " + QString::number(campaignWorld));
    return {};
}
