/*
 * Reads the compiled-in catalogue once, at construction, and builds the pointer lists that queries
 * scan. Fields left out of the describe lists, such as `owned` and the prices, are not read from
 * the file.
 */
#include "catalogue/cards/TessaranCards.h"

#include <QFile>

#include "engine/json/Json.h"

// The roster enumeration is not described to Boost, so it needs its own reader. An unknown name
// becomes None and still counts as read.
template <>
bool json::ReadInto(Value value, kzrCharacter& target) {
    target = RosterMember(value.ToText());
    return true;
}

BOOST_DESCRIBE_STRUCT(CardDB, (),
                      (cardName, kzrCharacterName, uid, cardType, team, skill, recruitCost, attackCost, recruitGained,
                       attackGained, victoryGained, expansion, rareCardId, ultraRareCardId, focus, focusCost,
                       incandescenator, teleport, villainAbilities, heroAbilities, requiredVillainGroup, playableInSolo,
                       schemeIntValue, campaignWorld))
BOOST_DESCRIBE_STRUCT(Character, (),
                      (name, firstName, kzrCharacterName, size, cardType, expansion, mmServerValue, mmAlwaysLeads,
                       mmAttackCost, epic, campaignWorld, playStyleDescription, itemId))

namespace {

struct CatalogueFile {
    std::vector<CardDB> cards;
    std::vector<Character> characters;
};
BOOST_DESCRIBE_STRUCT(CatalogueFile, (), (cards, characters))

/// The card that stands for a mastermind on the board, as opposed to its tactics. It is nobody's card.
bool IsMastermindItself(const CardDB& card) {
    return card.cardType == cardType::Mastermind && card.uid.isEmpty();
}

}  // namespace

TessaranCards::TessaranCards() {
    QFile file(":/data/catalogue.json");
    file.open(QFile::ReadOnly);
    CatalogueFile content = json::Read<CatalogueFile>(QString::fromUtf8(file.readAll()));
    cardRecords = std::move(content.cards);
    characterRecords = std::move(content.characters);

    // The lists point into the record vectors, so both must be in their final place by now and
    // must not grow afterwards.
    for (CardDB& card : cardRecords) cardList.push_back(&card);
    for (Character& character : characterRecords) {
        characterList.push_back(&character);
        // Needs the complete `cardList`, hence the separate loop before.
        for (CardDB* card : cardList)
            if (card->kzrCharacterName == character.kzrCharacterName && !IsMastermindItself(*card))
                character.cards.push_back(card);
    }
}
