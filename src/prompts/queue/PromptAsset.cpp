/*
 * Defines the two prompts that carry their own start, end and response code, and registers them by
 * step number in a dictionary that owns them. The tactic prompt turns a response into an attack by
 * the local player, while the master strike prompt expects none and throws on one in a debug
 * build.
 */
#include "prompts/queue/PromptAsset.h"

#include "board/flights/VillainAnimations.h"
#include "engine/platform/Platform.h"
#include "prompts/queue/PromptScene.h"
#include "prompts/widgets/AttackMastermind.h"

using namespace prompts;

PromptAsset::PromptAsset(const QString& name, int number, float closeTime) : prompt(number) {
    prompt.promptName = name;
    prompt.closeTime = closeTime;
    // The prompt points back at this very object, so a copy would point at the wrong owner;
    // copying is disabled for that reason.
    prompt.promptObject = this;
}

void Prompt_ChooseTactic::OnPromptStart() {
    screen::Open("-14", {"Choose a tactic"});
}

void Prompt_ChooseTactic::OnPromptEnd() {
    AttackMastermind::TakeOffMastermind();
}

void Prompt_ChooseTactic::PromptResponse(Ref<SceneObject>) {
    LocalPlayer().AttackMasterMind();
}

void Prompt_MasterStrikeTitle::OnPromptStart() {
    Board().mastermind->Add<CardMasterStrikeDraw>()->Initialize();
    screen::Open("-1");
}

void Prompt_MasterStrikeTitle::PromptResponse(Ref<SceneObject>) {
    if (Platform::IsDebugBuild()) throw StepError("PROMPT RESPONSE NOT AVAILABLE: " + prompt.promptName);
}

PromptDictionary::PromptDictionary() {
    promptDictionary[step::ChooseTactic] = std::make_unique<Prompt_ChooseTactic>();
    promptDictionary[step::MasterStrike] = std::make_unique<Prompt_MasterStrikeTitle>();
}
