#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/json/MarkedSlots.h"

struct DealData {
    /// In gold; 0 is a gift.
    int cost = 0;
    QString url;
    QString title;
    QString description;
};
BOOST_DESCRIBE_STRUCT(DealData, (), (cost, url, title, description))

struct expansionItem {
    int itemId = 0;
    /// -1 when it is not sold for silver.
    int silver = 0;
    int gold = 0;
    int owned = 0;
};
BOOST_DESCRIBE_STRUCT(expansionItem, (), (itemId, silver, gold, owned))

struct ExpansionsData {
    List<expansionItem> expansions;
};
BOOST_DESCRIBE_STRUCT(ExpansionsData, (), (expansions))

/// A kind of chest on sale, and what it can hold.
struct chestContent {
    int id = 0;
    QString bundleName;
    List<int> sale;
    QString salePercent;
    List<ShopItemData> items;
};
BOOST_DESCRIBE_STRUCT(chestContent, (), (id, bundleName, sale, salePercent, items))

/// The terms of one rarity of chest, the same for every kind.
struct chestGlobal {
    QString ChestCount() const { return QString(bundle).remove("_chest"); }

    int cost = 0;
    QString bundle;
    /// By rarity, ultra rare first; -1 is a count that could not be read.
    json::Slots<int, -1> guaranteed;
    /// Not on the wire: the entry could not be read (see MarkedSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(chestGlobal, (), (cost, bundle, guaranteed))

/// The shop list. A part that is absent leaves its screen as it was.
struct ShopData {
    List<DealData> deal;
    double packTimer = 0;
    std::optional<List<expansionItem>> expansions;
    std::optional<List<chestContent>> chestContents;
    /// By rarity, common first: a purchase names the rarity by its place here.
    json::MarkedSlots<chestGlobal> chestGlobals;
};
BOOST_DESCRIBE_STRUCT(ShopData, (), (deal, packTimer, expansions, chestContents, chestGlobals))
