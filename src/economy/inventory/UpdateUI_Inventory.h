#pragma once

#include "economy/inventory/ItemRecords.h"

/// The menus' handlers of the inventory messages: they store the inventory and pour it into the collection and the
/// chest shelves.
namespace UpdateUI_Inventory {

void SetInventory(const QString& message);
/// Gives each list of the collection its owned ids.
void SplitInventoryIntoCategories(const List<inventoryStruct>& itemIds);
/// Physical products are owned by their codes.
void SetPhysicalItems(const List<CouponListData>& data);
void SetCouponCodes(const CouponData& data);
void GetPlayersInGameInventoryCallback(const QString& message);

}  // namespace UpdateUI_Inventory
