/*
 * Takes a pick from the player, checks that the current prompt may be answered, and sends the
 * answer. Where FindQuestion knows the step, its rule writes the text; other steps go to
 * AnswerStep, which acts directly. Spending an answer clears canRequest and lowers iterations, the
 * two values that MayAnswer tests before the next pick. Ticking cards is separate: it only changes
 * the board's selection and the check boxes.
 */
#include "prompts/answers/PromptResponse.h"

#include "board/bar/History.h"
#include "board/overlays/CardUI.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SelectionManager.h"

using namespace prompts;

namespace {

bool MayAnswer(const Prompt& prompt) {
    const auto summary = LocalPlayer().gameSummaryMenu;
    // Closing a message sends nothing, so it need not wait for a reply that the message itself may be holding up.
    const bool isMessage = prompt.prompt == step::Message || prompt.prompt == step::FocusResponse;
    // A message is excused from canRequest only: it still needs an iteration left and no game
    // summary on screen.
    return (LocalPlayer().canRequest || isMessage) && prompt.iterations >= 1 && !(summary && summary->IsLive());
}

void Spend(Prompt& prompt) {
    LocalPlayer().canRequest = false;
    --prompt.iterations;
}

void AnswerStep(const Pick& pick) {
    switch (pick.prompt.prompt) {
        case step::Message:
        case step::FocusResponse: Queue().PromptDone(); break;
        case step::ChooseTactic:
            LocalPlayer().AttackMasterMind();
            Spend(pick.prompt);
            break;
        case step::RestChoice:
            // Any pick but the two choices is ignored and spends nothing.
            if (!pick.Is("CHOICE1") && !pick.Is("CHOICE2")) break;
            Match().EndTurn(pick.Is("CHOICE2"));
            Spend(pick.prompt);
            break;
    }
}

}  // namespace

void PromptResponse::SelectPromptCard(Ref<SceneObject> selectedCard) {
    // A double click arrives as a play. Left as one, it would block every later play if the card stays on the table.
    if (SelectionManager::currentlyPlayedCard == selectedCard) SelectionManager::currentlyPlayedCard = nullptr;

    const auto prompt = Queue().promptList.ValueOr(0);
    if (!prompt || !MayAnswer(*prompt)) return;
    const Pick pick(*prompt, selectedCard);
    // Written before the rule is asked, so picks that are then refused are in the history too.
    History::AddToHistory(pick.name, "Prompt " + QString::number(prompt->prompt) + " Selection", LocalPlayer().id);

    const Question* question = FindQuestion(prompt->prompt);
    if (!question) return AnswerStep(pick);
    const Reply reply = question->answer(pick);
    if (reply.text.isEmpty()) return;
    Network::Reference->SendToGameServerCheck(reply.text);
    if (reply.spends) Spend(*prompt);
}

void PromptResponse::SetPromptSelection(int i) {
    if (!Queue().IsCurrentPrompt(kTickCardsToDiscard)) return;
    List<int>& ticked = Board().promptSelections;
    // Remove reports whether the index was there. With 1 and 3 ticked, picking 3 leaves 1, and
    // picking 3 again adds it back.
    if (!ticked.Remove(i)) ticked.push_back(i);

    const List<Card>& cards = Queue().promptCardList;
    for (int index = 0; index < cards.size(); ++index) {
        // A card without an object has no box to draw, but its tick stays in the list.
        if (!cards[index].obj) continue;
        const auto box = cards[index].obj->Find<CardUICheckBox>()->states;
        box->CloseAll();
        if (ticked.Contains(index)) box->OpenState("normal");
    }
}
