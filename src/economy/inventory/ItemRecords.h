#pragma once

// What the master server says of items, chests and packs.

#include <optional>

#include "engine/core/List.h"
#include "engine/json/Json.h"

/// An item that a chest or a pack can hold, or has yielded.
struct ShopItemData {
    QString Id() const { return QString::number(itemID); }

    QString itemName;
    /// An item id, or a pack's three-digit code for coins and hero pieces.
    int itemID = 0;
    /// "0" ultra rare, "1" rare, "2" uncommon, "3" common.
    QString rarity;
    int silver = 0;
    int gold = 0;
    List<int> heroPieces;
    int heroPieceAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ShopItemData, (), (itemName, itemID, rarity, silver, gold, heroPieces, heroPieceAmount))

/// The player's chests of one name and rarity.
struct chest {
    QString chestName;
    int amount = 0;
    /// "common", "uncommon", "rare" or "ultrarare", in any letter case.
    QString chestType;
    int chestId = 0;
};
BOOST_DESCRIBE_STRUCT(chest, (), (chestName, amount, chestType, chestId))

struct chestItems {
    List<ShopItemData> items;
    int pricePerChest = 0;
};
BOOST_DESCRIBE_STRUCT(chestItems, (), (items, pricePerChest))

struct inventoryStruct {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(inventoryStruct, (), (id))

struct pricesStruct {
    int categoryId = 0;
    int goldCost = 0;
    int silverCost = 0;
};
BOOST_DESCRIBE_STRUCT(pricesStruct, (), (categoryId, goldCost, silverCost))

struct ExclusiveItem {
    /// Despite its name, a whole item id.
    int categoryId = 0;
    int goldCost = 0;
    int silverCost = 0;
    QString reason;
};
BOOST_DESCRIBE_STRUCT(ExclusiveItem, (), (categoryId, goldCost, silverCost, reason))

struct HiddenItem {
    int id = 0;
    int categoryId = 0;
};
BOOST_DESCRIBE_STRUCT(HiddenItem, (), (id, categoryId))

/// A full inventory. A list that is absent leaves the client's last one standing.
struct playerInventoryStruct {
    int gold = 0;
    int silver = 0;
    std::optional<List<pricesStruct>> prices;
    List<inventoryStruct> playerInventory;
    List<int> equippedCards;
    int pid = 0;
    std::optional<List<ExclusiveItem>> exclusiveItems;
    std::optional<List<HiddenItem>> hiddenItems;
    /// Bronze, silver, gold; -1 for a count that could not be read.
    json::Slots<int, -1> packs;
    std::optional<List<chest>> chests;
};
BOOST_DESCRIBE_STRUCT(playerInventoryStruct, (),
                      (gold, silver, prices, playerInventory, equippedCards, pid, exclusiveItems, hiddenItems, packs,
                       chests))

struct playersInGameInventoryStruct {
    /// By seat.
    json::Slots<playerInventoryStruct> playersInGame;
};
BOOST_DESCRIBE_STRUCT(playersInGameInventoryStruct, (), (playersInGame))

/// The code that redeems one physical product.
struct CouponListData {
    QString code;
    int itemId = 0;
};
BOOST_DESCRIBE_STRUCT(CouponListData, (), (code, itemId))

struct CouponData {
    List<CouponListData> couponCodeList;
};
BOOST_DESCRIBE_STRUCT(CouponData, (), (couponCodeList))

/// The details of the item being viewed.
struct ViewItemRecieve {
    /// Empty while it is not known.
    QString cardCount;
    int burnCost = -1;
    List<int> heroPieces;
    List<int> heroPiecesTotal;
    bool defaultItem = false;
    QString chestName;
    /// Where an item that is not owned comes from.
    QString reason;
    bool available = false;
    QString itemName;
    QString rarity;
};
BOOST_DESCRIBE_STRUCT(ViewItemRecieve, (),
                      (cardCount, burnCost, heroPieces, heroPiecesTotal, defaultItem, chestName, reason, available,
                       itemName, rarity))

struct BurnItemRecieve {
    int burnCost = 0;
    /// The copies left.
    int cardCount = 0;
};
BOOST_DESCRIBE_STRUCT(BurnItemRecieve, (), (burnCost, cardCount))
