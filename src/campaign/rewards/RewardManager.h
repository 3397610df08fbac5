#pragma once

#include "engine/picture/Sprite.h"

/// A reward as the screens show it.
struct RewardData {
    int rewardAmount = 0;
    /// The label.
    QString rewardType;
    Sprite rewardImage;
};

/// Reads the short texts in which servers describe rewards: an item id, or a count and a kind as in "25 gold".
class RewardManager {
public:
    /// `additionalText` becomes the label's second line. Throws on a count that is no number.
    static RewardData GetRewardData(const QString& reward, const QString& additionalText = {});
    static QString GetCategory(const QString& id);
    /// The name of an item's type icon; empty when it has none.
    static QString GetItemType(const QString& itemid);
};
