#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;
class QQmlComponent;

/// What the game server says of the campaign's loot boxes: how many are unopened, and what the one just opened held.
struct ReceiveLoot {
    int lootAvailable = 0;
    QString loot;
};
BOOST_DESCRIBE_STRUCT(ReceiveLoot, (), (lootAvailable, loot))

/// The unopened loot boxes, each on a spot of its own drawn at random; a tap opens one and shows what it held.
class LootManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<LootManager> Reference;

    LINK(QQmlComponent, lootBox);
    /// Its children are the spots.
    LINK(SceneObject, lootBoxParent);
    OPTIONAL_LINK(Label, lootCount);
    /// Filled by the "LootItem" modal.
    OPTIONAL_LINK(Picture, lootImage);
    OPTIONAL_LINK(Label, lootText);

    List<int> lootPositionIndicies;
    List<Ref<SceneObject>> lootBoxes;

    void ReceiveLoot(const ::ReceiveLoot& data);
    void SpawnLootBoxes(int amount);
    void SetLootUIText(int amount);
    void OpenLootBox(const Ref<SceneObject>& box);
    Q_INVOKABLE void OpenLoot();
    void ShowReward(const QString& reward);

protected:
    void OnCreated() override { Reference = this; }
};
