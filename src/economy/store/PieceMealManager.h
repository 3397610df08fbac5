#pragma once

#include "economy/shop/ShopRecords.h"
#include "engine/core/Component.h"

class QQmlComponent;
struct Character;

/// Sells heroes, masterminds and small expansions one by one: the shop's cells, the purchase modals and the questions.
/// A currency is "gold" or "silver".
class PieceMealManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PieceMealManager> Reference;

    LINK(QQmlComponent, expansionCell);
    /// Each gets a full set of cells.
    LINKS(SceneObject, expansionParents);
    List<Ref<SceneObject>> expansionCells;
    /// Of the modal opened last.
    Character* currentCharacter = nullptr;

    /// These two do nothing for a mastermind that the player has not reached.
    Q_INVOKABLE void BuyMastermindUsingCampaignWorld(int campaignWorld);
    Q_INVOKABLE void BuyMastermindUsingName(const QString& name);

    // The modals.
    void BuyMastermind(Character* character);
    void BuyHero(Character* character);
    void Buy3DExpansion(Character* character);

    // The questions.
    void BuyButton(Character* character, const QString& currency, bool heroLeg);
    void Buy3DButton(Character* character, const QString& currency, bool heroLeg);
    void BuySquireMusterButton(Character* character, const QString& currency);

    void SetPrices(const QString& message);
    void SetExpansionUI(const List<expansionItem>& items);

protected:
    void OnCreated() override { Reference = this; }

private:
    using Question = void (PieceMealManager::*)(Character*, const QString&, bool);

    Ref<SceneObject> OpenOffer(const QString& modalName, Character* character, bool owned, Question ask, bool heroLeg);
    void FillCell(SceneObject& cell, Character* character);
    void ViewContents(SceneObject& cell, Character* character);
    /// The modal of the Squire Muster, which the menu's modal buttons hold.
    void ShowSquireMusterOffer(const Character& character);
};
