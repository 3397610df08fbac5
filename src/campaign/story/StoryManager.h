#pragma once

#include "campaign/levels/LevelSetup.h"
#include "campaign/story/CSVReader.h"
#include "catalogue/cards/CatalogueEnums.h"
#include "engine/core/Component.h"

class Label;
class Picture;
class PositionStates;
class StartGameTransition;
class StateSequence;
class TextRevealer;
class TransformStates;

enum class conversationType { pre, lost, won };

struct Statement {
    void Reset() { statementFinished = false; }

    QString statement;
    bool statementFinished = false;
};

/// What one speaker says before the other speaks.
struct CharacterStatement {
    void Reset();
    void SetName() { characterName = ToText(speaker); }

    QString characterName;
    kzrCharacter speaker = kzrCharacter::None;
    bool characterFinished = false;
    /// True: on the right.
    bool screenSide = false;
    QList<Statement> statements;
};

struct Conversation {
    void Reset();

    QString level;
    conversationType type = conversationType::pre;
    QList<CharacterStatement> characterStatements;
    bool conversationFinished = false;
};

/// The conversations around campaign levels, read from the packaged table "Story", and the modal "story" that plays
/// them: the speakers slide in left and right, the one who speaks is lit, and each line is typed out.
///
/// The end of a "pre" conversation starts the level; the end of a "won" one refreshes the map.
class StoryManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<StoryManager> Reference;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kLineSeconds = 0.5f;

    LINK(TextRevealer, textRevealer);
    /// State 0 is out of sight, 1 shown. A portrait side's first child holds the picture and its size looks.
    LINK(PositionStates, rightCharacter);
    LINK(PositionStates, leftCharacter);
    LINK(PositionStates, dialogueBox);
    LINK(StateSequence, sequence);
    /// The speaker's name, above the line.
    OPTIONAL_LINK(Label, speakerText);
    /// Levels that get conversations; six a world.
    SETTING(int, amountOfLevels) = 48;
    SETTING(QString, lastPlayedLevel);
    SETTING(int, currentLevelIndex) = 0;

    List<Conversation> levelConversations;

    Q_INVOKABLE void ImportStoryFromFile();
    /// Adds each row of a story table to the conversation of its level and type, in table order.
    void AddStory(const QList<CSVReader::Row>& table);
    Q_INVOKABLE void StartLevelConversation();
    Q_INVOKABLE void StartPostLevelConversation(bool win);
    Q_INVOKABLE void _NextStatement();
    Q_INVOKABLE void _SkipStory(bool playingcompletedLevel = false);
    int GetLevelIndex(const QString& lvl, conversationType type) const;
    void SetTransition(const LevelSetup& data);
    Ref<StartGameTransition> SpawnSceneTransition();

protected:
    void OnCreated() override;

private:
    void StartLevel();
    void ResetStoryElements();
    void StartSequenceToNextLevel();
    void SetCharacter(PositionStates& side, const QString& character);
    void LoadCharacterImage(PositionStates& side, const QString& character);
    void LoadLeftCharacterImage(const QString& character);
    void LoadRightCharacterImage(const QString& character);
    Ref<Picture> PortraitOf(PositionStates& side) const;
    static void CloseModals();

    Ref<StartGameTransition> spawnedSceneTransition;
};
