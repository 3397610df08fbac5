// The tutorial's narration takes its turn among the match's own steps.

#include "match/tutorial/GameTutorial.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

// About eleven and a half days, so the step lasts until something else ends it.
constexpr Duration kUntilConfirmed = Fixed(1'000'000);

/// The steps act only in a tutorial match; elsewhere they just take their time.
GameTutorial* Tutorial() {
    // The reference is read only while a tutorial runs. Every caller has to test the result, since
    // it is null in an ordinary match.
    return GameTutorial::Running() ? GameTutorial::Reference.Get() : nullptr;
}

void MoveWindow(Prompt&) {
    if (auto* tutorial = Tutorial()) tutorial->SetWindowState();
}

void ShowWords(Prompt&) {
    if (auto* tutorial = Tutorial()) tutorial->ShowWords();
}

void Highlight(Prompt&) {
    if (auto* tutorial = Tutorial()) tutorial->HilightObjects();
}

void Fade(Prompt& prompt) {
    // The message is a bare word here and not JSON. "true" and "TRUE" both count as true; anything
    // else, an empty message included, counts as false.
    if (auto* tutorial = Tutorial())
        tutorial->BlackFade(prompt.fullServerMessage.compare("true", Qt::CaseInsensitive) == 0);
}

void ShowTasks(Prompt& prompt) {
    // The fade comes first and reads the same message as the plain fade step.
    Fade(prompt);
    if (auto* tutorial = Tutorial()) tutorial->ShowPlayerTasks();
}

void FadeOut(Prompt&) {
    if (auto* tutorial = Tutorial()) tutorial->FadeOutUIState();
}

// Registered as an `end` with no `begin`, so the tutorial hears of it only after the step's
// quarter of a second.
void ActionsDone(Prompt&) {
    if (auto* tutorial = Tutorial()) tutorial->PlayerActionsDone();
}

}  // namespace

List<Step> TutorialSteps() {
    // TutorialConfirmation has no functions at all: it only keeps the queue waiting.
    return {
        {step::TutorialMoveWindow, Fixed(0.25f), MoveWindow},
        {step::TutorialWords, kUntilConfirmed, ShowWords},
        {step::TutorialHighlight, Fixed(0.11f), Highlight},
        {step::TutorialFade, Fixed(0.1f), Fade},
        {step::TutorialActionsDone, Fixed(0.25f), nullptr, ActionsDone},
        {step::TutorialTasks, Fixed(0.5f), ShowTasks},
        {step::TutorialFadeOut, Fixed(1), FadeOut},
        {step::TutorialConfirmation, kUntilConfirmed},
    };
}

}  // namespace prompts
