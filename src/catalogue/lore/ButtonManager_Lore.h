#pragma once

#include <array>

#include "catalogue/cards/Character.h"
#include "engine/core/Component.h"

class Button;
class Label;
class Picture;
class QQmlComponent;
class ScrollView;
class Slider;
class Toggle;

/// The Library: lists an expansion's characters, and shows the chosen one's story and cards.
class ButtonManager_Lore : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Lore> Reference;

    /// The column of the six groups, each a heading above an area whose grid lays its cells out.
    LINK_AS(SceneObject, Content, content);
    LINK_AS(SceneObject, HeroesLabel, heroesLabel);
    LINK_AS(SceneObject, HeroesContainer, heroesContainer);
    LINK_AS(QQuickItem, HeroesGrid, heroesGrid);
    LINK_AS(SceneObject, VillainsLabel, villainsLabel);
    LINK_AS(SceneObject, VillainsContainer, villainsContainer);
    LINK_AS(QQuickItem, VillainsGrid, villainsGrid);
    LINK_AS(SceneObject, MastermindsLabel, mastermindsLabel);
    LINK_AS(SceneObject, MastermindsContainer, mastermindsContainer);
    LINK_AS(QQuickItem, MastermindsGrid, mastermindsGrid);
    LINK_AS(SceneObject, HenchmenLabel, henchmenLabel);
    LINK_AS(SceneObject, HenchmenContainer, henchmenContainer);
    LINK_AS(QQuickItem, HenchmenGrid, henchmenGrid);
    LINK_AS(SceneObject, VillagersLabel, villagersLabel);
    LINK_AS(SceneObject, VillagersContainer, villagersContainer);
    LINK_AS(QQuickItem, VillagersGrid, villagersGrid);
    LINK_AS(SceneObject, AlliesLabel, alliesLabel);
    LINK_AS(SceneObject, AlliesContainer, alliesContainer);
    LINK_AS(QQuickItem, AlliesGrid, alliesGrid);
    SETTING_AS(int, LabelPadding, labelPadding) = 0;
    LINK(QQmlComponent, characterCell);

    LINK_AS(Button, DropDownButton, dropDownButton);
    LINK_AS(SceneObject, ExpansionSelectorPanel, expansionSelectorPanel);
    LINK_AS(Picture, ExpansionImage, expansionImage);

    LINK_AS(SceneObject, IconContainer, iconContainer);
    LINK_AS(Label, CharacterNameText, characterNameText);
    LINK_AS(ScrollView, LoreContainer, loreContainer);
    LINK_AS(Label, LoreText, loreText);
    LINK_AS(Slider, TextSlider, textSlider);

    LINK_AS(Button, Card1, card1);
    LINK_AS(Button, Card2, card2);
    LINK_AS(Button, Card3, card3);
    LINK_AS(Button, Card4, card4);
    LINK_AS(Button, BigCard, bigCard);
    LINK_AS(Toggle, RareToggle, rareToggle);
    LINK_AS(Toggle, UltraRareToggle, ultraRareToggle);
    /// The resource path of a card preview.
    SETTING_AS(QString, MenuCard, menuCard) = "Prefabs/MenuCard";

    void SelectExpansion(expansion exp);
    void SelectCharacter(const Character* card);
    /// Lets the list appear before the story and the cards are loaded.
    Routine SelectCharacterLater(const Character* card);
    void DeselectCharacter();

    void LoadCards();
    /// Enlarges a card; they count from 1.
    Q_INVOKABLE void SelectCard(int index);
    Q_INVOKABLE void DeselectCard();
    /// "Rare", "UltraRare", or anything else for the plain faces.
    Q_INVOKABLE void SetCardType(const QString& typ);

    Ref<SceneObject> SpawnCell(SceneObject* parent);

protected:
    void OnCreated() override;

private:
    enum class Rarity { Plain, Rare, UltraRare };
    struct Group;

    void SetUpExpansionSelector();
    /// Gives the lower edge of what it has laid out.
    qreal ListGroup(const Group& group, expansion exp, qreal top);
    std::array<Ref<Button>, 4> Slots() const { return {Card1, Card2, Card3, Card4}; }
    List<const CardDB*> ChosenCards() const;
    void ShowCard(const CardDB& card, SceneObject* slot);
    void ShowEnlarged(bool enlarged);
    void SetRarity(Rarity rarity);

    /// The number of the enlarged card; 0 for none.
    int CurrentCard = 0;
    Rarity RarityView = Rarity::Plain;
    Ref<SceneObject> CurrentIcon;
    const Character* CurrentCharacter = nullptr;
    List<std::pair<const Character*, Ref<SceneObject>>> listed;
    Routine firstChoice;
};
