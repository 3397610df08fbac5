/*
 * Keeps, for each kind of collectable, the ids in the book's order and which of them are owned. A
 * subclass supplies the category, the names and the ids, and the base class registers itself in a
 * static map that Of and IsItemOwned search. LoadItemIDs builds the ids, drops the hidden ones and
 * recomputes ownership; SetOwnedItemIds repeats that last step for a new owned list and ends in
 * the book's progress text. The static rarity helpers rank items from 0, the rarest, to 3.
 */
#include "economy/collection/CollectionAsset.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"

namespace {

// The two lists share one order: an index found among the upper-case names picks the label, so
// they must change together.
const QStringList kRarityNames = {"ULTRA RARE", "RARE", "UNCOMMON", "COMMON"};
const QStringList kRarityLabels = {"Ultra Rare", "Rare", "Uncommon", "Common"};

/// The id of a category and a serial, as the servers write it.
QString IdOf(int category, int serial) {
    // Category 12 and serial 3 give "120003". A serial of 10000 or more would run into the next
    // category's ids.
    return QString::number(category * 10000 + serial);
}

List<QString> Serials(int category, int first, int count) {
    List<QString> ids;
    for (int serial = first; serial < first + count; ++serial) ids.push_back(IdOf(category, serial));
    return ids;
}

/// The heroes' cards in the order of the catalogue's roster. A card without rare art is listed as "-1"; one without
/// ultra-rare art is left out.
List<QString> CardArt(bool ultraRare) {
    List<QString> ids;
    if (!CardDataBase::Reference) return ids;
    for (const kzrCharacter member : CardDataBase::Reference->orderedCharacterNames) {
        const Character* character = CardDataBase::GetCharacter(member, false);
        if (!character) continue;
        for (const CardDB* card : character->cards) {
            const int id = ultraRare ? CardDataBase::GetUltraRareCardId(card->cardName)
                                     : CardDataBase::GetRareCardId(card->cardName);
            if (!ultraRare || id != -1) ids.push_back(QString::number(id));
        }
    }
    return ids;
}

}  // namespace

// The inventory may come before the book is first shown, and its counts need every id.
void CollectionAsset::OnCreated() {
    lists_[Category()] = this;
    LoadItemIDs();
}

void CollectionAsset::OnStarted() {
    LoadItemIDs();
}

void CollectionAsset::OnDestroyed() {
    // A later list of the same category may have taken this place in OnCreated, and its entry must
    // survive the end of this one.
    if (lists_[Category()] == this) lists_.erase(Category());
}

CollectionAsset* CollectionAsset::Of(collectionCategory category) {
    const auto found = lists_.find(category);
    return found == lists_.end() ? nullptr : found->second;
}

// Hidden ids must go before ownership is worked out, or they would count in the total and appear
// as not owned. SetOwnedItemIds takes a reference and assigns to ownedItemIds, so it is handed a
// copy instead of the field itself.
void CollectionAsset::LoadItemIDs() {
    allItemIds = BuildItemIds();
    allItemIds.RemoveIf([](const QString& id) { return IsHidden(id); });
    LoadAssets();
    // What is not owned follows the ids that the kind now lists.
    SetOwnedItemIds(List<QString>(ownedItemIds));
}

bool CollectionAsset::IsHidden(const QString& id) {
    if (!Inventory::Reference) return false;
    const Inventory& inventory = *Inventory::Reference;
    const std::array lists = {&inventory.hiddenCategory1, &inventory.hiddenCategory2, &inventory.hiddenCategory3,
                              &inventory.hiddenCategory4, &inventory.hiddenCategory5};
    const int category = Strings::GetCategory(id).toInt();
    // Category 3 reads lists[2]. The range is tested before the index is used, and text that is no
    // number becomes 0 in toInt, which fails the test.
    return category >= 1 && category <= 5 && lists[category - 1]->Contains(id.toInt());
}

void CollectionAsset::SetOwnedItemIds(const List<QString>& owned) {
    // Every id counts, one that the kind does not list too: the inventory says it is owned.
    ownedItemIds = owned;
    // With A, B and C listed and A, A and D owned, B and C remain.
    notOwnedItemIds = allItemIds;
    for (const QString& id : owned) notOwnedItemIds.Remove(id);
    SetProgressText();
}

void CollectionAsset::SetProgressText() const {
    if (UpdateUI_Collection::Reference)
        UpdateUI_Collection::Reference->UpdateProgressText(ownedItemIds.size(), allItemIds.size(), assetType);
}

bool CollectionAsset::IsItemOwned(const QString& id) {
    // Only what the last inventory listed: a burnt item, or an earlier account's, is not owned.
    return std::ranges::any_of(lists_, [&](const auto& list) { return list.second->ownedItemIds.Contains(id); });
}

QString CollectionAsset::GetRarityName(const QString& rarity) {
    const int number = GetRarityNumber(rarity);
    return number < 0 ? QString() : kRarityLabels[number];
}

// Case does not matter: "Ultra Rare" and "0" both give 0, "uncommon" and "2" both give 2.
int CollectionAsset::GetRarityNumber(const QString& rarity) {
    const QString name = rarity.toUpper();
    // Chests send digits, "0" the rarest, and rank like the names.
    const int digit = QStringList{"0", "1", "2", "3"}.indexOf(name);
    const int number = digit >= 0 ? digit : int(kRarityNames.indexOf(name));
    if (number < 0) LogLine("rarity not found: " + name);
    return number;
}

// Call this before an inventory that already holds the purchase is taken in, or nothing would
// count as new. An unowned item that was bought twice is listed twice.
List<ShopItemData> CollectionAsset::GetNewItems(const List<ShopItemData>& purchasedShopItems) {
    Log::Test({Strings::feature_ItemViewer}, "GetNewItems: ");
    List<ShopItemData> items;
    for (const ShopItemData& item : purchasedShopItems)
        if (!IsItemOwned(item.Id())) items.push_back(item);
    return items;
}

ShopItemData CollectionAsset::GetRarestItem(const List<ShopItemData>& shopItems) {
    ShopItemData best;
    for (const ShopItemData& item : shopItems) {
        // An empty rarity means that nothing has been picked yet. The strict comparison keeps the
        // earlier of two equals: for "2", "1", "1" the second item is returned.
        if (best.rarity.isEmpty() || GetRarityNumber(item.rarity) < GetRarityNumber(best.rarity)) best = item;
    }
    return best;
}

// The kinds.

void Collection_Avatars::OnLinked() {
    assetType = folder = Strings::folder_Avatars;
}

// Seven ids from "70000" to "70006", then 133 from "80001" to "80133". The first series starts at
// serial 0, the second at 1.
List<QString> Collection_Avatars::BuildItemIds() const {
    List<QString> ids = Serials(7, 0, avatarsCount);
    ids.Append(Serials(8, 1, rareAvatarsCount));
    return ids;
}

void Collection_Emotes::OnLinked() {
    assetType = folder = Strings::folder_Emotes;
}

List<QString> Collection_Emotes::BuildItemIds() const {
    return Serials(6, 0, emotesCount);
}

void Collection_AvatarFrames::OnLinked() {
    assetType = folder = Strings::folder_AvatarFrames;
}

List<QString> Collection_AvatarFrames::BuildItemIds() const {
    return Serials(9, 0, avatarFramesCount);
}

// UpdateProgressText finds the label by assetType, compared in upper case, so a change here needs
// the matching key there. The folder has a name of its own.
void Collection_Sleeves::OnLinked() {
    assetType = "CardSleeves";
    folder = Strings::folder_CardBacks;
}

// The plain ones run from "10000" to "10019", and the other 133 - 20 = 113 from "20001" to
// "20113". Raising sleveCount therefore adds rare sleeves only.
List<QString> Collection_Sleeves::BuildItemIds() const {
    constexpr int plain = 20;
    List<QString> ids = Serials(1, 0, plain);
    ids.Append(Serials(2, 1, sleveCount - plain));
    return ids;
}

void Collection_Playmats::OnLinked() {
    assetType = "PlayMats";
    folder = Strings::folder_GameBoards;
}

List<QString> Collection_Playmats::BuildItemIds() const {
    return Serials(3, 0, playmatCount);
}

void Collection_RareCards::OnLinked() {
    assetType = "RareCards";
    folder = Strings::folder_RareThumbnails;
}

List<QString> Collection_RareCards::BuildItemIds() const {
    return CardArt(false);
}

void Collection_UltraRareCards::OnLinked() {
    assetType = "UltraRareCards";
    folder = Strings::folder_RareThumbnails;
}

// Cards without this art are left out, so the list does not line up card by card with that of the
// rare cards.
List<QString> Collection_UltraRareCards::BuildItemIds() const {
    return CardArt(true);
}

void Collection_AttackFX::OnLinked() {
    assetType = folder = Strings::folder_AttackFX;
}

List<QString> Collection_AttackFX::BuildItemIds() const {
    return Serials(12, 0, attackFXCount);
}

void Collection_RecruitFX::OnLinked() {
    assetType = folder = Strings::folder_RecruitFX;
}

List<QString> Collection_RecruitFX::BuildItemIds() const {
    return Serials(13, 0, recruitFXCount);
}

void Collection_Physical::OnLinked() {
    assetType = folder = Strings::folder_Physical;
}

List<QString> Collection_Physical::BuildItemIds() const {
    return Serials(10, 1, physicalCount);
}
