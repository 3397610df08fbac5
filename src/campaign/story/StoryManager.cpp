/*
 * Builds a list of conversations by level and type, fills it from a table, and plays one at a time
 * in a modal. The two Start methods choose currentLevelIndex, reset the modal and show the first
 * line; each further call of _NextStatement shows the next one, found through the finished flags
 * kept in the conversation itself. After the last line _SkipStory ends the conversation according
 * to its type. An index of -1 means that there is no conversation, and _SkipStory then acts as
 * after a "pre" one. Slides and texts are queued in the sequence, while flags and portrait colours
 * change at once.
 */
#include "campaign/story/StoryManager.h"

#include "campaign/levels/CampaignManager.h"
#include "campaign/story/CSVReader.h"

#include <boost/describe/enum_to_string.hpp>
#include "catalogue/cards/CardDataBase.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/StateSequence.h"
#include "foundation/text/TextRevealer.h"
#include "lobby/transition/StartGameTransition.h"
#include "net/account/Profile.h"

namespace {

constexpr int kHidden = 0, kShown = 1;
// The swap happens while the side is hidden, so its step needs hardly any time.
constexpr float kPortraitSwapSeconds = 0.001f;
const QString kStoryModal = "story";
const QColor kListening(128, 128, 128);

// These texts must equal the table's "type" column exactly, or AddStory finds no conversation for
// the row.
QString TypeName(conversationType type) {
    switch (type) {
        case conversationType::pre: return "pre";
        case conversationType::lost: return "lost";
        case conversationType::won: return "won";
    }
    return {};
}

// Counts worlds and levels from 1 out of an index from 0: with six levels a world, 0 gives "1-1",
// 7 gives "2-2" and 47 gives "8-6".
QString LevelKey(int n) {
    constexpr int kLevelsPerWorld = CampaignManager::kLevelsPerWorld;
    return QString("%1-%2").arg(n / kLevelsPerWorld + 1).arg(n % kLevelsPerWorld + 1);
}

}  // namespace

void CharacterStatement::Reset() {
    characterFinished = false;
    for (Statement& statement : statements) statement.Reset();
}

// Clears only the progress, down to the single statements; the words stay, so the conversation can
// be played again.
void Conversation::Reset() {
    conversationFinished = false;
    for (CharacterStatement& block : characterStatements) block.Reset();
}

void StoryManager::OnCreated() {
    Reference = this;
    ImportStoryFromFile();
}

void StoryManager::ImportStoryFromFile() {
    // Without this a second import would double every conversation.
    levelConversations.clear();
    for (int n = 0; n < amountOfLevels; ++n) {
        // Only "pre" and "won" conversations are made here. A "lost" row therefore finds no place
        // in AddStory, and after a defeat GetLevelIndex gives -1.
        levelConversations.push_back({LevelKey(n), conversationType::pre, {}, false});
        levelConversations.push_back({LevelKey(n), conversationType::won, {}, false});
    }
    AddStory(CSVReader::Read("Story"));
}

// Appends to what the conversations already hold, so adding the same table twice would make each
// line play twice.
void StoryManager::AddStory(const QList<CSVReader::Row>& table) {
    // A row that lacks a column, or has no words to say, is left out by itself; the rows around it still speak.
    static const QStringList kColumns = {"level", "type", "character", "screen", "statement"};
    QList<CSVReader::Row> rows;
    for (qsizetype line = 0; line < table.size(); ++line) {
        const auto missing = std::ranges::find_if(kColumns, [&](const QString& column) {
            return !table[line].contains(column) || (column == "statement" && table[line][column].toString().isEmpty());
        });
        if (missing == kColumns.end()) {
            rows.append(table[line]);
            continue;
        }
        // The number counts the table's rows from 1. The header and the lines that CSVReader
        // skipped are not in it, so it can be lower than the line number in the file.
        LogLine(QString("Story row %1 has no %2: left out").arg(line + 1).arg(*missing));
    }
    for (Conversation& conversation : levelConversations) {
        for (const CSVReader::Row& row : rows) {
            if (row.value("level").toString() != conversation.level) continue;
            if (row.value("type").toString() != TypeName(conversation.type)) continue;
            const QString character = row.value("character").toString();
            // Each row becomes a block of its own with one statement, even when the same character
            // speaks twice in a row. Any screen other than exactly "right" means left.
            conversation.characterStatements.append({.characterName = character,
                                                     .speaker = CardDataBase::GetKZRNameOfCharacter(character),
                                                     .screenSide = row.value("screen").toString() == "right",
                                                     .statements = {{row.value("statement").toString()}}});
        }
    }
}

int StoryManager::GetLevelIndex(const QString& lvl, conversationType type) const {
    for (int i = 0; i < levelConversations.size(); ++i)
        if (levelConversations[i].level == lvl && levelConversations[i].type == type) return i;
    return -1;
}

void StoryManager::CloseModals() {
    Menu::Reference->CloseModals();
}

void StoryManager::StartLevelConversation() {
    const LevelSetup& level = CampaignManager::Reference->currentLevel;
    // A hero leg has no conversation of its own, so it takes the same way as a level without
    // words.
    currentLevelIndex = level.heroLeg ? -1 : GetLevelIndex(level.GetLevelString(), conversationType::pre);
    // A level without words goes straight to its start, through the transition as one with words would.
    if (currentLevelIndex < 0 || levelConversations[currentLevelIndex].characterStatements.isEmpty()) {
        currentLevelIndex = -1;
        return _SkipStory(false);
    }
    // Must come before the first line: it clears the finished flags of an earlier play and empties
    // the sequence, which would otherwise still hold old steps.
    ResetStoryElements();
    Menu::Reference->OpenModal(kStoryModal);
    _NextStatement();
}

void StoryManager::StartPostLevelConversation(bool win) {
    currentLevelIndex = GetLevelIndex(lastPlayedLevel, win ? conversationType::won : conversationType::lost);
    if (currentLevelIndex >= 0 && !levelConversations[currentLevelIndex].characterStatements.isEmpty()) {
        ResetStoryElements();
        Menu::Reference->OpenModal(kStoryModal);
        return _NextStatement();
    }
    // With nothing to play the modal stays closed; a defeat ends here, while a win still refreshes
    // the map as _SkipStory would.
    currentLevelIndex = -1;
    if (!win) return;
    StartSequenceToNextLevel();
    CampaignManager::Reference->GetCampaignSetup(0);
}

void StoryManager::_NextStatement() {
    // While a line is being typed, a call only completes it; the call after that moves on.
    if (textRevealer->IsRevealing()) return textRevealer->ShowNextParagraphWithoutAnimation();
    if (!levelConversations.HasIndex(currentLevelIndex)) return _SkipStory(false);
    Conversation& conversation = levelConversations[currentLevelIndex];
    if (conversation.conversationFinished) return _SkipStory(false);

    const auto block =
        std::ranges::find(conversation.characterStatements, false, &CharacterStatement::characterFinished);
    if (block == conversation.characterStatements.end()) return;
    const auto line = std::ranges::find(block->statements, false, &Statement::statementFinished);
    if (line == block->statements.end()) return;
    // A line counts as finished when it is started, not when it has been typed. With two blocks of
    // one line each, the first call marks the first block, the second call marks the second block
    // and the conversation, and the third ends in _SkipStory.
    line->statementFinished = true;
    if (&*line == &block->statements.back()) {
        block->characterFinished = true;
        if (&*block == &conversation.characterStatements.back()) conversation.conversationFinished = true;
    }

    // Queued ahead of the box and the text, so that the speaker is in place before the words
    // appear. The picture goes by the roster member's name, the label below by the display name.
    SetCharacter(block->screenSide ? *rightCharacter : *leftCharacter, ToText(block->speaker));
    if (dialogueBox->currentState != kShown) {
        sequence->AddObject([this] { dialogueBox->LerpToState(kShown); }, kSlideSeconds);
    }
    // The step runs later, so it takes copies of the texts and does not depend on the list entry
    // still being there.
    const QString text = line->statement;
    const QString name = CardDataBase::GetNameOfCharacter(block->speaker);
    sequence->AddObject(
        [this, text, name] {
            if (speakerText) speakerText->SetText(name);
            textRevealer->ShowText(text);
        },
        kLineSeconds);
}

// Serves both as the end of a conversation and as the way to leave it early. A "won" one refreshes
// the map, a "lost" one only closes the modal, and "pre" or none starts the level.
void StoryManager::_SkipStory(bool) {
    const bool none = !levelConversations.HasIndex(currentLevelIndex);
    const conversationType type = none ? conversationType::pre : levelConversations[currentLevelIndex].type;
    if (type == conversationType::won) {
        CampaignManager::Reference->GetCampaignSetup(0);
        CloseModals();
        ResetStoryElements();
        // Has to follow ResetStoryElements, which clears the sequence and would drop the step
        // queued here.
        return StartSequenceToNextLevel();
    }
    if (type == conversationType::lost) {
        CloseModals();
        return ResetStoryElements();
    }
    if (!spawnedSceneTransition) SetTransition(CampaignManager::Reference->currentLevel);
    // SetTransition can leave the pointer null; the level then starts at once instead of after the
    // transition.
    if (!spawnedSceneTransition) return StartLevel();
    spawnedSceneTransition->ShowTransition([this] { StartLevel(); });
}

void StoryManager::StartLevel() {
    ResetStoryElements();
    CampaignManager::Reference->StartLevel();
    CloseModals();
    // A transition plays once; the next start makes its own.
    spawnedSceneTransition = nullptr;
}

void StoryManager::StartSequenceToNextLevel() {
    sequence->AddObject([this] { dialogueBox->LerpToState(kShown); }, kSlideSeconds);
}

// Puts the modal back to its empty look, without slides, at the start and the end of a
// conversation. It resets the progress of all conversations but leaves currentLevelIndex alone.
void StoryManager::ResetStoryElements() {
    for (PositionStates* side : {dialogueBox.Get(), leftCharacter.Get(), rightCharacter.Get()})
        side->OpenState(kHidden);
    textRevealer->StopRevealing();
    textRevealer->StopRoutines();
    textRevealer->isRevealing = false;
    textRevealer->RestartWithText("");
    if (speakerText) speakerText->SetText("");
    sequence->Clear();
    for (Conversation& conversation : levelConversations) conversation.Reset();
}

// Each side must have a first child with a Picture below it: SetCharacter and LoadCharacterImage
// use the result without a check.
Ref<Picture> StoryManager::PortraitOf(PositionStates& side) const {
    const Ref<SceneObject> holder = side.Object()->Child(0);
    return holder->FindBelow<Picture>();
}

// Three cases: a hidden side gets its picture and slides in; a shown side with another character
// slides out, changes its picture and slides back; a shown side with the same character changes
// only its colour.
void StoryManager::SetCharacter(PositionStates& side, const QString& character) {
    PositionStates& other = &side == leftCharacter.Get() ? *rightCharacter : *leftCharacter;
    // The queued steps outlive this call, so they hold a Ref and not the parameter.
    const Ref<PositionStates> states = &side;
    if (side.currentState != kShown) {
        // Only the slide is queued; the picture can be loaded at once because the side is still
        // out of sight.
        sequence->AddObject([states] { states->LerpToState(kShown); }, kSlideSeconds);
        &side == leftCharacter.Get() ? LoadLeftCharacterImage(character) : LoadRightCharacterImage(character);
    } else if (PortraitOf(side)->Source() != "Characters/" + character) {
        // Here the picture has to wait its turn in the queue, or the new face would appear before
        // the old one has slid out.
        sequence->AddObject([states] { states->LerpToState(kHidden); }, kSlideSeconds);
        sequence->AddObject([this, states, character] { LoadCharacterImage(*states, character); },
                            kPortraitSwapSeconds);
        sequence->AddObject([states] { states->LerpToState(kShown); }, kSlideSeconds);
    }
    PortraitOf(side)->SetColor(Qt::white);
    // A listener in view is dimmed; a side that is not shown is made fully transparent.
    PortraitOf(other)->SetColor(other.currentState == kShown ? kListening : Qt::transparent);
}

void StoryManager::LoadCharacterImage(PositionStates& side, const QString& character) {
    const Ref<Picture> portrait = PortraitOf(side);
    portrait->SetSource("Characters/" + character);
    // The size looks are optional. Where they exist, their states must bear the names of the
    // characterSize values; a value without a name opens "none".
    if (const auto sizes = side.Object()->Child(0)->FindBelow<TransformStates>())
        sizes->OpenState(QString(boost::describe::enum_to_string(CardDataBase::GetSize(character), "none")));
}

void StoryManager::LoadLeftCharacterImage(const QString& character) {
    LoadCharacterImage(*leftCharacter, character);
}

void StoryManager::LoadRightCharacterImage(const QString& character) {
    LoadCharacterImage(*rightCharacter, character);
}

// Fills a new transition with the level's cards and the one player's own avatar, and keeps it for
// _SkipStory. When none can be made the pointer stays null.
void StoryManager::SetTransition(const LevelSetup& data) {
    spawnedSceneTransition = SpawnSceneTransition();
    if (!spawnedSceneTransition) return LogLine("SetTransition null");
    StartGameTransition& transition = *spawnedSceneTransition;
    transition.SetPlayerCount(1);
    transition.SetVillains(data.villains);
    transition.SetHeroes(data.heroes);
    transition.SetObject("mm_avatar", "Campaign", data.mastermind);
    transition.SetObject("scheme_avatar", "Campaign", data.scheme);
    transition.SetObject("player_avatar_0", "Avatars", QString::number(Profile::Data().avatar));
}

Ref<StartGameTransition> StoryManager::SpawnSceneTransition() {
    return StartGameTransition::Make();
}
