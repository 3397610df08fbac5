/*
 * Lets a developer put together a level from cards, then send it to the game server as a private
 * match or save it in Preferences. Each of the four decks is a list paired with a parent object on
 * screen: GetParent finds the open deck's parent and GetList the list for a parent, so AddToDeck
 * and Remove keep cells, lists and counts in step. Build gathers decks and settings into one
 * level, which is stored as one line of JSON. Saving ends in loading: the lines are read again,
 * the dropdown refilled and the named level put back into the fields.
 */
#include "devtools/editor/DebugLevelEditor.h"

#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Errors.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"

namespace {

// The first option of the level dropdown. It holds index 0, so the level at option n is entry n -
// 1 of loadedLevels and of lineOfLevel.
const QString kNew = "New";

/// The option at index n is the mastermind or scheme whose server number is n.
QStringList NumberedTitles(QString (*titleOf)(int), const QString& forNone) {
    QStringList titles;
    for (int number = 0;; ++number) {
        const QString title = titleOf(number);
        // Number 0 may have no title and then shows forNone. The first empty title after it ends
        // the list, so the numbers must run without a gap: "", "A", "B", "" gives forNone, "A",
        // "B".
        if (title.isEmpty() && number > 0) break;
        titles << (title.isEmpty() ? forNone : title);
    }
    return titles;
}

QString Labelled(const LevelEditorCardJSON& card) {
    return card.cardName + "(" + QString::number(card.count) + ")";
}

/// A text that is not a whole number is not taken, and the field shows the value again.
void TakeNumber(InputField& field, const QString& text, int& value) {
    bool whole = false;
    // Spaces around the number are fine, so " 12 " gives 12. An empty text, "1.5" or a number too
    // large for an int fails and leaves the value alone; a negative number is taken.
    const int number = text.trimmed().toInt(&whole);
    if (whole) {
        value = number;
    } else {
        field.SetText(QString::number(value));
    }
}

}  // namespace

void DebugLevelEditor::OnCreated() {
    cardNames = CardDataBase::GetCardNames();
    characterNames.clear();
    for (const QString& name : CardDataBase::GetCharacterNames()) {
        // Names without a hero are left out, so SearchNames can use each entry without a null
        // check.
        if (Character* character = CardDataBase::GetHero(name)) characterNames.push_back(character);
    }
    mastermindDropdown->SetOptions(NumberedTitles(CardDataBase::TitleOfMastermind, "Any mastermind"));
    schemeDropdown->SetOptions(NumberedTitles(CardDataBase::TitleOfScheme, "Any scheme"));
    for (InputField* field : {&*startingSchemeInput, &*villagerInput, &*mayorInput, &*woundInput}) field->SetText("0");
    SetDeckCounts();
    // Comes last, because a level already named in levelName is loaded into the dropdowns and
    // fields prepared above.
    LoadSavedLevels();
}

void DebugLevelEditor::ChangeStartingSchemeCount(const QString& text) {
    TakeNumber(*startingSchemeInput, text, startingSchemeCount);
}

void DebugLevelEditor::ChangeVillagerPile(const QString& text) {
    TakeNumber(*villagerInput, text, villagerDeck);
}

void DebugLevelEditor::ChangeMayorPile(const QString& text) {
    TakeNumber(*mayorInput, text, mayorDeck);
}

void DebugLevelEditor::ChangeWoundPile(const QString& text) {
    TakeNumber(*woundInput, text, woundDeck);
}

void DebugLevelEditor::ToggleCharacterResults(bool on) {
    characterResultsObj->SetActive(on);
    // The add button shows only while the character results are hidden. Cells made for results
    // have add buttons of their own.
    addButton->SetActive(!on);
}

void DebugLevelEditor::SetState(const QString& deck) {
    deckStates->OpenState(deck);
    // Runs the search again with the name found last, now that another deck is open.
    Search(searchResultsText->Text());
}

// The strings must match the state names of deckStates. With another state open the result is
// null, on which AddToDeck and Remove do nothing.
SceneObject* DebugLevelEditor::GetParent() const {
    const QString open = deckStates->currentState;
    if (open == "tactics") return &*tacticDeckParent;
    if (open == "villain deck") return &*villainDeckParent;
    if (open == "hero deck") return &*heroDeckParent;
    if (open == "starter deck") return &*starterDeckParent;
    return nullptr;
}

List<LevelEditorCard>& DebugLevelEditor::GetList(const SceneObject* parent) {
    if (parent == tacticDeckParent.Get()) return mastermindTactics;
    if (parent == villainDeckParent.Get()) return villainDeck;
    if (parent == heroDeckParent.Get()) return heroDeck;
    if (parent == starterDeckParent.Get()) return starterDeck;
    // Cells elsewhere, such as search results, belong to no deck.
    nowhere_.clear();
    // Emptied on each call, so search results are not counted and are not found as duplicates.
    return nowhere_;
}

// Counts copies, not different cards: three of one card and two of another show as 5.
void DebugLevelEditor::SetDeckCounts() {
    const auto total = [](const List<LevelEditorCard>& deck) {
        int sum = 0;
        for (const LevelEditorCard& card : deck) sum += card.card.count;
        return sum;
    };
    tacticDeckCount->SetNumber(total(mastermindTactics));
    villainDeckCount->SetNumber(total(villainDeck));
    heroDeckCount->SetNumber(total(heroDeck));
    starterDeckCount->SetNumber(total(starterDeck));
}

void DebugLevelEditor::Search(const QString& text) {
    if (searchByCharacter->IsOn()) {
        // The old results go first, so a text that matches no character leaves the results empty.
        searchParent->DestroyChildren();
        const Character* found = SearchNames(text);
        if (found) {
            // Duplicates are not tested here, as a result cell belongs to no deck. Its add button
            // tests them against the open deck.
            for (const CardDB* card : found->cards) AddToDeck(card->cardName, &*searchParent, false);
        }
    } else {
        SearchDeck(text);
    }
    if (searchField->IsLive()) searchField->Select();
}

// The first name in list order that holds the text wins. Without a match the last result stays on
// show. An empty text is held by every name, so it finds the first.
void DebugLevelEditor::SearchDeck(const QString& text) {
    for (const QString& name : cardNames) {
        if (!name.contains(text, Qt::CaseInsensitive)) continue;
        searchResultsText->SetText(name);
        return;
    }
}

const Character* DebugLevelEditor::SearchNames(const QString& text) {
    for (const Character* character : characterNames) {
        if (!character->name.contains(text, Qt::CaseInsensitive)) continue;
        searchResultsText->SetText(character->name);
        return character;
    }
    return nullptr;
}

void DebugLevelEditor::AddToDeckFromSearch() {
    if (searchResultsText->Text().isEmpty()) return;
    AddToDeck(searchResultsText->Text(), GetParent(), true);
}

bool DebugLevelEditor::IsDuplicate(const List<LevelEditorCard>& list, const QString& cardName) {
    return std::ranges::any_of(list, [&](const LevelEditorCard& card) { return card.card.cardName == cardName; });
}

// Also tells the user: a refused card raises an alert that names the deck. A hero card for the
// villain deck gives "VILLAIN" and false, while a parent that is none of the four decks takes
// anything.
bool DebugLevelEditor::Fits(const QString& cardName, const SceneObject* parent) {
    const cardType type = CardDataBase::GetCardType(cardName);
    const auto isOneOf = [type](std::initializer_list<cardType> types) { return std::ranges::count(types, type) > 0; };
    QString deck;
    if (parent == tacticDeckParent.Get() && !isOneOf({cardType::Mastermind})) deck = "TACTICS";
    // Scheme twists, master strikes and wounds have no type.
    if (parent == villainDeckParent.Get() &&
        !isOneOf({cardType::Villain, cardType::Henchmen, cardType::Villager, cardType::None}))
        deck = "VILLAIN";
    if (parent == heroDeckParent.Get() && !isOneOf({cardType::Hero, cardType::None})) deck = "HERO";
    if (parent == starterDeckParent.Get() && !isOneOf({cardType::Hero, cardType::None})) deck = "STARTER";
    if (!deck.isEmpty()) Alert("Can't add " + cardName + " to the " + deck + " Deck");
    return deck.isEmpty();
}

void DebugLevelEditor::Relabel(const LevelEditorCard& card) const {
    if (card.obj) card.obj->FindBelow<Label>()->SetText(Labelled(card.card));
}

// Adds a card as a new cell and list entry. With testDuplicate, a card already in the deck goes up
// through AddCount instead, and `count` is not used.
void DebugLevelEditor::AddToDeck(const QString& cardName, SceneObject* parent, bool testDuplicate, int count) {
    if (!parent) return;
    List<LevelEditorCard>& list = GetList(parent);
    if (testDuplicate && IsDuplicate(list, cardName)) {
        // The find cannot miss, since IsDuplicate has just found the same name in the same list.
        LevelEditorCard& card =
            *std::ranges::find(list, cardName, [](const LevelEditorCard& one) { return one.card.cardName; });
        card.AddCount();
        Relabel(card);
        return SetDeckCounts();
    }
    // Search results may hold cards of any type; the type is checked when one is added to a deck.
    if (parent != searchParent.Get() && !Fits(cardName, parent)) return;

    // The count is at least 1, because Remove drops a card once its count reaches 0. A stored
    // count of 0 therefore comes back as 1.
    LevelEditorCard card{{cardName, ToText(CardDataBase::GetExpansionOfCard(cardName)).toLower(), std::max(1, count)},
                         {}};
    card.obj = Spawn(&*deckCell, parent);
    card.obj->SetName(cardName);
    Relabel(card);
    // A deck's cell acts on its own deck; a search result acts on the deck on screen.
    const bool isResult = parent == searchParent.Get();
    // The handlers keep the card's name, not its index or a reference, because entries move when
    // others are removed. For a search result GetParent runs at the click, so the card goes to the
    // deck open then, not to the one open when the cell was made.
    card.obj->Child("Button Add")->Find<Button>()->onClick.AddListener(this, [this, cardName, parent, isResult] {
        AddToDeck(cardName, isResult ? GetParent() : parent, true);
    });
    card.obj->Child("Button Remove")->Find<Button>()->onClick.AddListener(this, [this, cardName, parent, isResult] {
        Remove(cardName, isResult ? GetParent() : parent);
    });
    list.push_back(card);
    SetDeckCounts();
}

// Takes one copy away. At 0 the cell and its entry both go. A card that is not in the deck changes
// nothing.
void DebugLevelEditor::Remove(const QString& cardName, SceneObject* parent) {
    if (!parent) return;
    List<LevelEditorCard>& list = GetList(parent);
    for (int index = 0; index < list.size(); ++index) {
        LevelEditorCard& card = list[index];
        if (card.card.cardName != cardName) continue;
        card.RemoveCount();
        Relabel(card);
        if (card.card.count <= 0) {
            if (card.obj) card.obj->Destroy();
            list.RemoveAt(index);
        }
        // Leaves the loop at once: after RemoveAt, `card` no longer refers to this entry.
        return SetDeckCounts();
    }
}

LevelEditorTest DebugLevelEditor::Build() const {
    LevelEditorTest level{.savedLevelName = levelName,
                          .mastermind = mastermind,
                          .scheme = scheme,
                          .woundStack = woundDeck,
                          .villagerStack = villagerDeck,
                          .mayorStack = mayorDeck,
                          .startingSchemeCount = startingSchemeCount};
    // Pairs each deck on screen with its place in the level. Only the card data is copied; the
    // cell objects stay behind.
    const std::pair<const List<LevelEditorCard>*, List<LevelEditorCardJSON>*> decks[] = {
        {&mastermindTactics, &level.tactics},
        {&villainDeck, &level.villainDeck},
        {&heroDeck, &level.heroDeck},
        {&starterDeck, &level.starterDeck}};
    for (const auto& [from, to] : decks) {
        for (const LevelEditorCard& card : *from) to->push_back(card.card);
    }
    return level;
}

void DebugLevelEditor::PlaySetup(bool save) {
    // Serves both ways out: it is set into the server message as a JSON object, or stored as a
    // line. As a line it must hold no line break, since the saved text is split at them.
    const QString level = json::Write(Build());
    if (!save) {
        return Network::Reference->SendToGameServer(R"({"privateMatch": "true", "create": "true", "settings": )" +
                                                    level + " }");
    }
    // Each refusal returns before Save, so the stored levels stay as they were.
    if (levelName.isEmpty()) return Alert("Give the level a name before you save it");
    // "New" is the dropdown's way to start afresh, so no level may bear it.
    if (levelName.compare(kNew, Qt::CaseInsensitive) == 0)
        return Alert("\"New\" is taken: give the level another name");
    // An unknown name adds a line. A known one may be overwritten only while that level is chosen
    // in the dropdown, so that a name typed by chance does not replace another level.
    const int existing = loadedLevelNames.IndexOf(levelName);
    if (existing < 0) {
        storedLines.push_back(level);
    } else if (loadedLevelsDropdown->Text() != levelName) {
        return Alert("That level name already exists");
    } else {
        // The chosen name is not "New", so the option is at least 1. Lines that cannot be read
        // have no option, hence the detour: with lines A, unreadable, B, lineOfLevel holds 0 and
        // 2, and B at option 2 gives lineOfLevel[1] = 2.
        storedLines[lineOfLevel[loadedLevelsDropdown->Value() - 1]] = level;
    }
    Save();
}

// Writes all lines anew, the unreadable ones included, then loads them so that names, line numbers
// and dropdown match the store again.
void DebugLevelEditor::Save() {
    QString data;
    for (const QString& line : storedLines) data += line + "\n";
    Preferences::SetString(kSavedData, data);
    LoadSavedLevels();
}

void DebugLevelEditor::LoadSavedLevels() {
    // loadedLevels and lineOfLevel grow together, one entry for each readable line;
    // loadedLevelNames is one longer because of "New".
    loadedLevels.clear();
    loadedLevelNames = {kNew};
    lineOfLevel.clear();
    storedLines = Preferences::GetString(kSavedData).split('\n', Qt::SkipEmptyParts);
    for (int line = 0; line < storedLines.size(); ++line) {
        // A line that is no level is left out of the list but kept in the store, so that a save does not lose it.
        const auto level = json::TryRead<LevelEditorTest>(storedLines[line]);
        if (!level) {
            LogLine("Saved level " + QString::number(line + 1) + " cannot be read: kept, but not offered");
            continue;
        }
        loadedLevels.push_back(storedLines[line]);
        loadedLevelNames.push_back(level->savedLevelName);
        lineOfLevel.push_back(line);
    }
    SetDropdown();
}

void DebugLevelEditor::SetDropdown() {
    loadedLevelsDropdown->SetOptions(QStringList(loadedLevelNames.begin(), loadedLevelNames.end()));
    // An empty or unknown name gives -1 and selects "New" without touching the fields. A saved
    // name is selected and its level loaded, so a save also rebuilds the decks from what was
    // stored.
    const int selected = levelName.isEmpty() ? -1 : loadedLevelNames.IndexOf(levelName);
    loadedLevelsDropdown->SetValueQuietly(std::max(0, selected));
    if (selected > 0) ChangeLoadedLevel(selected);
}

void DebugLevelEditor::ChangeLoadedLevel(int index) {
    // Option 0 is "New" and keeps the fields and decks as they are.
    if (index <= 0 || index > loadedLevels.size()) return;
    loading = true;
    const auto level = json::Read<LevelEditorTest>(loadedLevels[index - 1]);
    levelName = level.savedLevelName;
    mastermind = level.mastermind;
    scheme = level.scheme;
    villagerDeck = level.villagerStack;
    woundDeck = level.woundStack;
    mayorDeck = level.mayorStack;
    startingSchemeCount = level.startingSchemeCount;
    levelNameInput->SetText(levelName);
    startingSchemeInput->SetText(QString::number(startingSchemeCount));
    villagerInput->SetText(QString::number(villagerDeck));
    mayorInput->SetText(QString::number(mayorDeck));
    woundInput->SetText(QString::number(woundDeck));
    // What is stored is the index of the option, as it is sent.
    mastermindDropdown->SetValueQuietly(mastermind.toInt());
    schemeDropdown->SetValueQuietly(scheme.toInt());

    const std::pair<const List<LevelEditorCardJSON>*, SceneObject*> decks[] = {
        {&level.tactics, &*tacticDeckParent},
        {&level.villainDeck, &*villainDeckParent},
        {&level.heroDeck, &*heroDeckParent},
        {&level.starterDeck, &*starterDeckParent}};
    for (const auto& [stored, parent] : decks) {
        List<LevelEditorCard>& list = GetList(parent);
        // The cells are destroyed before the list is cleared, as the list is what leads to them.
        for (const LevelEditorCard& card : list) {
            if (card.obj) card.obj->Destroy();
        }
        list.clear();
        // Goes through the same checks as adding by hand, so a stored card of a type that its deck
        // refuses raises an alert and is left out.
        for (const LevelEditorCardJSON& card : *stored) AddToDeck(card.cardName, parent, true, card.count);
    }
    // Needed for a level without cards, where no AddToDeck has updated the counts.
    SetDeckCounts();
    loading = false;
}

void DebugLevelEditor::OKAlert() {
    alertText->Parent()->SetActive(false);
}

// The box is the text's parent, which OKAlert hides again. A second message replaces the first.
void DebugLevelEditor::Alert(const QString& message) {
    alertText->SetText(message);
    alertText->Parent()->SetActive(true);
}

void DebugLevelEditor::Copy() {
    const int selected = loadedLevelsDropdown->Value();
    if (selected <= 0 || selected > loadedLevels.size()) return;
    // Copies the level as it is stored, without the changes made on screen since.
    CopyToClipboard(loadedLevels[selected - 1]);
}

void DebugLevelEditor::CopyToClipboard(const QString& text) {
    Platform::CopyToClipboard(text);
}
