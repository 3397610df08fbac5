#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;
class SimpleState;
class SimpleStateMachine;

/// One tile of the power-up menu.
class InGameItem : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    struct UseInGameItem {
        bool game = true;
        bool usePowerUp = true;
        QString powerUp;
        int amount = 0;
    };

    LINK_AS(SimpleStateMachine, states, machine);
    LINK(SimpleState, buyInGameItemState);
    LINK(SimpleState, useInGameItemState);
    LINK(Label, itemCountText);
    LINK(Label, itemCostText);
    LINK(Picture, itemImage);
    LINK(SceneObject, selectionOutline);
    /// Its opacity marks the selected tile.
    LINK(SceneObject, canvasGroup);

    SETTING(int, itemCount) = 0;
    SETTING(int, itemCost) = 0;
    SETTING(QString, itemId);
    SETTING(QString, itemType);

    Q_INVOKABLE void Initialize(const QString& id, int count, int cost);
    /// The name that players see.
    QString GetItemType() const;
    /// The key that the server knows it by.
    QString GetItemName() const;
    /// The new counts and the effect come later, from the servers.
    Q_INVOKABLE void ConfirmUseItem(int amount);
    /// Power-ups are not sold during a match.
    void ConfirmBuyItem() {}
};
