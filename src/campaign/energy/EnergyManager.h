#pragma once

#include "engine/core/Component.h"

class Button;
class EnergyBar;
class Label;
class States;

struct EnergyStatusData {
    int energy_available = 0, max_energy = 0;
    /// Unix seconds.
    qint64 nextEnergy = 0;
    bool newSlot = false;
};
BOOST_DESCRIBE_STRUCT(EnergyStatusData, (), (energy_available, max_energy, nextEnergy, newSlot))

/// Energy, which campaign levels, raids and the gauntlet may cost: the bars, the prices of a refill and of a slot, and
/// the questions before a start. The server decides every cost and grant.
class EnergyManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<EnergyManager> Reference;

    struct SpecificEnergyCost {
        int refillPrice = 0, energyNeeded = 0;
        QString gameMode;
    };
    struct PurchasedEnergyToPlay {
        QString gameMode;
    };

    /// "waiting", "showprice" and "full".
    OPTIONAL_LINK(States, refillButtonStates);
    OPTIONAL_LINK(States, upgradeButtonStates);
    LINKS(Label, refillCostText);
    LINKS(Label, upgradeCostText);
    /// The energy held, as "available/most".
    OPTIONAL_LINK(Label, energyText);
    /// The use-energy dialog: its looks by world, its cost text and its confirm button.
    OPTIONAL_LINK(States, useEnergyStates);
    OPTIONAL_LINK(Label, useEnergyText);
    OPTIONAL_LINK(Button, confirmUseEnergyButton);

    void SetEnergy(int availableEnergy, int maxEnergy, qint64 refillTime);
    Q_INVOKABLE void OpenEnergyMenu() { RefreshEnergyMenu(); }
    Q_INVOKABLE void RefreshEnergyMenu();
    void SetRefillPrice(const QString& message);
    void SetEnergyPrice(const QString& message);
    void ShowFullRefill();
    void SHowFullUpgrade();
    Q_INVOKABLE void PurchaseEnergyRefill();
    Q_INVOKABLE void PurchaseEnergySlot();
    Q_INVOKABLE void GetEnergyStatus();
    void UpdateEnergyStatus(const QString& message);

    Q_INVOKABLE void GetEnergyCostToPlay(const QString& level);
    void ChoiceToBuyEnergyAndPlayLevel(const QString& message);
    void ConfirmCostAndPlayLevel(const QString& level);
    void ServerConfirmationToStartLevel(const QString& message);
    Q_INVOKABLE void UseEnergyCampaignConfirmation();
    Q_INVOKABLE void UseEnergyGauntletConfirmation();
    Q_INVOKABLE void UseEnergyRaidConfirmation();
    void ShowUseEnergyModal(const QString& menu, int state, const QString& description);
    Q_INVOKABLE void UseEnergyDecline();

protected:
    void OnCreated() override { Reference = this; }

private:
    void SendEnergyCost(const QString& level, const QString& action);
};
BOOST_DESCRIBE_STRUCT(EnergyManager::SpecificEnergyCost, (), (refillPrice, energyNeeded, gameMode))
BOOST_DESCRIBE_STRUCT(EnergyManager::PurchasedEnergyToPlay, (), (gameMode))

/// The energy button of the menus. From a private match of one's own it first offers to close that match.
class EnergyRedirectButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void _bEnergyRedirect();
    void ClosePrivateMatch();
    void ClosePrivateMatchConfirm();
    void ClosePrivateMatchDecline();
    Q_INVOKABLE void GetSlotPrice();
};
