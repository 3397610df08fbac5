/*
 * Checks the catalogue's look-ups by name, number and skin, the ownership worked out from a
 * player's profile, the lists built on it, and attacks that depend on the board. Much of the state
 * is shared and static: SetOwnedCards marks the catalogue's own records, and readBoard is a hook
 * that supplies the board. The open screen counts as well, so tests of the solo match set the
 * menu's state before they call SetOwnedCards.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/ProfileData.h"
#include "support/ClientTest.h"

namespace {

using Cards = CardDataBase;

class CatalogueQueries : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        LoadScene("Menu");
        masterminds = UIMasterMindManager::Reference;
        schemeList = UISchemeManager::Reference;
    }
    void TearDown() override {
        // The hook is static and would otherwise carry one test's board into the next.
        Cards::readBoard = nullptr;
        ClientTest::TearDown();
    }

    /// "A" for available and "O" for owned.
    template <class Record>
    static QString Access(const Record* record) {
        // The two flags are independent, so "O" alone is possible: a record that is owned but not
        // available, as scheme 10 is in the ownership test.
        return QString(record->availableForPurchase ? "A" : "") + (record->owned ? "O" : "");
    }
    // The false matters for heroes: Kiyora, for one, has no record under true. Access reads the
    // record without a null check, so the member must exist.
    static QString AccessTo(kzrCharacter member) { return Access(Cards::GetCharacter(member, false)); }
    // The number must belong to a scheme; 0 and 17 find null, which Access would dereference.
    static QString AccessToScheme(int number) { return Access(UISchemeManager::GetMasterSchemeByIntValue(number)); }

    Ref<UIMasterMindManager> masterminds;
    Ref<UISchemeManager> schemeList;
    profileStruct profile;
};

// The kind of answer decides the kind of miss: null for a record, -1 for a number, empty for a
// text, and the none member for an enum.
TEST_F(CatalogueQueries, AMissHasItsFixedAnswerAndLeavesNoTrace) {
    for (const QString name : {"", "No Such Card"}) {
        EXPECT_EQ(Cards::GetCard(name), nullptr);
        EXPECT_EQ(Cards::GetCardAttack(name), -1);
        EXPECT_EQ(Cards::GetRareCardId(name), -1);
        EXPECT_EQ(Cards::GetRareCardName(name), "");
        EXPECT_EQ(Cards::GetExpansionOfCard(name), expansion::None);
        EXPECT_EQ(Cards::GetSize(name), characterSize::none);
        EXPECT_EQ(Cards::GetSchemeNumber(name), -1);
        EXPECT_EQ(UIMasterMindManager::GetMasterMindByName(name), nullptr);
    }
    EXPECT_EQ(Cards::GetMastermindByCampaignWorld(9), "");
}

// A caller must be able to tell a name or number from outside that the catalogue lacks; no two misses share a record.
TEST_F(CatalogueQueries, ARecordLookUpMissesWithNull) {
    // The solo state is set before the ownership so that scheme 2 is outside the active schemes,
    // which the last row of the table relies on.
    Menu::Reference->menuStates->currentState = "SoloMatch";
    Cards::SetOwnedCards(profile);
    // The look-ups run while the table is being filled. Plain void pointers let records of
    // different types share one loop, and the query text names the row that fails.
    const struct {
        const char* query;
        const void* found;
    } misses[] = {
        {"card by title", Cards::GetCard("No Such Card")},
        {"card by empty title", Cards::GetCard("")},
        {"character's card", Cards::GetCharacterCard("No Such Card")},
        {"rare skin", Cards::GetCardWithRareId("59999")},
        {"ultra-rare skin", Cards::GetCardWithUltraRareId("59999")},
        {"epic hero", Cards::GetCharacter(kzrCharacter::Kiyora, true)},
        {"roster name", Cards::GetCharacter("Nobody")},
        {"item id", Cards::GetCharacter(110099, true)},
        {"small item id", Cards::GetCharacter(7, false)},
        {"display name", Cards::GetHero("Nobody")},
        {"any scheme", UISchemeManager::GetMasterSchemeByIntValue(17)},
        {"no scheme", UISchemeManager::GetMasterSchemeByIntValue(0)},
        {"solo scheme", schemeList->GetActiveSchemeByIntValue(2)},
    };
    for (const auto& miss : misses) EXPECT_EQ(miss.found, nullptr) << miss.query;

    // The answers made from those records keep their fixed misses.
    EXPECT_EQ(Cards::GetUltraRareCardIdWithID("59999"), "");
    // Alpha is 0 as well, so a missing skin gives a fully transparent tint and not opaque black.
    EXPECT_EQ(Cards::GetRareTintColor("59999"), QColor::fromRgbF(0, 0, 0, 0));
    EXPECT_EQ(Cards::GetNameOfCharacter("Nobody"), kzrCharacter::None);
    EXPECT_EQ(Cards::GetFirstNameOfCharacter("Nobody"), "");
    EXPECT_EQ(Cards::GetAsteriskCardAttack("No Such Card", 0, "city"), -1);
}

TEST_F(CatalogueQueries, AMastermindsTwoRecordsAreToldApart) {
    EXPECT_EQ(Cards::GetCharacter("Quessa")->name, "Quessa Epic");
    // Two records share item id 110003 and the flag picks one: false gives the record named
    // "Quessa Epic", true the one named "Quessa".
    EXPECT_EQ(Cards::GetCharacter(110003, false)->name, "Quessa Epic");
    EXPECT_EQ(Cards::GetCharacter(110003, true)->name, "Quessa");
    EXPECT_EQ(Cards::GetNameOfCharacter(kzrCharacter::Quessa), "Quessa");
    EXPECT_EQ(Cards::GetMastermindByCampaignWorld(6), "Quessa");
    // The name is given in capitals to show that this search ignores case.
    EXPECT_EQ(UIMasterMindManager::GetMasterMindByName("QUESSA EPIC")->mmServerValue, 13);
    EXPECT_EQ(Cards::GetCardAttack("Quessa Epic"), 8);
    // Five cards bear her roster member.
    EXPECT_EQ(Cards::GetCharacterCards("Quessa").back(), Cards::GetHero("Quessa")->cards.back());
}

TEST_F(CatalogueQueries, CardsAreFoundByNumberAndBySkin) {
    EXPECT_EQ(Cards::TitleOfUid(2), "Baillie Tumblewick");
    EXPECT_EQ(Cards::TitleOfMastermind(11), "Ysmay Mindtwist Epic");
    // A round trip: number 12 becomes a title, and that title must lead back to 12.
    EXPECT_EQ(Cards::GetSchemeNumber(Cards::TitleOfScheme(12)), 12);
    EXPECT_EQ(Cards::TitleOfSpecialVillager(1), Cards::GetCard("specialvillagers")->cardName);

    const QString core = Cards::TitleOfUid(1000), amberfell = Cards::TitleOfUid(1060);
    EXPECT_EQ(Cards::GetRareCardName(Cards::GetRareCardIdString(amberfell)), amberfell);
    // GetRareCardName takes ultra-rare ids too: here one made from a title leads back to that
    // title.
    EXPECT_EQ(Cards::GetRareCardName(Cards::GetUltraRareCardIdString(core)), core);
    EXPECT_EQ(Cards::GetUltraRareCardId(amberfell), -1);
    // A text that is itself a number comes back as that number, with the blanks around it dropped.
    // It need not belong to a skin: GetCardWithRareId finds nothing for 59999.
    EXPECT_EQ(Cards::GetRareCardId(" 59999 "), 59999);
}

TEST_F(CatalogueQueries, OwnershipFollowsEachProfileFromScratch) {
    profile.highestServerLevel = 5;
    profile.unlimitedCampaignEnergy = {6};
    // The number beside the name counts: Kiyora's 0 leaves the hero merely available, while
    // Hoshia's 1 makes it owned. An entry is not enough by itself, for Gunnvar has a 1 and is
    // still neither.
    profile.campaignHeroesOwned = {{"Kiyora", 0}, {"Hoshia", 1}, {"Gunnvar", 1}};
    Cards::SetOwnedCards(profile);
    EXPECT_EQ(AccessTo(kzrCharacter::Skelp), "AO");
    EXPECT_EQ(AccessTo(kzrCharacter::Jowlsy), "A");
    EXPECT_EQ(AccessTo(kzrCharacter::Drubb), "");
    EXPECT_EQ(AccessTo(kzrCharacter::Kiyora), "A");
    EXPECT_EQ(AccessTo(kzrCharacter::Hoshia), "AO");
    EXPECT_EQ(AccessTo(kzrCharacter::Gunnvar), "");
    EXPECT_EQ(AccessToScheme(9), "A");
    EXPECT_EQ(AccessToScheme(10), "O");

    // The same profile is extended, not replaced. Kiyora becomes owned although its own entry is
    // still 0, and Jowlsy and scheme 9 go from available to owned.
    profile.amberfell = 1;
    profile.highestServerLevel = 7;
    Cards::SetOwnedCards(profile);
    EXPECT_EQ(AccessTo(kzrCharacter::Jowlsy), "AO");
    EXPECT_EQ(AccessTo(kzrCharacter::Kiyora), "AO");
    EXPECT_EQ(AccessTo(kzrCharacter::Harlowe), "");
    EXPECT_EQ(AccessTo(kzrCharacter::Kalthis), "A");
    EXPECT_EQ(AccessToScheme(9), "AO");

    // An empty profile has to take back what the two calls before it granted, since the flags sit
    // on shared records. Only the core set stays available and owned.
    Cards::SetOwnedCards({});
    for (const Character* character : Cards::characterList)
        EXPECT_EQ(Access(character), character->expansion == expansion::Core ? "AO" : "");
}

TEST_F(CatalogueQueries, TheListsFollowOwnershipAndTheOpenScreen) {
    Step();
    EXPECT_EQ(masterminds->GetInt(false), 8);
    EXPECT_EQ(schemeList->GetInt(false), 0);
    // Before a profile is applied, index 12 is past the eight masterminds listed and gives null;
    // at server level 5 the same index finds one.
    EXPECT_EQ(masterminds->GetMasterMindByInt(12), nullptr);

    profile.highestServerLevel = 5;
    Cards::SetOwnedCards(profile);
    EXPECT_EQ(masterminds->GetMasterMindByInt(12)->name, "Jowlsy Epic");
    EXPECT_EQ(masterminds->GetStringByVarName(9, "itemId", false), "110002");
    EXPECT_EQ(masterminds->GetStringByVarName(10, "name", false), "");
    EXPECT_EQ(schemeList->GetInt(false), 10);
    // The index counts from 0 and the schemes from 1, so index 1 holds scheme 2.
    EXPECT_EQ(schemeList->GetStringByVarName(1, "cardName", false), Cards::TitleOfScheme(2));
    EXPECT_EQ(schemeList->GetStringByVarName(1, "schemeIntValue", false), "");

    Menu::Reference->menuStates->currentState = "SoloMatch";
    Cards::SetOwnedCards(profile);
    // The same profile gives ten schemes outside a solo match and eight inside one; scheme 2 is
    // among those dropped.
    EXPECT_EQ(schemeList->GetInt(false), 8);
    EXPECT_EQ(schemeList->GetActiveSchemeByIntValue(2), nullptr);
}

TEST_F(CatalogueQueries, AsteriskAttacksFollowTheBoardAndTheScheme) {
    const auto title = Cards::TitleOfUid;
    const QString costs3 = title(1000), costs7 = title(1003), villain = title(2000);
    // The lambda copies the titles it needs, because it is kept in a static hook and called later,
    // from inside the look-up. City slots 1 and 4 are empty, and so is HQ slot 3.
    Cards::readBoard = [=] {
        return BoardSnapshot{.city = {villain, "", villain, villain, ""},
                             .hq = {costs3, villain, costs7, "", costs3},
                             .cityHeroes = {costs7, ""},
                             .capturedHq = {costs3},
                             .darkPortals = {1, 1},
                             .bystanders = {2, 2}};
    };
    // City slot 1 is empty and slot 7 lies past the five HQ entries; both give 0, whereas -1 means
    // no answer, as for card 1100. HQ slot 0 holds the card named costs3 and gives 3 under
    // kTraitors. Card 2029 in city slot 0 shows the scheme's influence: 5 under kStolenHarvest, 3
    // under kWalkingWood.
    const struct {
        int scheme, uid, slot;
        const char* location;
        int attack;
    } cases[] = {
        {1, 2013, 0, "city", 7},
        {schemes::kDarkPortals, 2014, 0, "city", 8},
        {schemes::kDarkPortals, 2014, 1, "city", 0},
        {schemes::kTraitors, 2013, 0, "hq", 3},
        {schemes::kTraitors, 2013, 7, "hq", 0},
        {schemes::kStolenHarvest, 2029, 0, "city", 5},
        {schemes::kWalkingWood, 2029, 0, "city", 3},
        {1, 2029, 1, "city", 0},
        {1, 2029, 3, "city", -1},
        {schemes::kWalkingWood, 2035, 2, "city", 10},
        {1, 2036, 2, "city", 6},
        {1, 1100, 0, "city", -1},
    };
    for (const auto& test : cases) {
        // The scheme is not an argument of the look-up, so it has to be in place on the shared
        // manager before the call.
        schemeList->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(test.scheme);
        EXPECT_EQ(Cards::GetAsteriskCardAttack(title(test.uid), test.slot, test.location), test.attack)
            << "card " << test.uid << " in slot " << test.slot << " under scheme " << test.scheme;
    }
}

}  // namespace
