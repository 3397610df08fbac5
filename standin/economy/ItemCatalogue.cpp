#include "standin/economy/ItemCatalogue.h"

#include "standin/lobby/Scenarios.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

const QStringList kRarityWords = {"ultrarare", "rare", "uncommon", "common"};

/// The letters by which a hero's name is matched with a chest's.
constexpr int kNameStem = 4;

/// The hero that a card skin or an effect belongs to.
QString HeroOf(const Item& item) {
    for (const json::value& card : CatalogueFile().at("cards").as_array())
        if (Text(card.as_object(), "cardName") == item.name) return Text(card.as_object(), "kzrCharacterName");
    return item.name;
}

/// Skins and effects go to their hero's own chest where there is one. The rest is dealt round, rarity by rarity, so
/// that every chest has some of each. A character's portrait and sleeve are left to the campaign.
void StockChests(QList<Item>& items) {
    const QStringList round = QStringList{kVendorChest, kVendorChest, kVendorChest, kEventChest} + kShopChests;
    int dealt[4] = {};
    QStringList otherHeroes;
    for (Item& item : items) {
        if (item.starter || item.category == kPhysical || !item.character.isEmpty()) continue;
        if (!item.IsCardArt() && item.category < kAttackEffect) {
            item.chest = round[dealt[int(item.rarity)]++ % round.size()];
            continue;
        }
        const QString hero = HeroOf(item);
        for (const QString& chest : kShopChests)
            if (hero.startsWith(chest.left(kNameStem))) item.chest = chest;
        if (!item.chest.isEmpty()) continue;
        if (!otherHeroes.contains(hero)) otherHeroes.append(hero);
        item.chest = kShopChests[otherHeroes.indexOf(hero) % kShopChests.size()];
    }
}

QList<Item> ReadItems() {
    QFile file(":/standin/items.json");
    file.open(QIODevice::ReadOnly);
    const json::value records = Parse(file.readAll());
    QList<Item> items;
    for (const json::value& entry : records.as_array()) {
        const json::object& record = entry.as_object();
        items.append({Number(record, "id"), Text(record, "name"), Number(record, "category"),
                      Rarity(kRarityWords.indexOf(Text(record, "rarity"))), Number(record, "price"),
                      Flag(record, "starter"), Text(record, "character"), QString()});
    }
    StockChests(items);
    return items;
}

}  // namespace

const QList<Item>& Items() {
    static const QList<Item> kItems = ReadItems();
    return kItems;
}

const Item* FindItem(int id) {
    const auto found = std::ranges::find(Items(), id, &Item::id);
    return found == Items().end() ? nullptr : &*found;
}

const Item* ItemOf(const QString& character, ItemCategory category) {
    for (const Item& item : Items())
        if (item.character == character && item.category == category) return &item;
    return nullptr;
}

QList<const Item*> ItemsIn(const QString& chest) {
    QList<const Item*> found;
    for (const Item& item : Items())
        if (item.chest == chest) found.append(&item);
    std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->rarity < b->rarity; });
    return found;
}

json::object ItemRecord(const Item& item) {
    return Object({{"itemName", item.name}, {"itemID", item.id}, {"rarity", QString::number(int(item.rarity))}});
}

}  // namespace standin
