#pragma once

#include "economy/inventory/ItemLooks.h"
#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

/// Every item of one kind, in the order the book shows them, and which of them the player owns.
class CollectionAsset : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    List<QString> allItemIds;
    /// As the last inventory listed them, so an id may appear twice, and one that the kind does not list is there too.
    List<QString> ownedItemIds;
    List<QString> notOwnedItemIds;
    QString assetType;
    QString folder;
    /// Empty until the profile names one.
    QString equippedItem;
    bool loaded = false;

    virtual collectionCategory Category() const = 0;
    /// Rebuilds `allItemIds`, and what of them is owned.
    void LoadItemIDs();
    void LoadAssets() { loaded = true; }
    void SetOwnedItemIds(const List<QString>& owned);
    void SetProgressText() const;

    /// The list of a kind; null before the book is loaded.
    static CollectionAsset* Of(collectionCategory category);
    /// What the last inventory said is owned.
    static bool IsItemOwned(const QString& id);
    /// "Ultra Rare" to "Common", for a digit or a name; empty for anything else.
    static QString GetRarityName(const QString& rarity);
    /// 0 for the rarest to 3, for a digit or a name; -1 for anything else.
    static int GetRarityNumber(const QString& rarity);
    static List<ShopItemData> GetNewItems(const List<ShopItemData>& purchasedShopItems);
    /// The first of the rarest; an empty record for an empty list.
    static ShopItemData GetRarestItem(const List<ShopItemData>& shopItems);

protected:
    void OnCreated() override;
    /// Again, now that the catalogue has certainly loaded.
    void OnStarted() override;
    void OnDestroyed() override;

    virtual List<QString> BuildItemIds() const = 0;
    /// The ids of categories 1 to 5 that the inventory hides.
    static bool IsHidden(const QString& id);

private:
    static inline std::map<collectionCategory, CollectionAsset*> lists_;
};

// The ten kinds. The book and the inventory find them by `collectionCategory`.

class Collection_Avatars : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int avatarsCount = 7, rareAvatarsCount = 133;
    collectionCategory Category() const override { return collectionCategory::Avatars; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_Emotes : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int emotesCount = 49;
    collectionCategory Category() const override { return collectionCategory::Emotes; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_AvatarFrames : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int avatarFramesCount = 29;
    collectionCategory Category() const override { return collectionCategory::AvatarFrames; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_Sleeves : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The first 20 are plain, the others rare.
    static constexpr int sleveCount = 133;
    collectionCategory Category() const override { return collectionCategory::CardSleeves; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_Playmats : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int playmatCount = 35;
    collectionCategory Category() const override { return collectionCategory::Playmats; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_RareCards : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    collectionCategory Category() const override { return collectionCategory::RareCards; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_UltraRareCards : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    collectionCategory Category() const override { return collectionCategory::UltraRareCards; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_AttackFX : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int attackFXCount = 7;
    collectionCategory Category() const override { return collectionCategory::AttackFX; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_RecruitFX : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int recruitFXCount = 7;
    collectionCategory Category() const override { return collectionCategory::RecruitFX; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};

class Collection_Physical : public CollectionAsset {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Serials start at 1.
    static constexpr int physicalCount = 5;
    collectionCategory Category() const override { return collectionCategory::PhysicalItems; }

protected:
    void OnLinked() override;
    List<QString> BuildItemIds() const override;
};
