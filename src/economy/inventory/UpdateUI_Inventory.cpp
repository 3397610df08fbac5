/*
 * Turns inventory messages into what the menus show. SetInventory merges a message over the stored
 * record, stores the result, refreshes pack counts and chests, and ends in
 * SplitInventoryIntoCategories, which deals the item ids out to the collection lists. Physical
 * products take a separate path: SetCouponCodes stores the coupons and SetPhysicalItems derives
 * the owned ids from them.
 */
#include "economy/inventory/UpdateUI_Inventory.h"

#include "board/model/Gameboard.h"
#include "economy/chests/ChestInventory.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/packs/PlayerOpenPack.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/core/Scenes.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "match/scene/GameScene.h"

using enum collectionCategory;

namespace UpdateUI_Inventory {

void SetInventory(const QString& message) {
    Log::Test({Strings::feature_ItemViewer}, "SetInventory");
    // A whole inventory replaces the old one, but a part of it that cannot be read keeps what it held.
    playerInventoryStruct data = Inventory::Reference->inventoryData;
    json::ReadInto(message, data);
    // This still refers to the stored packs, so the gaps must be filled before Store replaces
    // them. A message with 3, none, 1 over a stored 2, 5, 0 yields 3, 5, 1.
    const List<int>& held = Inventory::Reference->inventoryData.packs;
    for (int kind = 0; kind < data.packs.size(); ++kind)
        if (decltype(data.packs)::IsNone(data.packs[kind])) data.packs[kind] = held.ValueOr(kind);
    Inventory::Reference->Store(data);
    if (PlayerOpenPack::Reference) PlayerOpenPack::Reference->ShowPackCounts(data.packs);
    if (data.chests) {
        UpdateUI_ChestInventory::Reference->UpdateInventoryChests(*data.chests);
        UpdateUI_ChestInventory::Reference->InitializeState();
    }
    // The lists that leave hidden ids out learn of them only now.
    for (const collectionCategory kind : {Avatars, CardSleeves, Playmats}) {
        if (CollectionAsset* list = CollectionAsset::Of(kind)) list->LoadItemIDs();
    }
    // Reads the record back from Inventory, so it must follow Store; it also follows LoadItemIDs,
    // because the split copies allItemIds into the open book.
    SplitInventoryIntoCategories(Inventory::Reference->inventoryData.playerInventory);
}

void SplitInventoryIntoCategories(const List<inventoryStruct>& itemIds) {
    std::map<collectionCategory, List<QString>> owned;
    for (const inventoryStruct& item : itemIds) {
        const QString id = QString::number(item.id);
        const ItemLooks::Kind* kind = ItemLooks::KindOf(id);
        // Physical products are left out because SetPhysicalItems fills that list from the
        // coupons; ids of no known kind are dropped.
        if (kind && kind->list != PhysicalItems) owned[kind->list].push_back(id);
    }
    for (const collectionCategory kind :
         {Avatars, AvatarFrames, Emotes, CardSleeves, Playmats, RareCards, UltraRareCards, AttackFX, RecruitFX}) {
        // For a kind with no items owned[kind] creates an empty list, so a list whose last item is
        // gone is emptied too.
        if (CollectionAsset* list = CollectionAsset::Of(kind)) list->SetOwnedItemIds(owned[kind]);
    }
    if (UpdateUI_Collection::Reference) {
        UpdateUI_Collection& book = *UpdateUI_Collection::Reference;
        // The page on show follows what is now owned.
        if (const CollectionAsset* shown = CollectionAsset::Of(book.category)) {
            book.ownedItems = shown->ownedItemIds;
            // All ids go in, owned ones included, because CycleViewItem steps through this list.
            book.notOwnedItems = shown->allItemIds;
            book.SetPageCount();
            book.ChangePage(0);
        }
    }
    UpdateUI_ItemViewer::Reference->InitializeCurrent();
}

void SetPhysicalItems(const List<CouponListData>& data) {
    List<QString> ids;
    for (const CouponListData& coupon : data) {
        const QString id = QString::number(coupon.itemId);
        // Several codes can belong to one product: codes for 100001, 100001 and 100004 give two
        // ids.
        if (!ids.Contains(id)) ids.push_back(id);
    }
    if (CollectionAsset* list = CollectionAsset::Of(PhysicalItems)) list->SetOwnedItemIds(ids);
}

void SetCouponCodes(const CouponData& data) {
    Inventory::Reference->SetCouponList(data.couponCodeList);
    SetPhysicalItems(data.couponCodeList);
}

void GetPlayersInGameInventoryCallback(const QString& message) {
    Inventory::Reference->SetInventoryForGamePlayers(message);
    if (Scenes::IsLoaded(GameScene::kMatchScene) && Gameboard::Reference) Gameboard::Reference->SwitchViews(0);
}

}  // namespace UpdateUI_Inventory
