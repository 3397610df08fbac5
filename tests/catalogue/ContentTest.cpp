/*
 * Holds the card catalogue to the numbers, order and names that other parts of the game rely on.
 * Each test loads a fresh catalogue and walks its two lists, the cards and the characters that
 * hold them, against tables written out here. Many checks compare two conditions for equality, so
 * they fail both when a card lacks something and when it has something it should not. Adding a
 * card or a character therefore means changing the tables and the totals along with the data.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "catalogue/cards/RecordSearch.h"
#include "catalogue/cards/TessaranCards.h"
#include "support/Printers.h"

using namespace records;
using enum expansion;

namespace {

/// What the servers, the inventory and the prompts take for granted about data/catalogue.json.
class CatalogueContent : public testing::Test {
protected:
    // Gives the first record of a member. A mastermind has two, the normal one before the epic
    // one, so this finds the normal. A member that is lacking throws with its name, which ends the
    // test there instead of returning null.
    const Character& Entry(kzrCharacter member) const {
        const Character* found = First(characters, Has(&Character::kzrCharacterName, member));
        if (!found) throw std::runtime_error("The catalogue lacks " + ToText(member).toStdString());
        return *found;
    }

    // The two lists below are references into this object, so it must stay declared before them:
    // members are initialised in the order of their declaration.
    const TessaranCards content;
    const List<CardDB*>& cards = content.cardList;
    const List<Character*>& characters = content.characterList;
};

// Both ends count as inside. An empty id turns into 0 through toInt(), which lies below each range
// of ids used here, so a card without an id is simply outside.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

TEST_F(CatalogueContent, CardsComeInRunsOfTypeExpansionAndNumber) {
    using enum cardType;
    constexpr int kNoUid = -1;
    // A run is a stretch of neighbouring cards with the same type and expansion, whose ids rise by
    // one from the first. The 36 heroes from 1000 end at 1035, and the 24 that follow one other
    // card go on at 1036. The counts add up to 232, the number of distinct names, so no two cards
    // share a name.
    const struct {
        int count;
        cardType type;
        expansion set;
        int firstUid;
    } runs[] = {
        {36, Hero, Core, 1000},           {1, cardType::None, Core, 2},   {24, Hero, Core, 1036},
        {2, cardType::None, Core, 0},     {20, Hero, Amberfell, 1060},    {20, Hero, Quib6, 1080},
        {8, Hero, ThreeD, kNoUid},        {28, Villain, Core, 2000},      {10, Villain, Amberfell, 2028},
        {8, Villain, Quib6, 1100},        {2, Henchmen, ThreeD, kNoUid},  {5, Villager, Core, kNoUid},
        {8, Scheme, Core, kNoUid},        {4, Scheme, Amberfell, kNoUid}, {4, Scheme, Quib6, kNoUid},
        {4, Henchmen, Core, 4000},        {20, Mastermind, Core, 3000},   {10, Mastermind, Amberfell, 3016},
        {10, Mastermind, Quib6, 3024},    {1, Villager, Core, 5000},      {4, cardType::None, Core, 5001},
        {1, Mastermind, Amberfell, 5005}, {1, Allies, SquireMuster, 2},   {1, Allies, SquireMuster, 2},
    };
    // Carries on from run to run, so one card too many or too few shifts all the runs after it.
    // The check after the loop makes sure that no card is left over.
    int position = 0;
    for (const auto& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            const CardDB& card = *cards[position++];
            SCOPED_TRACE(card.cardName.toStdString());
            EXPECT_TRUE(card.cardType == run.type && card.expansion == run.set);
            // In a mastermind run the fifth card of each five, at i = 4, 9 and so on, has no id.
            if (run.firstUid == kNoUid || (run.type == Mastermind && i % 5 == 4))
                EXPECT_TRUE(card.uid.isEmpty());
            else if (run.type == Mastermind && run.count > 1)
                EXPECT_TRUE(Within(card.uid.toInt(), run.firstUid, 3030));
            else
                EXPECT_EQ(card.uid.toInt(), run.firstUid + i);
        }
    }
    EXPECT_EQ(position, cards.size());
    EXPECT_EQ(Distinct(cards, &CardDB::cardName).size(), 232);
}

TEST_F(CatalogueContent, CharactersComeInRosterOrderAndHoldTheirCards) {
    // Members by number, in the order of the list, which is not sorted: 11 stands before 10. The
    // eight numbers that appear twice are the masterminds, normal and then epic.
    const std::vector order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 10, 12, 13, 14, 15, 16, 28, 29, 34, 35, 36, 37,
                               38, 43, 44, 45, 46, 47, 52, 53, 21, 22, 23, 24, 25, 26, 27, 32, 33, 48, 49, 56, 54, 55,
                               41, 40, 42, 39, 17, 17, 18, 18, 19, 19, 20, 20, 30, 30, 31, 31, 50, 50, 51, 51, 58, 59};
    std::vector<int> members;
    List<CardDB*> held;
    for (const Character* character : characters) {
        SCOPED_TRACE(character->name.toStdString());
        members.push_back(static_cast<int>(character->kzrCharacterName));
        held.Append(character->cards);
        EXPECT_FALSE(character->firstName.isEmpty());
        EXPECT_EQ(character->cards[0]->cardType, character->cardType);
        if (character->cards.size() == 1) {
            // A character with a single card shares its name. The others hold four cards, except
            // Drubb with six; villagers with more than one card may hold any number.
            EXPECT_EQ(character->cards[0]->cardName, character->name);
        } else if (character->cardType != cardType::Villager) {
            EXPECT_EQ(character->cards.size(), character->kzrCharacterName == kzrCharacter::Drubb ? 6 : 4);
        }
    }
    EXPECT_EQ(members, order);
    EXPECT_EQ(Distinct(characters, &Character::name).size(), 66);
    EXPECT_EQ(held.size(), 234);
    // 30 of the 232 cards belong to no character. The 234 held cards have 202 names, so 32 are
    // repeats: as many as eight masterminds with four cards each, counted in both records.
    EXPECT_EQ(Distinct(held, &CardDB::cardName).size(), 232 - 30);
    EXPECT_EQ(Where(characters, Has(&Character::playStyleDescription, "")).size(), 66 - 24);
}

TEST_F(CatalogueContent, HeroesHaveAClassACostAndTheirAlternativeArt) {
    std::map<heroAbility, int> abilities;
    for (const CardDB* card : Where(cards, Has(&CardDB::cardType, cardType::Hero))) {
        SCOPED_TRACE(card->cardName.toStdString());
        EXPECT_NE(card->skill, skill::None);
        EXPECT_TRUE(Within(card->recruitCost, 1, 8));
        // The 60 Core and 20 Amberfell heroes match the 80 ids from 50001 to 50080; a hero of
        // another expansion must have no id in that range. The ultra rare ids work alike for the
        // 60 of Core.
        EXPECT_EQ(Within(card->rareCardId.toInt(), 50001, 50080),
                  card->expansion == Core || card->expansion == Amberfell);
        EXPECT_EQ(Within(card->ultraRareCardId.toInt(), 40001, 40060), card->expansion == Core);
        EXPECT_EQ(card->focus, card->heroAbilities.Contains(heroAbility::focus));
        // The flag, the ability and the cost must agree, so a card without focus must have a cost
        // outside 1 to 9.
        EXPECT_EQ(card->focus, Within(card->focusCost, 1, 9));
        EXPECT_EQ(card->teleport, card->heroAbilities.Contains(heroAbility::teleport));
        for (const heroAbility ability : card->heroAbilities) ++abilities[ability];
    }
    // The whole map is compared, so an ability not listed here fails the test as surely as a wrong
    // count.
    EXPECT_EQ(abilities, (std::map<heroAbility, int>{
                             {heroAbility::flying, 12}, {heroAbility::focus, 10}, {heroAbility::teleport, 2}}));
    // One more than there are ids, for the cards without any.
    EXPECT_EQ(Distinct(cards, &CardDB::rareCardId).size(), 81);
    EXPECT_EQ(Distinct(cards, &CardDB::ultraRareCardId).size(), 61);
}

TEST_F(CatalogueContent, VillainsPrintTheirAttackUnlessItIsComputed) {
    int withoutAbilities = 0;
    for (const CardDB* card : Where(cards, Has(&CardDB::cardType, cardType::Villain))) {
        SCOPED_TRACE(card->cardName.toStdString());
        // The first four villains of the Quib6 run. Their attack is computed, like that of the
        // five ids below, and a computed attack is stored as -1.
        const bool burner = Within(card->uid.toInt(), 1100, 1103);
        const bool computed = burner || std::set{2013, 2014, 2029, 2035, 2036}.contains(card->uid.toInt());
        EXPECT_TRUE(computed ? card->attackCost == -1 : Within(card->attackCost, 3, 8));
        EXPECT_TRUE(Within(card->victoryGained, 1, 6));
        EXPECT_EQ(card->villainAbilities.Contains(villainAbility::incandescenator), burner);
        EXPECT_EQ(card->incandescenator != skill::None, burner);
        EXPECT_LE(card->villainAbilities.size(), 3);
        withoutAbilities += card->villainAbilities.empty();
    }
    EXPECT_EQ(withoutAbilities, 1);
}

TEST_F(CatalogueContent, MastermindsCarryTheServersNumbers) {
    using enum kzrCharacter;
    // The server's number is that of the normal record; the epic one is 8 higher, so 1 becomes 9.
    // The eight numbers from 0 to 7 thus leave 8 to 15 for the epics.
    const struct {
        kzrCharacter member, leads;
        int number, world, attack;
    } masterminds[] = {
        {ZelvaneExilebrand, WartlingRabble, 1, 3, 9},
        {ZurmMirebane, Murkle, 0, 2, 8},
        {YsmayMindtwist, DrogmarGrimfang, 3, 1, 7},
        {CindraxStormmaw, Brakkus, 2, 4, 10},
        {Jowlsy, TharnBonechill, 4, 5, 9},
        {Quessa, Drubb, 5, 6, 8},
        {Xandrel, LucanDrewitt, 7, 8, 0},
        {Kalthis, Skagg, 6, 7, 0},
    };
    for (const auto& expected : masterminds) {
        const Character& normal = Entry(expected.member);
        // Both records carry the same member, so the epic is found as the last one with it.
        const Character& epic = *Last(characters, Has(&Character::kzrCharacterName, expected.member));
        SCOPED_TRACE(normal.name.toStdString());
        EXPECT_TRUE(epic.epic && !normal.epic && epic.name == normal.name + " Epic");
        EXPECT_EQ(epic.itemId, normal.itemId);
        // Right after the last card that the normal record holds comes one more, which bears the
        // mastermind's own name.
        EXPECT_EQ(cards[cards.IndexOf(normal.cards.back()) + 1]->cardName, normal.name);
        for (const Character* record : {&normal, &epic}) {
            EXPECT_EQ(record->mmServerValue, expected.number + (record->epic ? 8 : 0));
            EXPECT_EQ(record->mmAlwaysLeads, Entry(expected.leads).name);
            EXPECT_EQ(record->campaignWorld, expected.world);
            EXPECT_EQ(record->mmAttackCost, expected.attack);
        }
    }
}

TEST_F(CatalogueContent, SchemesCarryTheServersNumbers) {
    const List<int> worlds = {4, 4, 4, 4, 4, 4, 4, 4, 5, 6, 6, 5, 8, 8, 7, 7};
    // Not const, because looking up a number that is absent adds an empty name. The schemes other
    // than 8 and 10 are thereby checked to require no group.
    std::map<int, QString> groups = {{8, Entry(kzrCharacter::WelminaTarnsley).name},
                                     {10, Entry(kzrCharacter::Drubb).name}};
    int number = 0;
    for (const CardDB* scheme : Where(cards, Has(&CardDB::cardType, cardType::Scheme))) {
        // The number is raised here, before the checks below use it, so the schemes count from 1
        // while the worlds are indexed from 0.
        EXPECT_EQ(scheme->schemeIntValue, ++number);
        EXPECT_EQ(scheme->campaignWorld, worlds[number - 1]);
        EXPECT_EQ(scheme->playableInSolo, number != 2 && number != 3);
        EXPECT_EQ(scheme->requiredVillainGroup, groups[number]);
    }
}

TEST_F(CatalogueContent, ShopItemsSellTheirCharacters) {
    using enum kzrCharacter;
    // The ids rise by one in the order of the list, from 110002 for Jowlsy to 110019 for Gunnvar,
    // so the order of the names matters. Ondria has no id of her own but shares Gunnvar's.
    int id = 110002;
    for (const kzrCharacter member : {Jowlsy, Quessa, Sorrelin, FennickSlipcloak, Kiyora, RavindelStarmarked, Harlowe,
                                      Kalthis, Xandrel, BrannocWardmantle, TikkaMoanui, Thaddock, Hoshia, Wendle,
                                      TiberonStoutheart, Mirelle, SpecialVillagers, Gunnvar})
        EXPECT_EQ(Entry(member).itemId.toInt(), id++);
    EXPECT_EQ(Entry(Ondria).itemId, Entry(Gunnvar).itemId);
}

TEST_F(CatalogueContent, NoTitleCanBeMistakenForAnAnswer) {
    // Answers to prompts are told apart by these substrings.
    const QRegularExpression reserved("done|dismiss|wound|prompt", QRegularExpression::CaseInsensitiveOption);
    // The match takes any part of a name in any case, so a card called "Abandoned" would clash
    // through "done". "Wound" is the one name allowed to, and the exact list makes any new clash
    // fail.
    const auto clashes = Where(cards, [&](const CardDB& card) { return card.cardName.contains(reserved); });
    EXPECT_EQ(Distinct(clashes, &CardDB::cardName), List<QString>{"Wound"});
}

}  // namespace
