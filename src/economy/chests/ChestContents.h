#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Button;
class ChestShopBundle;
class Label;
class Picture;

/// A cell of the modal "ChestContents": the name, picture and kind of one item.
class ChestContentCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, nameText);
    LINK(Picture, picture);
    LINK(Picture, typeIcon);
    OPTIONAL_LINK(Button, button);

    void Init(const ShopItemData& item);
};

/// Fills the modal "ChestContents" with every item that a chest can hold; a tap opens the item viewer on them.
class UpdateUI_ChestContents : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ChestContents> Reference;

    static inline const QString chestContentCell = "Prefabs/chestContentCell";
    LINK(SceneObject, itemsContentParent);
    List<QString> itemIds;

    void DisplayChestContents(const List<ShopItemData>& items);
    void DisplayChestContents(const ChestShopBundle& bundle);

protected:
    void OnCreated() override { Reference = this; }
};

/// The modal "ChestPercentages": the odds of each rarity.
class UpdateUI_ChestPercentages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ChestPercentages> Reference;

    LINK(Label, ultraRareText);
    LINK(Label, rareText);
    LINK(Label, uncommonText);
    LINK(Label, commonText);

    /// Ultra rare first, in percent.
    void SetPercentages(const List<float>& percentages);

protected:
    void OnCreated() override { Reference = this; }
};

class Network_ChestPercentages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Network_ChestPercentages> Reference;

    Q_INVOKABLE void GetChestPercentages(const QString& chestType);
    void SetChestPercentages(const QString& message);

protected:
    void OnCreated() override { Reference = this; }
};

/// The info buttons of the chest screens, which all ask for the same odds. The screens hand their buttons over.
class ButtonManager_ChestPercentages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_ChestPercentages> Reference;

    OPTIONAL_LINK(Button, chestShopInfoButton);
    OPTIONAL_LINK(Button, chestInventoryInfoButton);
    /// On the counter, for chests from the shelf and for the vendor's.
    OPTIONAL_LINK(Button, chestOpenInfoButton);
    OPTIONAL_LINK(Button, pellamShopInfoButton);
    OPTIONAL_LINK(Button, raidInfoButton);

protected:
    /// The buttons are wired at once, since the modal that holds this starts only when it is first shown.
    void OnCreated() override;
};
