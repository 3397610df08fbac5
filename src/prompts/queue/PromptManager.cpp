/*
 * Runs the prompts of a match one at a time, in the order they were added. A prompt added to an
 * empty queue is presented at once; others wait behind the head. PromptSwitch clears what the
 * previous prompt left behind, then lets the matching question or step fill the prompt and open
 * its screen. Messages from the server end the head, refuse an answer or drop the questions still
 * waiting. Presentation runs inside Attempt, so an exception is reported and the queue carries on.
 */
#include "prompts/queue/PromptManager.h"

#include "match/tutorial/GameTutorial.h"

#include "board/glows/CanAttackRecruit.h"
#include "board/panel/MobileUIManager.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"
#include "prompts/widgets/BadActionMessage.h"

using namespace prompts;

namespace {

constexpr int kHistoryLength = 20;
/// What a player who is reordering the hand is given to finish, once something else is waiting.
constexpr float kAlertSeconds = 10;

void ReleaseSelectedCard() {
    const auto selected = SelectionManager::currentlySelectedCard;
    // The villain under attack and cards located at the mastermind or in the hand stay as they
    // are; a selected card from elsewhere is told it was not played.
    if (!selected || LocalPlayer().attackedVillain == selected->Object()) return;
    if (selected->currentLocation == location::Mastermind || selected->currentLocation == location::Hand) return;
    selected->NotPlayed();
}

void CancelHandReorder() {
    Ref<SelectionManager> lifted;
    for (const Card& card : Board().hand) {
        const auto selection = ComponentOf<SelectionManager>(card.obj);
        if (selection && selection->currentState == cardSelectionStates::PlayerMoving) lifted = selection;
    }
    // With no card in the player's grip the hand is left alone, and the backup is not used.
    if (!lifted) return;
    lifted->reorderWasForcedToClose = true;
    Board().RestoreHandFromBackup();
}

}  // namespace

void PromptManager::Attempt(const QString& errorPrefix, const std::function<void()>& stage) {
    try {
        stage();
    } catch (const std::exception& error) {
        const QString report = errorPrefix + QString::fromUtf8(error.what());
        ReportError(report);
        Log::SendToServer(report);
    }
}

void PromptManager::AddPrompt(Prompt toAdd) {
    LogLine("ADD PROMPT: " + QString::number(toAdd.prompt));
    Attempt("PromptManager.AddPrompt Exception: ", [&] {
        // Must be read before the new prompt is queued: a ReorderHand prompt added to an empty
        // queue would otherwise take itself for a reorder in progress and never be presented.
        const bool reordering = IsCurrentPrompt(step::ReorderHand);
        // Dropped altogether: it enters neither the queue nor the history.
        if (reordering && toAdd.prompt == step::RevealVillainDeckCard) return;

        // Queued before it is presented, so that whatever its presentation queues comes after it.
        const auto added = std::make_shared<Prompt>(std::move(toAdd));
        promptList.push_back(added);
        AddToHistory(added->prompt);

        // The reorder keeps the head, so the new prompt waits while the player is alerted and the
        // timer restarts.
        if (reordering) {
            promptStatesReference->AddOpenState("PromptAlert");
            Match().SetCircleTimer(kAlertSeconds);
        } else if (promptList.size() == 1) {
            // Has its own Attempt, so a failed presentation is reported under its own prefix and
            // the prompt stays queued.
            Attempt("PromptManager.AddPrompt PromptSwitch: ", [&] { PromptSwitch(*added); });
        }
    });
}

void PromptManager::AddToHistory(int promptNum) {
    promptHistory.push_back(promptNum);
    if (promptHistory.size() > kHistoryLength) promptHistory.RemoveAt(0);
}

void PromptManager::NextPrompt() {
    if (promptList.empty()) return;
    // Copies the shared pointer on purpose, since a reference into the list would not keep the
    // prompt alive if its presentation removed it.
    const auto head = promptList.front();
    Attempt("PromptManager.NextPrompt PromptSwitch: ", [&] { PromptSwitch(*head); });
}

void PromptManager::PromptSwitch(Prompt& prompt) {
    const int number = prompt.prompt;
    const bool isQuestion = number > 0;
    onPromptStarted.Invoke(number);

    // Has to precede Ask, whose show adds the allowed places; clearing later would leave nothing
    // to pick.
    SelectionManager::selectionMask.clear();
    CanAttackRecruit::Reference->CanAttackRecruitDisplay(false);
    ReleaseSelectedCard();
    if (isQuestion) MobileUIManager::DeselectCard();
    // The viewer is closed before the question is asked, because a show may open a pile of its
    // own. In the tutorial it stays open only if the current step shows prompt and words. Outside
    // it, a client step closes it only when the player is viewing the discard.
    if (Match().isTutorialGame) {
        const TutorialState* step = GameTutorial::Reference ? GameTutorial::Reference->CurrentState() : nullptr;
        if (!step || !step->showPromptAndWords) ClosePileViewer();
    } else if (isQuestion || LocalPlayer().viewingDiscard) {
        ClosePileViewer();
    }
    if (number >= 0 || number == step::RestChoice || number == step::ChooseTactic) LocalPlayer().canRequest = true;

    if (const Question* question = FindQuestion(number)) question->Ask(prompt);
    if (const auto* clientStep = FindStep(number)) clientStep->Begin(prompt);

    // Comes after Ask and Begin, which may have just set the card and text. Screens without these
    // parts are skipped.
    if (!prompt.card.isEmpty() && screen::FindPart("PromptCard")) screen::SetCard("PromptCard", prompt.card);
    if (!prompt.displayText.IsEmpty() && screen::FindPart("displayText")) {
        screen::SetText("displayText", prompt.displayText);
    }
    if (isQuestion && Match().isTutorialGame && GameTutorial::Reference) GameTutorial::Reference->SetPromptTapUI();
}

Prompt* PromptManager::FindPrompt(int promptNum) const {
    const auto found = std::ranges::find(promptList, promptNum, &Prompt::prompt);
    return found == promptList.end() ? nullptr : found->get();
}

void PromptManager::CheckForActivePrompts() {
    // Spectators send no check. For others the loading screen stays up until ActivePromptsCallback
    // takes it down.
    if (Match().gameStateData.isSpectator) return;
    Network::Reference->SendToGameServerCheck(R"({"game": true, "checkForActivePrompts": true })");
    Match().loadingState = true;
    Match().loadingCanvas->SetActive(true);
}

void PromptManager::ActivePromptsCallback(const QString& message) {
    Match().loadingState = false;
    Match().loadingCanvas->SetActive(false);
    // The prompts themselves come as messages of their own.
    json::Read<ActiveServerPrompts>(message);
}

void PromptManager::EndPrompt(const QString& message) {
    const auto verdict = json::Read<EPData>(message);
    if (verdict.endPrompt) {
        // Raised only around this call, so that a later ending by the client is not counted as the
        // server's verdict.
        endedByServer_ = true;
        PromptDone();
        endedByServer_ = false;
    } else {
        // A refused answer leaves the prompt at the head, and the played card is forgotten.
        BadActionMessage::Reference->ShowMessage("Prompt", verdict.reason, BadActionMessage::kSeconds);
        SelectionManager::currentlyPlayedCard = nullptr;
    }
    LocalPlayer().canRequest = true;
}

void PromptManager::EndAllPrompts(const QString& message) {
    // A server that gives up on a client which is still building its board has been talking to nobody.
    if (IsStillFirstTimeLoadingGame()) {
        if (QuickReconnectSnapshot::Reference) {
            QuickReconnectSnapshot::Reference->QueueSnapShot("PromptManager.EndAllPrompts", {});
        }
        return InternetChecker::Reference->CheckAndReconnect();
    }
    if (!json::Read<EPData>(message).endOfPrompts || promptList.empty()) return;

    const auto head = promptList.front();
    // Waiting questions vanish without being presented, while client steps stay. The head is
    // spared, so that PromptDone can end it properly: of 12, -1, 44 the queue keeps 12 and -1, and
    // then 12 is ended.
    promptList.RemoveIf([&](const auto& queued) { return queued != head && queued->prompt > 0; });
    if (head->prompt == step::ReorderHand) CancelHandReorder();
    if (head->prompt > 0) PromptDone();
}

void PromptManager::EndRestPrompt() {
    if (IsCurrentPrompt(step::RestChoice)) PromptDone();
}

void PromptManager::CloseEndTurnWaitingPrompt() {
    // At the head it must end through PromptDone, which presents the next prompt. Further back it
    // has not been presented, so removing it is enough.
    if (IsCurrentPrompt(step::EndTurnWaiting)) return PromptDone();
    promptList.RemoveIf([](const auto& queued) { return queued->prompt == step::EndTurnWaiting; });
}

void PromptManager::PromptResponse(const QString& location) {
    // Call this only while a prompt is queued. AnswerPrefix leaves the JSON object open, and the
    // closing brace is added here. The head is not ended by answering.
    const Prompt& head = *promptList.front();
    Network::Reference->SendToGameServerCheck(AnswerPrefix(head.prompt) + R"(, "location": )" + json::Quote(location) +
                                              R"(, "username": )" + json::Quote(head.cardOwner) + '}');
}

void PromptManager::PlayFeastSound() {
    SoundController::Play(Strings::sound_Feast, Mixers::cardFX());
}
