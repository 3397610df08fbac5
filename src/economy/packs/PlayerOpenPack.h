#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class AudioSource;
class Button;
class Label;
class Picture;
class QQmlComponent;
class States;

/// The reveal of the item drawn from a pack: the pack is tapped open four times, then the item shows with its rarity
/// and kind.
class PlayerOpenPack : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PlayerOpenPack> Reference;
    static constexpr int kTapsToOpen = 4;

    /// A page for each kind of item: "Card", "Playmat", "UltraRareCard", "RareCard", "Emote", "Avatar", "GameCode",
    /// "Expansions", "Silver", "Gold" and "HeroPiece".
    LINK(States, packItemStates);
    /// "PlayerOpenPack" while revealing, "OpenPacks" otherwise.
    LINK(States, packMenuStates);
    /// "0" to "3", ultra rare first.
    LINK(States, rarityStates);
    /// The kind's label.
    LINK(States, typeStates);
    LINK(SceneObject, pack);
    LINK(Picture, packPicture);
    LINK(SceneObject, revealedItem);
    LINK(Picture, itemPicture);
    OPTIONAL_LINK(SceneObject, profileOverlay);
    LINK(SceneObject, tapText);
    LINK(SceneObject, lightCircle);
    LINK(Button, viewInCollectionsButton);
    LINK(Button, openAnotherPackButton);
    LINK(Label, openAnotherPackText);
    LINK(SceneObject, rarityGroup);
    LINK(Picture, lightOverlay);
    LINK(Label, silverText);
    LINK(Label, goldText);
    LINK(Label, heroPieceText);
    OPTIONAL_LINK(AudioSource, audio);
    /// The resting light, then one for each of the first three taps.
    SETTINGS(QString, lightSprites);
    /// Bronze, silver and gold.
    SETTINGS(QString, packSprites);
    SETTING(float, showItemDelay) = 0.6f;
    /// The count of each kind of pack, bronze first.
    LINKS(Label, packCountTexts);

    int tapIndex = 0;
    bool showViewInCollectionsButton = false;
    QString openedPackType;
    QString openAnotherPackType;

    void StartCardOpenVideo(const ShopItemData& item);
    Q_INVOKABLE void TapCard();
    Q_INVOKABLE void _ShowItem();
    Q_INVOKABLE void _Close();
    Q_INVOKABLE void _OpenAnotherPack();
    Q_INVOKABLE void _setPackType(const QString& type) { openedPackType = type; }
    static QString GetCategory(const QString& id);
    /// Bronze, silver and gold; a kind that the player lacks cannot be opened.
    void ShowPackCounts(const List<int>& packs);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    /// The page of the book that the button leads to; none for coins and hero pieces.
    void AddListener(const QString& page);
};

/// The codes that redeem the player's physical products.
class PhysicalCodeMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PhysicalCodeMenu> Reference;

    LINK(QQmlComponent, couponCell);
    LINK(SceneObject, cellParent);
    List<Ref<SceneObject>> couponObjects;

    void SpawnCoupons();

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override;
};

/// A code cell: the product's picture and name, and its code.
class CouponCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, codeText);
    LINK(Label, nameText);
    LINK(Picture, picture);

    void Init(const CouponListData& coupon);
};
