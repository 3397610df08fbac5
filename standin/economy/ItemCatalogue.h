#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>

namespace standin {

/// Numbered as on the wire, where a lower number is rarer.
enum class Rarity { UltraRare, Rare, Uncommon, Common };

/// An item id divided by 10000.
enum ItemCategory {
    kSleeve = 1,
    kRareSleeve = 2,
    kPlaymat = 3,
    kUltraRareArt = 4,
    kRareArt = 5,
    kEmote = 6,
    kAvatar = 7,
    kRareAvatar = 8,
    kFrame = 9,
    kPhysical = 10,
    kAttackEffect = 12,
    kRecruitEffect = 13,
};

/// A cosmetic item, and where it is to be had.
struct Item {
    bool IsCardArt() const { return category == kUltraRareArt || category == kRareArt; }

    int id = 0;
    QString name;
    int category = 0;
    Rarity rarity = Rarity::Common;
    int price = 0;         ///< In gold; 0 when it is not sold.
    bool starter = false;  ///< Every account has it, and cannot burn it.
    QString character;
    QString chest;  ///< The kind of chest that can hold it, if any.
};

/// The kinds of chest: those sold for gold, the one that is only won, and the vendor's.
inline const QStringList kShopChests = {"Quillandra", "Brusk", "Vosk", "Oberrine", "Cindrax"};
inline const QString kEventChest = "Event Chest", kVendorChest = "Pellam";

const QList<Item>& Items();
/// Both give null when there is no such item.
const Item* FindItem(int id);
const Item* ItemOf(const QString& character, ItemCategory category);
/// Rarest first.
QList<const Item*> ItemsIn(const QString& chest);

/// An item as chests and packs list it.
boost::json::object ItemRecord(const Item& item);

}  // namespace standin
