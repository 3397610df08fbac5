#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Button;
class Label;
class Picture;
class States;

/// One kind and rarity of the player's chests.
class ChestCellInventory : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    chest chest;
    OPTIONAL_LINK(Label, chestNameText);
    OPTIONAL_LINK(Label, amountText);
    OPTIONAL_LINK(Button, button);

    void Init(const ::chest& shown);
    void Deslect();

protected:
    void OnStarted() override;
};

/// A shelf of one kind of chest: a cell for each rarity, shown where the player has some.
class InventoryChestGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "common", "uncommon", "rare" and "ultrarare", each showing its cell.
    LINK(States, rarities);
    /// In the order of the rarities.
    LINKS(ChestCellInventory, cells);
    LINKS(Picture, images);
    /// What stands in each rarity's place while the player has none of it.
    LINKS(Picture, nullImages);
};

/// The menu "ChestInventory": the chests the player owns, and opening them.
class UpdateUI_ChestInventory : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ChestInventory> Reference;
    static const QStringList kRarities;

    static inline const QString inventoryChestGroup = "Prefabs/inventoryChestGroup";
    LINK(SceneObject, chestContentParent);
    LINK(ChestCellInventory, selectedChest);
    LINK(Picture, selectedChestImage);
    LINK(SceneObject, openGroup);
    /// "OpenOne" and "OpenAll".
    LINK(States, openChestStates);
    LINK(Label, chestName);
    /// Leads to the chest shop while there is nothing to open.
    LINK(SceneObject, emptyShelf);

    void UpdateInventoryChests(const List<chest>& chests);
    void InitializeState();
    void SelectInventoryChest(ChestCellInventory& cell);
    void DeslectInventoryChest();

protected:
    void OnCreated() override { Reference = this; }
};

class ButtonManager_ChestInventory : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_ChestInventory> Reference;

    /// One on each page that offers it.
    LINKS(Button, open1ChestButton);
    LINK(Button, openAllChestsButton);
    /// What the selected kind of chest may hold; shown when the shop has told.
    LINK(Button, viewItemListButton);
    LINKS(Button, openChestShopButton);

    void Open1Chest() { Open(0); }
    void OpenAllChests() { Open(1); }
    void ViewItemList();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void Open(int openAll);
};
