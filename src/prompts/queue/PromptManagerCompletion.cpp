// How a prompt ends.

#include "board/effects/AttackRecruitFX.h"
#include "board/flights/CardPlayerDeck.h"
#include "board/flights/HeroAnimations.h"
#include "board/glows/CanAttackRecruit.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "foundation/log/Log.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"

using namespace prompts;

namespace {

/// A tactic whose question makes another card the attacked one, which would leave the tactic itself on the table.
constexpr int kDisplacedTacticUid = 3008;

// An empty result, another player's turn or a missing network sends nothing. Prompt 12 with result
// "ko" for player 0 goes out as {"game": true, "promptResponse": 12, "promptResult": "ko",
// "playerIndex": 0}.
void SendResult(const Prompt& prompt, const QString& result) {
    if (result.isEmpty() || !LocalPlayer().isMyTurn() || !Network::Reference) return;
    Network::Reference->SendToGameServerCheck(AnswerPrefix(prompt.prompt) + R"(, "promptResult": )" +
                                              json::Quote(result) + R"(, "playerIndex": )" +
                                              QString::number(prompt.playerIndex) + '}');
}

// The answer also decides what becomes of the revealed card. A result that is none of the three
// words, the empty one included, destroys it.
void SettleRevealedCard(const QString& result) {
    // The member is emptied before the card is dealt with, so a later prompt cannot settle the
    // same card again.
    const auto card = std::exchange(LocalPlayer().currentlyRevealedCard, {});
    if (!card) return;

    card->SetActive(true);
    if (result == "putback") {
        card->Add<CardPlayerDeckPutBack>()->Initialize();
    } else if (result == "discard") {
        // The flight's cardAnimation is used only after Initialize, and is then set to begin where
        // the card was held up.
        const auto flight = card->Add<CardAddToDiscard>();
        flight->Initialize();
        flight->cardAnimation->SetPosition(kShowcase);
        CardPlayerDeck::Reference->HideDeck();
    } else if (result == "ko") {
        card->Add<CardKO>()->Initialize();
        CardPlayerDeck::Reference->HideDeck();
    } else {
        card->Destroy();
    }
    CardPlayerDeck::Reference->ReturnCardsToDeck();
}

void ClosePanels() {
    SelectFromLocation::Reference->CloseStates();
    Match().CircleTimerOff();
    const auto states = Queue().Find<States>();
    // Leaves only this function: the location panel and the circle timer have been dealt with by
    // now.
    if (!states) return Log::SendToServer("PromptManager promptStates is null");
    states->CloseAll();
}

// A prompt number may have a row in either table, and a row may have no end of its own, so both
// are looked up and tested separately.
void CleanUp(Prompt& prompt) {
    if (const Question* question = FindQuestion(prompt.prompt); question && question->end) question->end(prompt);
    if (const Step* step = FindStep(prompt.prompt); step && step->end) step->end(prompt);
}

void DestroyOwnedObjects(const Prompt& prompt) {
    for (const Card& card : std::exchange(Queue().promptCardList, {})) DestroyIfPresent(card.obj);
    // The attacked villain is spared here, for later prompts may still concern it.
    // ReturnToFreePlay removes it when the queue has run out.
    if (prompt.obj != LocalPlayer().attackedVillain) DestroyIfPresent(prompt.obj);
    // Prompts with a negative number leave the side panel's card as it is.
    if (prompt.prompt >= 0) MobileUIManager::DeselectCard();
    AttackRecruitFX::DestroyObjects();
}

// Runs only when the last prompt has gone. The mastermind is sent home and never destroyed, while
// any other attacked card leaves the table here.
void ReturnToFreePlay() {
    CanAttackRecruit::Reference->CanAttackRecruitDisplay(true);
    SelectionManager::SetAll();
    if (const auto mastermind = ComponentOf<SelectionManager>(Board().mastermind)) mastermind->ReturnToOrigin();

    const auto attacked = LocalPlayer().attackedVillain;
    if (attacked && attacked != Board().mastermind) {
        // The animation is told that it has finished while its card still exists.
        if (const auto animation = attacked->Find<CardAnimation>()) animation->Finished();
        attacked->Destroy();
    }
    DestroyIfPresent(CardNamed(CardDataBase::TitleOfUid(kDisplacedTacticUid)));
}

}  // namespace

// Ends the front prompt: answer, panels, table rows, objects, then removal and the next prompt.
// The isEnding mark makes a second call, such as one from a clean-up step, return at once instead
// of ending the same prompt twice.
void PromptManager::PromptDone(const QString& result) {
    if (promptList.empty() || promptList.front()->isEnding) return;
    // Copied out of the list, because the prompt's number is still read after Remove.
    const auto head = promptList.front();
    head->isEnding = true;

    // A prompt whose clean-up fails still leaves the queue: it would hold up the whole match.
    const QString error = "PromptManager.PromptDone: Error: ";
    // Each stage has its own Attempt, so a failure in one does not skip the stages after it.
    // Within this one, a failed send does skip the revealed card.
    Attempt(error, [&] {
        SendResult(*head, result);
        SettleRevealedCard(result);
    });
    Attempt(error, ClosePanels);
    Attempt(error, [&] { CleanUp(*head); });
    Attempt(error, [&] { DestroyOwnedObjects(*head); });

    // The prompt is gone before the listeners are told, so one that looks at the queue finds the
    // next prompt in front.
    promptList.Remove(head);
    onPromptEnded.Invoke(head->prompt, endedByServer_ ? 1 : 2);
    // Cleared before the next prompt or free play begins. Outside the tutorial, an empty mask
    // leaves only the cards on the prompt screen open to selection.
    SelectionManager::selectionMask.clear();
    if (promptList.empty()) return Attempt(error, ReturnToFreePlay);
    NextPrompt();
}
