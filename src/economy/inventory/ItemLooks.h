#pragma once

#include <QColor>
#include <optional>

#include "engine/picture/Sprite.h"

/// The collection's lists.
enum class collectionCategory {
    Avatars,
    Emotes,
    AvatarFrames,
    CardSleeves,
    Playmats,
    RareCards,
    UltraRareCards,
    AttackFX,
    RecruitFX,
    PhysicalItems,
};

/// What an item id says about how its item is listed and shown.
namespace ItemLooks {

/// The frame whose picture follows the player's level and prestige.
inline const QString kPrestigeFrame = "90000";

struct Kind {
    collectionCategory list;
    QString label;
    QString icon;
};

/// Null for expansions, coins and ids without a category.
const Kind* KindOf(const QString& id);
bool IsKind(const QString& id, collectionCategory list);
/// Rare and ultra-rare card art, which is equipped card by card.
bool IsCardArt(const QString& id);

/// Card art is found by its card's title: `cardName` if given, else the catalogue's.
Sprite PictureOf(const QString& id, const QString& cardName = {});
/// As PictureOf, but the prestige frame looks as the player has earned it.
Sprite WornPictureOf(const QString& id);
Sprite IconOf(const QString& id);
/// White without a rarity.
QColor RarityColor(const QString& rarity);

}  // namespace ItemLooks
