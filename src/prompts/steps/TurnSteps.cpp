// The set-up, the change of turns, and the steps that wait for somebody.

#include "engine/widgets/Label.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "match/dispatch/MessageHandler.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

// Long enough that the player or the server ends the step first.
constexpr Duration kUntilDismissed = Fixed(10'000), kUntilOthersFinish = Fixed(100'000),
                   kUntilAnswered = Fixed(10'000'000);

// Opens the screen state and then puts the mastermind and the scheme on the board.
void Open(Prompt& prompt) {
    OpenOwnState(prompt);
    Match().SpawnMastermind();
    Match().SpawnScheme();
}

void EndOpening(Prompt&) {
    // Makes up for a mastermind that is still absent, or gone again, when the opening ends. The
    // check prevents a second one.
    if (!Board().mastermind) Match().SpawnMastermind();
}

void SetUp(Prompt& prompt) {
    Match().SetUp(MessageOf<GSData>(prompt));
    // Playing from the hand is blocked while the table is being set up, and EndSetUp allows it
    // again. The two must stay paired.
    LocalPlayer().canPlayFromHand = false;
}

void EndSetUp(Prompt&) {
    LocalPlayer().canPlayFromHand = true;
}

void FirstTurn(Prompt& prompt) {
    Match().FirstTurn(MessageOf<GSData>(prompt));
}

void NextTurn(Prompt& prompt) {
    Match().NextTurn(MessageOf<NTData>(prompt));
}

void YourTurn(Prompt& prompt) {
    Record(prompt.card, "Your Turn");
    OpenOwnState(prompt);
    SoundController::Play("player_turn", Mixers::gameState());
    // The music depends on whether the mastermind's name ends in "Epic", with exactly these
    // capitals.
    MusicController::Reference->YourTurnMusic(Match().mastermindName.endsWith("Epic"));
    // A mastermind that is away from its place at the start of the turn is sent back.
    if (const auto mastermind = ComponentOf<SelectionManager>(Board().mastermind)) mastermind->ReturnToOrigin();
}

void AskToRest(Prompt& prompt) {
    // Recorded before the next line replaces the card, so the history keeps the one that the
    // prompt came with.
    Record(prompt.card, "Rest");
    prompt.card = "Wound";
    prompt.displayText = "Rest to heal your wounds?";
    prompt.iterations = 1;
    OpenChoices("2 Choices", "NO", "YES");
}

// One screen state serves two purposes: the usual card with its text, or the notice about the
// set-up bonus.
void WaitForOthers(Prompt& prompt) {
    ClosePileViewer();
    OpenOwnState(prompt);
    const bool forBonus = prompt.card.toUpper() == "SETUP BONUS";
    // Both sets of parts are switched on every call, never just one, so nothing is left over from
    // an earlier use of the same state.
    screen::ShowPart("PromptCard", !forBonus);
    screen::ShowPart("defaultText", !forBonus);

    const auto bonus = screen::Part("SetupBonus");
    for (const auto& part : {bonus, bonus->Child(0), bonus->Child(1)}) part->SetActive(forBonus);
    bonus->Child(1)->Find<Label>()->SetText("Waiting for others to discard cards.");
}

void ReorderHand(Prompt&) {
    screen::Open("ReorderHand");
    // The mask is static, so the added location counts for selection in general and not for this
    // prompt alone.
    SelectionManager::selectionMask.push_back(location::Hand);
}

// Runs however the step ends, so the panels leave their reordering mode even when the player did
// not finish.
void EndReorder(Prompt&) {
    SelectFromHand::Reference->Reset();
    SelectFromLocation::Reference->reorderHand = false;
}

void ShowMessage(Prompt& prompt) {
    ++prompt.iterations;
    // The card falls back to the prompt's other name field, so a message with only `cardName`
    // still has a card.
    if (prompt.card.isEmpty()) prompt.card = prompt.cardName;
    // Decided by whether a list came at all: an empty list still opens the scrolling view, just
    // with no cards in it.
    if (!prompt.cardNames) return screen::Open("PromptMessage");
    screen::Open("ChooseFromCardArrayScroll");
    // The state has to be open by now, since the cards are placed in a part of it.
    Queue().SpawnPromptCardsScroll(*prompt.cardNames, screen::Part("Content"));
    screen::ShowPart("DoneGroup_find", true);
}

void ShowFocusResult(Prompt& prompt) {
    prompt.iterations = 1;
    // Changes the prompt's own text, so a second `begin` on the same prompt would add the heading
    // twice.
    prompt.displayText = "FOCUS SUCCESS!\n" + prompt.displayText;
    screen::Open("focusResponse");
    SoundController::Play(Strings::sound_FocusSuccess, Mixers::ui());
}

void EndAllPrompts(Prompt& prompt) {
    // The message goes along unread; the queue decides what to make of it.
    Queue().EndAllPrompts(prompt.fullServerMessage);
}

void Replay(Prompt& prompt) {
    // A step that came as a "prompt" message holds that very message, and would queue itself for ever.
    if (json::Document(prompt.fullServerMessage).Root().Member("messageId").ToText() == "prompt") return;
    // Handled only when the step's turn comes, so the message takes effect after the steps queued
    // before it.
    MessageHandler::Reference->ExecuteMessage(prompt.fullServerMessage);
}

}  // namespace

List<Step> TurnSteps() {
    // The set-up steps have fixed lengths and do not follow the animation speed. The long limits
    // are about 2.8 hours for a dismissal, 28 hours for the other players and 115 days for an
    // answer, so in practice they do not run out.
    return {
        {step::StartAnimation, Paced(0.5f), Open, EndOpening},
        {step::SetUp, Fixed(2), SetUp, EndSetUp},
        {step::FirstTurn, Fixed(0.5f), FirstTurn},
        {step::NextTurn, Fixed(0.5f), NextTurn},
        {step::YourTurn, Paced(2), YourTurn},
        {step::RestChoice, kUntilAnswered, AskToRest},
        {step::EndTurnWaiting, kUntilOthersFinish, WaitForOthers},
        {step::ReorderHand, kUntilDismissed, ReorderHand, EndReorder},
        {step::Message, kUntilDismissed, ShowMessage},
        {step::FocusResponse, kUntilDismissed, ShowFocusResult},
        {step::EndAllPrompts, kOneFrame, EndAllPrompts},
        {step::ReplayMessage, kOneFrame, Replay},
        {step::ReplayBoardMessage, kOneFrame, Replay},
    };
}

}  // namespace prompts
