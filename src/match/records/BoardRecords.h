#pragma once

// Messages about the city, the HQ and the piles. Arrays have an entry for each space; some add the mastermind as 5.

#include "match/records/RecordTypes.h"

/// "allPiles" and the messages of the single piles.
struct CardPileData {
    /// Later messages and answers name a card of these two by its place.
    MaybeCardRow discardPile, victoryPile;
    MaybePileNames koPile, escapePile;
    MaybeFigures alliesDeckCount;
    int deckSize = 0, villagerCount = 0, woundCount = 0, mayorCount = 0;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(CardPileData, (),
                      (discardPile, victoryPile, koPile, escapePile, alliesDeckCount, deckSize, villagerCount,
                       woundCount, mayorCount))

struct AddVillainToHQ : HeldVillagers {
    QString cardName;
    int cityIndex = 0, hqIndex = 0;
    MaybeSpaceNumbers hqBystanders;
    MaybeSpaceNames capturedCards;
};
BOOST_DESCRIBE_STRUCT(AddVillainToHQ, (HeldVillagers), (cardName, cityIndex, hqIndex, hqBystanders, capturedCards))

struct UpdateGuildVillains {
    MaybeSpaceNumbers hqBystanders;
    MaybeSpaceNames capturedCards;
    VillagerTypes villagerTypesHQ;
};
BOOST_DESCRIBE_STRUCT(UpdateGuildVillains, (), (hqBystanders, capturedCards, villagerTypesHQ))

/// A hero of the HQ turns into a shape-changing villain.
struct HQToVorrakData {
    bool hqToVorrak = false;
    int hqIndex = 0, cityIndex = 0;
    MaybeSpaceNumbers vorrakAttack;
};
BOOST_DESCRIBE_STRUCT(HQToVorrakData, (), (hqToVorrak, hqIndex, cityIndex, vorrakAttack))

struct UpdateVorrakVillains {
    MaybeSpaceNames updateVorrakVillains;
};
BOOST_DESCRIBE_STRUCT(UpdateVorrakVillains, (), (updateVorrakVillains))

struct DarkPortalsData {
    MaybeSpaceNumbers darkPortals;
};
BOOST_DESCRIBE_STRUCT(DarkPortalsData, (), (darkPortals))

struct DestroyedCityData {
    MaybeSpaceNumbers destroyedCity;
};
BOOST_DESCRIBE_STRUCT(DestroyedCityData, (), (destroyedCity))

/// Cards that go to the bottom of the villain deck.
struct FilterVillainDeckData {
    Names cardNames;
    MaybeNumbers cardIndicies;
};
BOOST_DESCRIBE_STRUCT(FilterVillainDeckData, (), (cardNames, cardIndicies))

/// The same for the hero deck.
struct OnlyTheSmartSurvive : FilterVillainDeckData {};
BOOST_DESCRIBE_STRUCT(OnlyTheSmartSurvive, (FilterVillainDeckData), ())

/// One of several villagers that are captured at once.
struct multipleBystanders {
    int index = 0;
    /// "city" or "hq".
    QString location;
    QString villagerName;
};
BOOST_DESCRIBE_STRUCT(multipleBystanders, (), (index, location, villagerName))

/// "addBystanderToVillain" and "bystandersPrompt".
struct DebugBystanderData : HeldVillagers {
    bool addBystanderToVillain = false;
    MaybeSpaceNumbers bystanders;
    int masterBystanders = 0, villainIndex = 0;
    /// "hq" for a villain in the HQ. Anything else means the city.
    QString location;
    std::optional<List<::multipleBystanders>> multipleBystanders;
};
BOOST_DESCRIBE_STRUCT(DebugBystanderData, (HeldVillagers),
                      (addBystanderToVillain, bystanders, masterBystanders, villainIndex, location, multipleBystanders))

struct Portal {
    QString cardName;
};
BOOST_DESCRIBE_STRUCT(Portal, (), (cardName))
