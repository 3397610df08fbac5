#include "economy/chests/ChestContents.h"

#include "campaign/rewards/RewardManager.h"
#include "economy/chests/ChestInventory.h"
#include "economy/chests/ChestShop.h"
#include "economy/inventory/ItemLooks.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"

namespace {

struct GetChestPercentagesSend {
    bool newShop = true;
    QString status = "listPercentages";
    QString chestType;
};
BOOST_DESCRIBE_STRUCT(GetChestPercentagesSend, (), (newShop, status, chestType))

struct ChestPercentagesData {
    /// By rarity, ultra rare first; -1 is one that could not be read.
    json::Slots<float, -1> percentages;
};
BOOST_DESCRIBE_STRUCT(ChestPercentagesData, (), (percentages))

}  // namespace

void ChestContentCell::Init(const ShopItemData& item) {
    nameText->SetText(item.itemName);
    picture->SetSprite(ItemLooks::PictureOf(item.Id(), item.itemName));
    typeIcon->SetColor(ItemLooks::RarityColor(item.rarity));
    typeIcon->SetSource(Strings::folder_PackContentsIcon + '/' + RewardManager::GetItemType(item.Id()));
}

void UpdateUI_ChestContents::DisplayChestContents(const List<ShopItemData>& items) {
    itemsContentParent->DestroyChildren();
    itemIds.clear();
    for (const ShopItemData& item : items) itemIds.push_back(item.Id());
    for (int i = 0; i < items.size(); ++i) {
        const auto cell = Spawn(chestContentCell, itemsContentParent)->Find<ChestContentCell>();
        cell->Init(items[i]);
        if (!cell->button) continue;
        // An item of no kind that the client knows has no page in the viewer.
        if (!ItemLooks::KindOf(items[i].Id())) {
            cell->button->SetInteractable(false);
            continue;
        }
        cell->button->onClick.AddListener(this, [this, i] {
            UpdateUI_ItemViewer& viewer = *UpdateUI_ItemViewer::Reference;
            viewer.itemList = itemIds;
            viewer.itemIndex = i;
            // As from the book: settling the arrows shows the entry, and opening on the item shows it again.
            viewer.CycleItems(0);
            viewer.Init(itemIds[i]);
        });
    }
}

void UpdateUI_ChestContents::DisplayChestContents(const ChestShopBundle& bundle) {
    DisplayChestContents(bundle.chestContent.items);
    UpdateUI_ChestInventory::Reference->DeslectInventoryChest();
}

void UpdateUI_ChestPercentages::SetPercentages(const List<float>& percentages) {
    const std::array texts = {ultraRareText, rareText, uncommonText, commonText};
    for (int i = 0; i < int(texts.size()); ++i)
        // A share that could not be read says nothing, and the rarities after it keep their own.
        texts[i]->SetText(percentages.HasIndex(i) && percentages[i] >= 0 ? QString::number(percentages[i]) + "%"
                                                                         : QString());
}

void Network_ChestPercentages::GetChestPercentages(const QString& chestType) {
    if (Network::Reference) Network::Reference->Send(json::Write(GetChestPercentagesSend{.chestType = chestType}));
}

void Network_ChestPercentages::SetChestPercentages(const QString& message) {
    UpdateUI_ChestPercentages::Reference->SetPercentages(json::Read<ChestPercentagesData>(message).percentages);
    Menu::Reference->OpenModal(Strings::modal_ChestPercentages);
}

void ButtonManager_ChestPercentages::OnCreated() {
    Reference = this;
    for (Button* button : {chestShopInfoButton.Get(), chestInventoryInfoButton.Get(), chestOpenInfoButton.Get(),
                           pellamShopInfoButton.Get(), raidInfoButton.Get()}) {
        // Whichever chest is meant, the odds are asked for as those of a common one.
        if (button)
            button->onClick.AddListener(this,
                                        [] { Network_ChestPercentages::Reference->GetChestPercentages("Common"); });
    }
}
