#pragma once

#include "engine/core/Component.h"
#include "prompts/queue/Prompt.h"

/// The queue of everything that the match shows or asks in turn. Its head is the prompt on show.
class PromptManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PromptManager> Reference;

    /// Shared, so that a prompt outlives whatever its own presentation does to the queue.
    List<std::shared_ptr<Prompt>> promptList;
    /// The cards made for the prompt on show.
    List<Card> promptCardList;
    List<Ref<SceneObject>> promptCardUIList;

    void AddPrompt(Prompt toAdd);
    /// Ends the head and presents the next.
    Q_INVOKABLE void PromptDone(const QString& result = {});

    Q_INVOKABLE bool isPromptActive() const { return !promptList.empty(); }
    /// Null when the queue is empty.
    Prompt* GetCurrentPrompt() const { return promptList.empty() ? nullptr : promptList[0].get(); }
    bool IsCurrentPrompt(int promptNum) const { return isPromptActive() && promptList[0]->prompt == promptNum; }
    bool isCurrentPromptServer() const { return isPromptActive() && promptList[0]->prompt >= 0; }
    bool isPromptInList(int promptNum) const;

    void CheckForActivePrompts();
    void ActivePromptsCallback(const QString& message);
    void EndPrompt(const QString& message);
    void EndAllPrompts(const QString& message);
    void EndRestPrompt();
    void CloseEndTurnWaitingPrompt();

protected:
    void OnCreated() override { Reference = this; }
};
