#pragma once

#include <map>

#include "prompts/queue/Prompt.h"

/// A prompt that brings its own behaviour. The queue does not ask it: it presents every number from its tables.
class IPrompt {
public:
    virtual ~IPrompt() = default;

    virtual void OnPromptStart() = 0;
    virtual void OnPromptEnd() = 0;
    virtual void PromptResponse(Ref<SceneObject> card) = 0;
};

/// Holds a ready-made prompt, which points back at it.
class PromptAsset : public IPrompt {
public:
    Prompt prompt;

    PromptAsset(const QString& name, int number, float closeTime);
    Q_DISABLE_COPY(PromptAsset)
};

class Prompt_ChooseTactic : public PromptAsset {
public:
    Prompt_ChooseTactic() : PromptAsset("ChooseTactic", step::ChooseTactic, 5) {}

    void OnPromptStart() override;
    void OnPromptEnd() override;
    void PromptResponse(Ref<SceneObject> card) override;
};

class Prompt_MasterStrikeTitle : public PromptAsset {
public:
    Prompt_MasterStrikeTitle() : PromptAsset("MasterStrikeTitle", step::MasterStrike, 2) {}

    void OnPromptStart() override;
    void OnPromptEnd() override {}
    void PromptResponse(Ref<SceneObject> card) override;
};

/// The ready-made prompts, by number.
struct PromptDictionary {
    std::map<int, std::unique_ptr<IPrompt>> promptDictionary;

    PromptDictionary();
};
