#pragma once

#include "engine/core/Component.h"
#include "prompts/queue/Prompt.h"

class ClipPlayer;
class PositionStates;
class States;

/// "endPrompt" and "endOfPrompts".
struct EPData {
    bool endPrompt = false;
    int promptNum = 0;
    QString reason;
    bool endOfPrompts = false;
};
BOOST_DESCRIBE_STRUCT(EPData, (), (endPrompt, promptNum, reason, endOfPrompts))

struct ActiveServerPrompts {
    bool activePrompts = false;
};
BOOST_DESCRIBE_STRUCT(ActiveServerPrompts, (), (activePrompts))

/// The queue of everything that the match shows or asks in turn. Its head is the prompt on show.
///
/// What each number does is a row of a table: in `steps/` for the client's own steps, in `questions/` for the server's.
class PromptManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PromptManager> Reference;

    /// The prompt screen.
    LINK(States, promptStatesReference);
    LINK(PositionStates, chooseSkillTypePositionStates);
    LINK(ClipPlayer, feastAnimation);

    /// Shared, so that a prompt outlives whatever its own presentation does to the queue.
    List<std::shared_ptr<Prompt>> promptList;
    /// The cards made for the prompt on show.
    List<Card> promptCardList;
    /// The card pictures of the prompt screen.
    List<Ref<SceneObject>> promptCardUIList;
    List<Ref<SceneObject>> promptCardCells;
    /// The numbers added last, oldest first.
    SETTINGS(int, promptHistory);

    /// A prompt has left the queue: its number, and 1 when the server's verdict ended it or 2 when the client did.
    using EndEvent = Event<int, int>;
    EVENT(EndEvent, onPromptEnded);
    /// A prompt has come to the head of the queue: its number.
    EVENT(IntEvent, onPromptStarted);

    void AddPrompt(Prompt toAdd);
    /// Ends the head and presents the next. A result is sent to the server, and settles a revealed card.
    Q_INVOKABLE void PromptDone(const QString& result = {});

    Q_INVOKABLE bool isPromptActive() const { return !promptList.empty(); }
    /// Null when the queue is empty.
    Prompt* GetCurrentPrompt() const { return promptList.empty() ? nullptr : promptList[0].get(); }
    bool IsCurrentPrompt(int promptNum) const { return isPromptActive() && promptList[0]->prompt == promptNum; }
    bool isCurrentPromptServer() const { return isPromptActive() && promptList[0]->prompt >= 0; }
    /// The first queued prompt of that number, or null.
    Prompt* FindPrompt(int promptNum) const;
    bool isPromptInList(int promptNum) const { return FindPrompt(promptNum) != nullptr; }
    bool PromptListContains(int promptNum) const { return isPromptInList(promptNum); }
    bool IsStillFirstTimeLoadingGame() const { return isPromptInList(step::SetUp) || isPromptInList(step::FirstTurn); }

    void CheckForActivePrompts();
    void ActivePromptsCallback(const QString& message);
    /// The server's verdict on an answer.
    void EndPrompt(const QString& message);
    /// The server has stopped waiting for answers.
    void EndAllPrompts(const QString& message);
    void EndRestPrompt();
    void CloseEndTurnWaitingPrompt();

    /// Lays cards out side by side above the board.
    void SpawnPromptCards(const Names& names);
    void SpawnPromptCardsScroll(const Names& names, SceneObject* parent);
    /// Answers the head with a place, in the name of its card's owner.
    Q_INVOKABLE void PromptResponse(const QString& location);
    Q_INVOKABLE void PlayFeastSound();

protected:
    void OnCreated() override { Reference = this; }

private:
    void NextPrompt();
    /// The server's verdict is ending the head.
    bool endedByServer_ = false;
    void PromptSwitch(Prompt& prompt);
    void AddToHistory(int promptNum);
    /// Runs one stage of a prompt. An error is reported, also to the server, and abandons only that stage.
    static void Attempt(const QString& errorPrefix, const std::function<void()>& stage);
};
