/*
 * Drives a screen that lists an expansion's characters and shows the chosen one's portrait, story
 * and cards. Choosing an expansion drops the old choice, rebuilds the list group by group and
 * picks the first character two frames later. Choosing a character replaces the portrait and story
 * and refills the card slots. CurrentCharacter, CurrentCard and RarityView hold the state from
 * which the card previews are spawned. Either the four slots or the enlarged card is visible, not
 * both.
 */
#include "catalogue/lore/ButtonManager_Lore.h"

#include <QQmlComponent>

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/lore/CharacterLoreStrings.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "foundation/shared/Converters.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/tabs/Input_TabSelection.h"

namespace {

// The selector's tabs follow this order, and a tab's index leads back to its entry here. The first
// entry must stay the expansion that OnCreated opens, because its title goes on the button without
// being selected.
const List<std::pair<QString, expansion>> expansionNames = {
    {"Calderis", expansion::Core},
    {"Heroes of Amber Fell", expansion::Amberfell},
    {"The Lanterns", expansion::Quib6},
    {"The Curse of Zembrith", expansion::ThreeD},
    {"Squire Muster", expansion::SquireMuster},
};

/// How much of its container the chosen character's portrait takes.
constexpr float kPortraitShare = 0.8f;

/// Cells are wider on wider screens.
QSizeF CellSize() {
    return {ConvertRange::Convert(DeviceInfo::Reference->aspectRatio, 1.3f, 2.05f, 130, 150), 150};
}

void ShowPortrait(SceneObject* cell, const Character& character) {
    Picture::Of(cell)->SetSource(Strings::folder_HeroProfilePics + '/' + ToText(character.kzrCharacterName));
}

}  // namespace

// Ties a card type to the items that display it, so that ListGroup can lay out all six groups in
// the same way.
struct ButtonManager_Lore::Group {
    cardType type;
    Ref<SceneObject> heading, area;
    Ref<QQuickItem> grid;
};

void ButtonManager_Lore::OnCreated() {
    Reference = this;
    RareToggle->onValueChanged.AddListener(this, [this](bool on) { SetCardType(on ? "Rare" : ""); });
    UltraRareToggle->onValueChanged.AddListener(this, [this](bool on) { SetCardType(on ? "UltraRare" : ""); });
    TextSlider->onValueChanged.AddListener(this, [this](float size) { LoreText->setProperty("fontSize", int(size)); });
    int number = 0;
    // The number is captured by value as each listener is made, so the slots keep 1 to 4. A click
    // while a card is enlarged closes that card instead of opening another.
    for (const Ref<Button>& slot : Slots())
        slot->onClick.AddListener(this, [this, card = ++number] { CurrentCard ? DeselectCard() : SelectCard(card); });
    BigCard->onClick.AddListener(this, &ButtonManager_Lore::DeselectCard);

    SelectExpansion(expansion::Core);
    SetUpExpansionSelector();
}

void ButtonManager_Lore::SetUpExpansionSelector() {
    QStringList titles;
    for (const auto& entry : expansionNames) titles.push_back(entry.first);
    DropDownButton->SetText(titles[0]);

    const Ref<Input_TabSelection> selector = ExpansionSelectorPanel->Find<Input_TabSelection>();
    selector->selectionLimit = 1;
    selector->Initialize(titles, 0);
    for (const auto& tab : selector->tabs) tab->Descendant("Text_Count")->SetActive(false);
    selector->SetOnClickAction([this](int index) {
        const auto& [title, chosen] = expansionNames[index];
        SelectExpansion(chosen);
        DropDownButton->SetText(title);
        ExpansionSelectorPanel->SetActive(false);
    });

    ExpansionSelectorPanel->SetActive(false);
    DropDownButton->onClick.AddListener(
        this, [this] { ExpansionSelectorPanel->SetActive(!ExpansionSelectorPanel->IsActive()); });
}

void ButtonManager_Lore::SelectExpansion(expansion exp) {
    // Has to come first: it stops a first choice still pending from the previous expansion, and it
    // clears CurrentCharacter, without which SelectCharacterLater would select nothing.
    DeselectCharacter();
    listed.clear();

    const Group groups[] = {
        {cardType::Hero, HeroesLabel, HeroesContainer, HeroesGrid},
        {cardType::Villain, VillainsLabel, VillainsContainer, VillainsGrid},
        {cardType::Mastermind, MastermindsLabel, MastermindsContainer, MastermindsGrid},
        {cardType::Henchmen, HenchmenLabel, HenchmenContainer, HenchmenGrid},
        {cardType::Villager, VillagersLabel, VillagersContainer, VillagersGrid},
        {cardType::Allies, AlliesLabel, AlliesContainer, AlliesGrid},
    };
    // Groups are stacked in the order above, each starting LabelPadding below the previous one.
    // The padding after the last group is taken off the height again.
    qreal top = 0;
    for (const Group& group : groups) top = ListGroup(group, exp, top) + LabelPadding;
    Content->setHeight(top - LabelPadding);
    Content->FindAbove<ScrollView>()->SetOffset(0);
    // The front is the first character of the first group that has any, so a villain when the
    // expansion has no heroes.
    if (!listed.empty()) firstChoice = SelectCharacterLater(listed.front().first);

    ExpansionImage->SetSource("Logos/" + ToText(exp));
    ExpansionImage->SetActive(ExpansionImage->HasSprite());
}

qreal ButtonManager_Lore::ListGroup(const Group& group, expansion exp, qreal top) {
    group.area->DestroyChildren();
    int count = 0;
    for (const Character* character : CardDataBase::characterList) {
        if (character->epic || character->expansion != exp || character->cardType != group.type) continue;
        const Ref<SceneObject> cell = SpawnCell(group.area);
        cell->setSize(CellSize());
        ShowPortrait(cell, *character);
        cell->Child(0)->Find<Label>()->SetText(character->firstName);
        // The listener and `listed` keep plain pointers, so the database's records must outlive
        // the cells.
        cell->Find<Button>()->onClick.AddListener(this, [this, character] { SelectCharacter(character); });
        listed.emplace_back(character, cell);
        ++count;
    }

    const qreal spacing = group.grid->property("spacing").toReal();
    // At least one cell per row, which also avoids a division by zero below when the area is
    // narrower than a cell. With a width of 640, cells 150 wide and a spacing of 10, a row takes
    // 4, and 9 cells need (9 + 3) / 4 = 3 rows. No cells give 0 rows, so the area has no height
    // but its heading still takes up room.
    const int perRow = std::max(1, int(group.area->width() / (CellSize().width() + spacing)));
    const int rows = (count + perRow - 1) / perRow;
    group.heading->setY(top);
    group.area->setY(top + group.heading->height());
    group.area->setHeight(rows * (CellSize().height() + spacing));
    return group.area->y() + group.area->height();
}

Ref<SceneObject> ButtonManager_Lore::SpawnCell(SceneObject* parent) {
    return Spawn(characterCell, parent);
}

Routine ButtonManager_Lore::SelectCharacterLater(const Character* card) {
    co_await NextFrame();
    co_await NextFrame();
    // A character that the player has picked during the two frames is kept.
    if (!CurrentCharacter) SelectCharacter(card);
}

void ButtonManager_Lore::SelectCharacter(const Character* card) {
    DeselectCard();
    CurrentCharacter = card;
    for (const auto& [character, cell] : listed) cell->setProperty("selected", character == card);

    if (CurrentIcon) CurrentIcon->DestroyNow();
    // The portrait is another list cell, with its button disabled so that a click on it selects
    // nothing.
    CurrentIcon = SpawnCell(IconContainer);
    CurrentIcon->Find<Button>()->SetInteractable(false);
    CurrentIcon->SetSize(IconContainer->Size() * kPortraitShare);
    CurrentIcon->SetLocalPosition({});
    ShowPortrait(CurrentIcon, *card);

    CharacterNameText->SetText(card->name);
    LoreText->SetText(CharacterLoreStrings::Lores.value(ToText(card->kzrCharacterName), "Coming soon."));
    // The previous story may have been scrolled down; the new one starts at its top.
    LoreContainer->SetOffset(0);
    LoadCards();
}

void ButtonManager_Lore::DeselectCharacter() {
    firstChoice.Stop();
    CurrentCharacter = nullptr;
    if (CurrentIcon) CurrentIcon->DestroyNow();
    CharacterNameText->SetText({});
    LoreText->SetText({});
    DeselectCard();
    for (const Ref<Button>& slot : Slots()) slot->DestroyChildren();
    BigCard->DestroyChildren();
}

// Card numbers are positions in this list plus one. Null entries are dropped, so the numbers run
// without gaps.
List<const CardDB*> ButtonManager_Lore::ChosenCards() const {
    List<const CardDB*> cards;
    if (!CurrentCharacter) return cards;
    for (const CardDB* card : CardDataBase::GetCharacterCards(ToText(CurrentCharacter->kzrCharacterName)))
        if (card) cards.push_back(card);
    return cards;
}

void ButtonManager_Lore::LoadCards() {
    const List<const CardDB*> cards = ChosenCards();
    // Shows a toggle only if at least one of the cards has that skin. When the toggle in use
    // disappears, the view falls back to plain. This must happen before the cards are spawned,
    // since ShowCard reads RarityView, and it uses SetRarity because SetCardType would call
    // LoadCards again.
    const auto offer = [&](Toggle& toggle, QString CardDB::*skinId) {
        toggle.SetActive(std::ranges::any_of(cards, [&](const CardDB* card) { return !(card->*skinId).isEmpty(); }));
        if (toggle.IsOn() && !toggle.IsActive()) SetRarity(Rarity::Plain);
    };
    offer(*RareToggle, &CardDB::rareCardId);
    offer(*UltraRareToggle, &CardDB::ultraRareCardId);

    int index = 0;
    // Slots beyond the last card stay empty and cannot be clicked; cards beyond the fourth get no
    // slot.
    for (const Ref<Button>& slot : Slots()) {
        const CardDB* card = cards.ValueOr(index++);
        slot->DestroyChildren();
        slot->SetInteractable(card != nullptr);
        if (card) ShowCard(*card, slot);
    }
    BigCard->DestroyChildren();
    // A character's single card is enlarged at once.
    if (cards.size() == 1)
        SelectCard(1);
    else
        ShowEnlarged(false);
}

void ButtonManager_Lore::SelectCard(int index) {
    const CardDB* card = ChosenCards().ValueOr(index - 1);
    // A number without a card changes nothing, neither the state nor what is visible.
    if (!card) return;
    CurrentCard = index;
    BigCard->DestroyChildren();
    ShowCard(*card, BigCard);
    ShowEnlarged(true);
}

void ButtonManager_Lore::DeselectCard() {
    CurrentCard = 0;
    ShowEnlarged(false);
}

void ButtonManager_Lore::SetCardType(const QString& typ) {
    SetRarity(typ == "Rare" ? Rarity::Rare : typ == "UltraRare" ? Rarity::UltraRare : Rarity::Plain);
    if (!CurrentCharacter) return DeselectCard();

    // LoadCards empties BigCard, so the enlarged card has to be opened again in its new skin. The
    // number is read beforehand because LoadCards sets CurrentCard itself when there is a single
    // card. With none enlarged it is 0, for which SelectCard finds no card and returns.
    const int enlarged = CurrentCard;
    LoadCards();
    SelectCard(enlarged);
}

void ButtonManager_Lore::SetRarity(Rarity rarity) {
    RarityView = rarity;
    // Set quietly, because the listener of a toggle being turned off calls SetCardType with an
    // empty text, which would undo the choice just made.
    RareToggle->SetOnQuietly(rarity == Rarity::Rare);
    UltraRareToggle->SetOnQuietly(rarity == Rarity::UltraRare);
}

// Adds a preview to the slot without removing an earlier one, so callers empty the slot first. A
// card that lacks the chosen skin shows its plain face, so one character's cards can appear in a
// mixture of skins.
void ButtonManager_Lore::ShowCard(const CardDB& card, SceneObject* slot) {
    const Ref<CardTexture> face = Spawn(MenuCard, slot)->Find<CardTexture>();
    if (RarityView == Rarity::UltraRare && !card.ultraRareCardId.isEmpty())
        face->InitializeUltraRare(card.cardName, false, {});
    else if (RarityView == Rarity::Rare && !card.rareCardId.isEmpty())
        face->InitializeRare(card.cardName, false);
    else
        face->Initialize(card.cardName);
}

void ButtonManager_Lore::ShowEnlarged(bool enlarged) {
    BigCard->SetActive(enlarged);
    for (const Ref<Button>& slot : Slots()) slot->SetActive(!enlarged);
}
