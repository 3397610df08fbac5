// The tutorial's narration takes its turn among the match's own steps.

#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

constexpr Duration kUntilConfirmed = Fixed(1'000'000);

}  // namespace

List<Step> TutorialSteps() {
    return {
        {step::TutorialMoveWindow, Fixed(0.25f)},  {step::TutorialWords, kUntilConfirmed},
        {step::TutorialHighlight, Fixed(0.11f)},   {step::TutorialFade, Fixed(0.1f)},
        {step::TutorialActionsDone, Fixed(0.25f)}, {step::TutorialTasks, Fixed(0.5f)},
        {step::TutorialFadeOut, Fixed(1)},         {step::TutorialConfirmation, kUntilConfirmed},
    };
}

}  // namespace prompts
