// The inventory, the collection, chests, the shops and the piecemeal store.

#include "economy/chests/ChestContents.h"
#include "economy/chests/ChestShop.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/UpdateUI_Inventory.h"
#include "economy/shop/Shop.h"
#include "economy/store/PieceMealManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "match/dispatch/Routes.h"

namespace {

struct BurnAllResponse {
    int silverAmount = 0;
};
// The member name must agree with the describe list; OnBurntExcess passes on this one number and
// nothing else from the reply.
BOOST_DESCRIBE_STRUCT(BurnAllResponse, (), (silverAmount))

/// A full inventory, unless it answers an equip request.
void OnInventory(const QString& message) {
    // Tests the raw text, not parsed fields, so the words count wherever they occur. A message
    // with "success" alone answers an equip request; one with both "success" and "prices", or with
    // neither, is taken as an inventory.
    if (message.contains("success") && !message.contains("prices")) {
        return Inventory::Reference->EquipInventoryCallback(message);
    }
    UpdateUI_Inventory::SetInventory(message);
}

void OnOpenedChest(const QString& message) {
    // The shop menu is opened before its panel is used, and the chest data is in place before
    // InitializeState runs. Keep this order.
    Menu::Reference->OpenMenu(Strings::menu_SilverShop);
    UpdateUI_SilverShop::Reference->SetCharacterChestData(message);
    UpdateUI_SilverShop::Reference->InitializeState(false);
}

void OnBurntExcess(const BurnAllResponse& data) {
    BurnExcess::Reference->BurnAllResponse(data.silverAmount);
}

// playerInventory goes straight to SetInventory, while inventory passes through OnInventory first,
// so an equip reply is recognized under the second key alone. Handlers listed without To, such as
// OnOpenedChest, take the whole message as text.
const Routes kRoutes{
    {"playerInventory", Gate::None, UpdateUI_Inventory::SetInventory},
    {"inventory", Gate::None, OnInventory},
    {"couponCode", Gate::None, To<UpdateUI_Inventory::SetCouponCodes>},
    {"shopItem", Gate::None, To<&Inventory::ShopItemCallback>},
    {"playersInGame", Gate::None, UpdateUI_Inventory::GetPlayersInGameInventoryCallback},
    {"viewItem", Gate::None, To<&UpdateUI_ItemViewer::SetViewItem>},
    {"burnItem", Gate::None, To<&UpdateUI_ItemViewer::SetBurnItem>},
    {"burnAllResponse", Gate::None, To<OnBurntExcess>},

    {"shop", Gate::None, To<&Shop::SetUI>},
    {"expansions", Gate::None, To<&PieceMealManager::SetPrices>},
    {"buyChest", Gate::None, To<&UpdateUI_ChestShop::BuyChestConfirmation>},
    {"chestPercentages", Gate::None, To<&Network_ChestPercentages::SetChestPercentages>},
    {"openedChest", Gate::None, OnOpenedChest},
    {"pellamList", Gate::None, To<&UpdateUI_SilverShop::DisplayPossiblePellamItems>},
    {"openedPellam", Gate::None, To<&UpdateUI_SilverShop::DisplayOpenedPellamChests>},
};

}  // namespace
