#pragma once

#include "economy/shop/ShopRecords.h"
#include "engine/core/Component.h"

class Button;
class States;
class TimeStampCountdown;

/// Sends the shop's requests, hands the shop list to the screens that show it, and runs the deal panel.
class Shop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Shop> Reference;

    /// "Loading", "No Deal", "ShowText" and "ShowImage".
    LINK(States, dealsStates);
    /// The offer of all Amberfell at once, shown until the player owns it.
    LINK(SceneObject, amberfellOffer);
    OPTIONAL_LINK(TimeStampCountdown, bronzePackTimer);
    OPTIONAL_LINK(Button, bronzePackButton);
    ShopData shopData;
    bool freeDeal = false;
    QString nameChangeData;

    Q_INVOKABLE void GetShop();
    Q_INVOKABLE void GetExpansions();
    Q_INVOKABLE void GetEnergyRefillPrice();
    Q_INVOKABLE void GetEnergyPrice();
    Q_INVOKABLE void BuyEnergySlot();
    Q_INVOKABLE void GetEnergyStatus();
    /// These two send nothing for an id that is not a number.
    Q_INVOKABLE void BuyItem(const QString& id, const QString& currency, const QString& packType);
    Q_INVOKABLE void BuyChest(const QString& id, const QString& type);
    Q_INVOKABLE void OpenSilverShop();
    Q_INVOKABLE void SilverShopBuyChest(int amount);

    void SetUI(const ShopData& data);

    Q_INVOKABLE void BuyDeal();
    void ConfirmBuyDeal();
    void DenyBuyDeal();
    Q_INVOKABLE void BuyExpansion();
    void ConfirmBuyExpansion();

    Q_INVOKABLE void NameChangeInput(const QString& text) { nameChangeData = text; }
    Q_INVOKABLE void PurchaseNamechange();
    /// The servers have no request for a new name, so this only asks for the profile.
    void PurchaseNameChangeAccept();
    Q_INVOKABLE void _SetRedeem();

protected:
    void OnCreated() override { Reference = this; }

private:
    void ShowDeal(const DealData& deal);
    void DownloadDealImageTest(const QString& url);
    void DownloadIsTakingTooMuchTime();

    /// Owns the picture download under way; replacing it drops that download.
    std::unique_ptr<QObject> www;
};

/// The buttons that lead to the shop's pages.
class ButtonManager_Shop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Shop> Reference;

    LINK(Button, chestsButton);
    LINK(Button, dealsButton);
    LINK(Button, expansionsButton);
    LINK(Button, packsButton);
    LINK(Button, purchaseDealButton);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
