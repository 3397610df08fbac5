#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class Dropdown;
class InputField;
class Label;
class QQmlComponent;
class States;
class Toggle;
struct Character;

/// A card of a composed level, as it is stored and sent.
struct LevelEditorCardJSON {
    QString cardName;
    /// The card's expansion, in lower case.
    QString expansion;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(LevelEditorCardJSON, (), (cardName, expansion, count))

/// A card of a deck on screen.
struct LevelEditorCard {
    LevelEditorCardJSON card;
    Ref<SceneObject> obj;

    void AddCount() { ++card.count; }
    void RemoveCount() { --card.count; }
};

/// A composed level: the settings of a solo match with decks of its own.
struct LevelEditorTest {
    QString savedLevelName;
    bool levelEditor = true;
    QString lobbyType = "4";
    /// The index of the chosen option, which is the server's number.
    QString mastermind, scheme;
    int woundStack = 0, villagerStack = 0, mayorStack = 0, startingSchemeCount = 0;
    /// Always empty: the decks say it all.
    List<QString> heroes, villains, henchmen;
    List<LevelEditorCardJSON> tactics, villainDeck, heroDeck, starterDeck;
};
BOOST_DESCRIBE_STRUCT(LevelEditorTest, (),
                      (savedLevelName, levelEditor, lobbyType, mastermind, scheme, woundStack, villagerStack,
                       mayorStack, startingSchemeCount, heroes, villains, henchmen, tactics, villainDeck, heroDeck,
                       starterDeck))

/// The level editor of a debug build: composes a match, plays it, and saves, loads and copies levels.
class DebugLevelEditor : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char* kSavedData = "SavedData";

    LINK(Label, searchResultsText);
    LINK(InputField, searchField);
    LINK(Toggle, searchByCharacter);
    LINK(SceneObject, characterResultsObj);
    LINK(SceneObject, addButton);
    /// "tactics", "villain deck", "hero deck" and "starter deck".
    LINK(States, deckStates);
    LINK(SceneObject, tacticDeckParent);
    LINK(SceneObject, villainDeckParent);
    LINK(SceneObject, heroDeckParent);
    LINK(SceneObject, starterDeckParent);
    LINK(SceneObject, searchParent);
    LINK(Label, tacticDeckCount);
    LINK(Label, villainDeckCount);
    LINK(Label, heroDeckCount);
    LINK(Label, starterDeckCount);
    /// A first child text, and the buttons "Button Add" and "Button Remove".
    LINK(QQmlComponent, deckCell);

    SETTINGS(QString, cardNames);
    List<Character*> characterNames;
    List<LevelEditorCard> mastermindTactics, villainDeck, heroDeck, starterDeck;

    SETTING(QString, mastermind) = "0";
    SETTING(QString, scheme) = "0";
    SETTING(int, villagerDeck) = 0;
    SETTING(int, mayorDeck) = 0;
    SETTING(int, woundDeck) = 0;
    SETTING(int, startingSchemeCount) = 0;
    SETTING(QString, levelName);

    LINK(InputField, levelNameInput);
    LINK(InputField, startingSchemeInput);
    LINK(InputField, villagerInput);
    LINK(InputField, mayorInput);
    LINK(InputField, woundInput);
    LINK(Dropdown, loadedLevelsDropdown);
    LINK(Dropdown, mastermindDropdown);
    LINK(Dropdown, schemeDropdown);
    LINK(Label, alertText);

    /// The saved levels as JSON texts, in saved order.
    SETTINGS(QString, loadedLevels);
    /// "New", then the names of the saved levels.
    SETTINGS(QString, loadedLevelNames);
    bool loading = false;

    Q_INVOKABLE void ChangeMastermind(int index) { mastermind = QString::number(index); }
    Q_INVOKABLE void ChangeScheme(int index) { scheme = QString::number(index); }
    Q_INVOKABLE void ChangeStartingSchemeCount(const QString& text);
    Q_INVOKABLE void ChangeVillagerPile(const QString& text);
    Q_INVOKABLE void ChangeMayorPile(const QString& text);
    Q_INVOKABLE void ChangeWoundPile(const QString& text);
    Q_INVOKABLE void ChangeLevelName(const QString& name) { levelName = name; }
    Q_INVOKABLE void ToggleCharacterResults(bool on);
    Q_INVOKABLE void SetState(const QString& deck);
    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void AddToDeckFromSearch();
    /// Plays the level, or with `save` stores it.
    Q_INVOKABLE void PlaySetup(bool save);
    Q_INVOKABLE void ChangeLoadedLevel(int index);
    Q_INVOKABLE void OKAlert();
    Q_INVOKABLE void Copy();

    void SetDeckCounts();
    void LoadSavedLevels();
    void AddToDeck(const QString& cardName, SceneObject* parent, bool testDuplicate, int count = 0);
    void Remove(const QString& cardName, SceneObject* parent);
    List<LevelEditorCard>& GetList(const SceneObject* parent);
    SceneObject* GetParent() const;
    void Alert(const QString& message);

protected:
    void OnCreated() override;

private:
    LevelEditorTest Build() const;
    void SetDropdown();
    void Save();
    void SearchDeck(const QString& text);
    const Character* SearchNames(const QString& text);
    /// Whether the card belongs in that deck; says why not when it does not.
    bool Fits(const QString& cardName, const SceneObject* parent);
    static bool IsDuplicate(const List<LevelEditorCard>& list, const QString& cardName);
    static void CopyToClipboard(const QString& text);

    void Relabel(const LevelEditorCard& card) const;

    List<LevelEditorCard> nowhere_;
    /// Every line of the store as it was read, levels that cannot be read included.
    QStringList storedLines;
    /// For each entry of `loadedLevels`, its line in `storedLines`.
    QList<int> lineOfLevel;
};
