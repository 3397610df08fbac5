#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Picture;

/// The chest that is tapped open in three steps, each with its clip, picture and sound.
class UpdateUI_ChestAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ChestAnimation> Reference;
    /// From the shut chest to the open one.
    static constexpr int kTaps = 3;

    int animationIndex = 0;
    /// The vendor's counter shows number 1.
    LINKS(Picture, chestAnimation);
    SETTING(float, chestInvokeTime) = 0.8f;
    std::function<void()> onFinished;
    chest selectedChest;

    void SetSelectedChest(const chest& selected);
    void SetChestSprites();
    void ResetChestAnimation();
    /// One tap. The third calls `finished` after `chestInvokeTime`; later taps do nothing until a reset.
    void ChestAnimation(int chestIndex, std::function<void()> finished);
    bool IsGeneric() const;

    /// "Chests/common_Brusk" and the like; empty for a generic chest.
    static QString PictureName(const QString& type, const QString& name, int step = 0);

protected:
    void OnCreated() override { Reference = this; }

private:
    void OnAnimationFinished();
};
