#pragma once

#include "engine/core/Component.h"

class States;

/// Operations for scenes to bind to the buttons of the profile bar and of a few screens.
class MenuButtonManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ProfileBarSettingsButton();
    Q_INVOKABLE void ProfileBarTutorialButton();
    Q_INVOKABLE void ProfileBarProfileButton();
    Q_INVOKABLE void ProfileBarEnergyBar();
    /// Without the dimmer.
    Q_INVOKABLE void NewsBarOpenNews();
    Q_INVOKABLE void TutorialOverlayStartEpisode(int episode);
    Q_INVOKABLE void EnergyModalPurchaseEnergySlot();
    Q_INVOKABLE void EnergyModalPurcahseEnergyRefill();
    Q_INVOKABLE void ChestInventoryOpenChest(bool openAll);
    /// The lists of the screen on show: what was won, and what may be.
    Q_INVOKABLE void SilverShopOpenedList();
    Q_INVOKABLE void SilverShopPossibleList();
    /// The quick purchase of the object "Menu_SilverShop" on the screen on show.
    Q_INVOKABLE void SilverShopAddChest();
    Q_INVOKABLE void SilverShopMinusChest();
    /// Buys as many vendor chests as the screen's object "amount" shows, without the taps.
    Q_INVOKABLE void SilverShopBuyChest();
};

/// Opens a state in whichever of several machines has it.
class Menus : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Menus> M;

    LINKS(States, menuList);

    Q_INVOKABLE void OpenMenu(const QString& state);

protected:
    void OnCreated() override {
        if (!M) M = this;
    }
};
