/*
 * Works out from an item id which collection list the item belongs to and which picture, icon and
 * label stand for it. KindOf is the base: IsKind, IsCardArt and IconOf all ask it, and PictureOf
 * relies on it for ids that have no folder of their own. WornPictureOf wraps PictureOf and differs
 * for the prestige frame alone, which depends on the profile.
 */
#include "economy/inventory/ItemLooks.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/GameResourceManager.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "net/account/Profile.h"
#include "net/startup/ABDownloader.h"

namespace ItemLooks {

// The table is built on the first call and never changed, so the returned pointer stays valid and
// may be kept. Two categories can share a list: 1 and 2 are both sleeves, 7 and 8 both avatars.
const Kind* KindOf(const QString& id) {
    using enum collectionCategory;
    static const std::map<QString, Kind> kKinds = {
        {"1", {CardSleeves, "Sleeve", "Sleeve"}},       {"2", {CardSleeves, "Sleeve", "Sleeve"}},
        {"3", {Playmats, "Playmat", "Playmat"}},        {"4", {UltraRareCards, "Ultra Rare Card", "Ultra_Rare_Card"}},
        {"5", {RareCards, "Rare Card", "Rare_Card"}},   {"6", {Emotes, "Emote", "Emote"}},
        {"7", {Avatars, "Avatar", "Avatar"}},           {"8", {Avatars, "Avatar", "Avatar"}},
        {"9", {AvatarFrames, "Avatar Frame", "Frame"}}, {"10", {PhysicalItems, "Physical", "Physical"}},
        {"12", {AttackFX, "Attack FX", "AttackFX"}},    {"13", {RecruitFX, "Recruit FX", "RecruitFX"}},
    };
    const auto found = kKinds.find(Strings::GetCategory(id));
    return found == kKinds.end() ? nullptr : &found->second;
}

bool IsKind(const QString& id, collectionCategory list) {
    // The first test guards the dereference, so an id of no kind is in no list.
    return KindOf(id) && KindOf(id)->list == list;
}

bool IsCardArt(const QString& id) {
    return IsKind(id, collectionCategory::RareCards) || IsKind(id, collectionCategory::UltraRareCards);
}

Sprite PictureOf(const QString& id, const QString& cardName) {
    const auto folder = Strings::GetFolderOfItemId(id);
    if (!folder) {
        // Only card art is found by its card's title: an id of no kind named like a card is not that card.
        if (!IsCardArt(id)) return {};
        // A card's two skins share a title, so a picture of the very skin comes first.
        if (const Sprite skin = Sprite::Load(Strings::folder_RareThumbnails + '/' + id)) return skin;
        const QString title = cardName.isEmpty() ? CardDataBase::GetRareCardName(id) : cardName;
        return Sprite::Load(Strings::folder_RareThumbnails + '/' + title);
    }
    // On Android the game boards come from ABDownloader by bare id, not from a folder path, so
    // this must precede the general load below.
    if (folder == Strings::folder_GameBoards && DeviceInfo::Reference->platform == PlatformType::android) {
        return ABDownloader::Reference->GetSprite(id);
    }
    return Sprite::Load(*folder + '/' + id);
}

Sprite WornPictureOf(const QString& id) {
    if (id != kPrestigeFrame) return PictureOf(id);
    // The prestige picks the folder and the level the frame within it. Capping the prestige keeps
    // a player beyond kHighestPrestige on the last folder instead of a path past it.
    return Sprite::Load(QString("Prestige/%1/%2")
                            .arg(std::min(Profile::Data().prestige, GameResourceManager::kHighestPrestige))
                            .arg(GameResourceManager::FrameOfLevel(Profile::Data().level)));
}

Sprite IconOf(const QString& id) {
    return KindOf(id) ? Sprite::Load(Strings::folder_PackContentsIcon + '/' + KindOf(id)->icon) : Sprite();
}

QColor RarityColor(const QString& rarity) {
    return rarity.isEmpty() ? QColor(Qt::white) : ColorPalette::Reference->GetRarityColor(rarity);
}

}  // namespace ItemLooks
