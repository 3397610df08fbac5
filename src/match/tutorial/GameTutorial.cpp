/*
 * Runs a scripted tutorial as a machine over a list of steps, where `current` is the step on show
 * and `index` the next to start. Starting a step runs its stored messages, then asks the prompt
 * factory for the fades, window moves, highlights, words and tasks that present it. The input
 * gates compare what the player touches with the action the step expects, and a finished action
 * runs its own messages and advances `playerActionIndex`. When the actions run out the step stops
 * being interactive, which lets the machine move on. Past the last step the tutorial is reported
 * and the menu returns.
 */
#include "match/tutorial/GameTutorial.h"

#include "board/model/Gameboard.h"
#include "board/overlays/CardUI.h"
#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/cards/CardDataBase.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "foundation/text/TextRevealer.h"
#include "lobby/chat/States_Chat.h"
#include "lobby/emotes/GameProfileManager.h"
#include "lobby/results/MatchResults.h"
#include "match/dispatch/MessageHandler.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/TutorialManager.h"
#include "net/connection/Network.h"
#include "net/health/InternetChecker.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

constexpr float kMarkScale = 0.018f;
/// How long the whole words stay before an interactive step moves on to its tasks.
constexpr float kWordsLingerSeconds = 1;
const QString kNarrator = "tamblin";
// Words that the scripts use as action, highlight or selection names. A step whose first action is
// "execute" has it carried out by the player's confirmation itself.
const QString kExecute = "execute", kMastermind = "mastermind", kDiscard = "discard";
// Serves twice: as the kind of mark laid on a pile viewer's card, and as the name by which
// `RemoveMarks` destroys it.
const QString kPileTap = "TutorialTapPiles";

/// The report that a tutorial has been played to its end, or skipped.
struct CompletedTutorialSend {
    // `SendCompleteTutorial` fills only `value`; the other members go out as they are set here.
    bool profile = true;
    QString status = "changeSettings";
    QString os;
    QString settings = "hasPlayedTutorial";
    QString value;
    QString pushToken;
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(CompletedTutorialSend, (), (profile, status, os, settings, value, pushToken, index))

struct MessageId {
    // Reads just the kind of a stored message, to find out whether an action's answers include a
    // prompt.
    QString messageId;
};
BOOST_DESCRIBE_STRUCT(MessageId, (), (messageId))

void Note(const QString& line) {
    Log::Test({Strings::feature_Tutorial}, line);
}

void Dispatch(const Names& messages) {
    // A stored message that fails is reported, and the ones after it still run.
    for (const QString& message : messages) {
        Guard("Tutorial message", [&] { MessageHandler::Reference->ExecuteMessage(message); });
    }
}

CreatePrompts& Factory() {
    return *CreatePrompts::Reference;
}

/// The card at that index of a row of the table, or nothing.
Ref<SceneObject> CardAt(const QString& place, int index) {
    const Gameboard& board = *Gameboard::Reference;
    // Row names are matched without regard to case. The discard pile and the mastermind are not
    // rows here; `AddTapUI` finds them by other ways.
    const QString row = place.toLower();
    const List<Card>* cards = row == "hand"   ? &board.hand
                              : row == "city" ? &board.cityList
                              : row == "hq"   ? &board.hqList
                                              : nullptr;
    if (!cards || !cards->HasIndex(index)) return nullptr;
    return (*cards)[index].obj;
}

/// The card that a cell of the pile viewer's discard pile holds, or nothing.
Ref<SceneObject> DiscardCellCard(int index) {
    const Ref<SceneObject> cell = ViewPiles::Reference ? ViewPiles::Reference->discardCards.ValueOr(index) : nullptr;
    return cell ? cell->Children().ValueOr(0) : nullptr;
}

// The names stand in the order of the enum's values, so a page added to one must be added at the
// same place in the other. A value outside the list gives an empty name.
QString StateName(tutorial::sidePanelState page) {
    static const QStringList kNames{"none", "selectedCard", "revealCard", "tacticCard", "profile", "spectators"};
    return kNames.value(int(page));
}

}  // namespace

void GameTutorial::OnCreated() {
    Reference = this;
    index = 0;
    LoadLevels();
}

void GameTutorial::OnStarted() {
    if (Running()) Reset();
}

void GameTutorial::LoadLevels() {
    tutorialLevels.clear();
    // Each script is stored at its own number, so `SetTutorialIndex` can use the level as a plain
    // index.
    for (int number = 0; number < tutorial::kTutorials; ++number) tutorialLevels.push_back(tutorial::Load(number));
}

void GameTutorial::SetTutorialIndex(int level) {
    if (FeatureInfoManager::Reference) FeatureInfoManager::Reference->SetShowFeature("Tutorial", 0);
    level_ = level;
    // The steps are copied, because playing them changes their action counter and
    // `allowUserInteraction`; the loaded level stays as it was. A level that does not exist gives
    // an empty list, and the first call of `ExecuteTutorialState` then ends the tutorial, as
    // `index` 0 is not below size 0.
    tutorialStates = tutorialLevels.HasIndex(level) ? tutorialLevels[level].tutorialStates : List<TutorialState>();
    for (TutorialState& step : tutorialStates) step.playerActionIndex = 0;
    current = -1;
    index = 0;
    if (Platform::IsDebugBuild() && tutorialLevels.HasIndex(level) && tutorialLevels[level].startHereIndex != 0) {
        index = tutorialLevels[level].startHereIndex;
    }
    // The window's group is shown in tutorial matches only.
    Object()->SetActive(true);
    tutorialWindow->SetActive(true);
}

// Static and tolerant of a missing component or match, so callers can ask it at any time. It turns
// false as soon as `EndOfTutorial` clears the match's flag, which is how running code notices the
// end.
bool GameTutorial::Running() {
    return Reference && GameState::Reference && GameState::Reference->isTutorialGame;
}

// Points into `tutorialStates`, so the result must not be kept across `SetTutorialIndex`, which
// replaces that list.
TutorialState* GameTutorial::CurrentState() {
    return tutorialStates.HasIndex(current) ? &tutorialStates[current] : nullptr;
}

const TutorialState* GameTutorial::CurrentState() const {
    return tutorialStates.HasIndex(current) ? &tutorialStates[current] : nullptr;
}

// The counter may stand one past the last action: with 2 actions done out of 2 it is 2, and the
// answer is empty.
QString GameTutorial::ExpectedAction() const {
    const TutorialState* step = CurrentState();
    if (!step || !step->playerActions.HasIndex(step->playerActionIndex)) return {};
    return step->playerActions[step->playerActionIndex].action;
}

// The step machine.

void GameTutorial::ExecuteTutorialState() {
    // An interactive step cannot be passed by pressing Next. The press at most confirms the words,
    // and the step gives way only after its last action has cleared `allowUserInteraction`.
    if (const TutorialState* step = CurrentState(); step && step->allowUserInteraction) {
        if (HeadIs(step::TutorialConfirmation)) PlayerConfirmation(true);
        return;
    }
    // Must come before `current` moves: `Reset` hides the hints and settles the side panel of the
    // step that is being left.
    Reset();
    if (index >= tutorialStates.size()) return EndOfTutorial();

    Note(QString("step %1 of %2").arg(index).arg(tutorialStates.size()));
    attackedVillain = nullptr;
    const TutorialState* leaving = CurrentState();
    skipButton->SetActive(!leaving || !leaving->hideSkipTutorialButton);
    // The window is moved only when the new step wants another place, so consecutive steps at one
    // place leave it still.
    const bool sameWindow = leaving && leaving->windowState == tutorialStates[index].windowState;
    current = index;
    const TutorialState& step = tutorialStates[current];

    // The messages run before the window's prompts are made, so whatever they queue stands ahead
    // of the narration. The order of the factory calls below is likewise the order in which the
    // player sees them.
    Dispatch(step.messageIds);
    if (step.showWords) {
        Factory().TutorialFade(true);
        if (!sameWindow) Factory().TutorialMoveWindow();
        Factory().TutorialHilightObjects();
        Factory().TutorialShowWords();
    } else {
        if (!sameWindow) Factory().TutorialMoveWindow();
        Factory().TutorialHilightObjects();
        // A step without words has nothing to confirm, so its first action is carried out here
        // without the player. With two actions, the first runs now and the player is left to do
        // the second; with none or one, the step is already done and no tasks are shown below.
        ForceExecutePlayerAction();
    }
    // The step may have ended the tutorial, or been left, while its messages ran.
    if (!Running() || current != index) return;
    if (step.allowUserInteraction) Factory().TutorialShowPlayerTasks();
    Factory().TutorialFade(false);
    if (step.allowUserInteraction && step.showWords) Factory().TutorialRequirePlayerConfimation();
    // Until here `index` equals `current`, which is what the check above relies on to tell that
    // the step was left.
    ++index;
}

void GameTutorial::ShowHilightObjects(bool shown) {
    const TutorialState* step = CurrentState();
    if (!step) return;
    // Only the tutorial's own hints: a script cannot hide the match's controls.
    for (const QString& name : step->hilightObjects) {
        if (const auto hint = Object()->Descendant(name)) hint->SetActive(shown);
    }
}

void GameTutorial::Reset() {
    ShowHilightObjects(false);
    if (chatStates) chatStates->OpenState("Off");
    if (States_Chat::Reference) States_Chat::Reference->OpenViewerState();
    CloseHilightStates();
    textRevealer->StopRevealing();
    textRevealer->RestartWithText({});
    RemoveMarks();
    nextButton->SetInteractable(false);
    tutorialUI->SetActive(true);
    playerTasks->SetActive(false);
    showTasks = false;
    endTurnButton->SetInteractable(false);
    skipButton->SetActive(true);
    // The fade-in plays only if the window had been faded out completely; otherwise each step
    // would make it blink.
    if (tutorialUI->opacity() == 0) tutorialFader->Play("TutorialFadeIn");
    if (const TutorialState* step = CurrentState(); step && step->resetSidePanelState) {
        if (sidePanelStates) sidePanelStates->OpenState("selectedCard");
        MobileUIManager::DeselectCard();
        if (GameProfileManager::Reference) GameProfileManager::Reference->Close();
    }
    selectableObjects.clear();
}

// The gates.

bool GameTutorial::HeadIs(int number) const {
    return PromptManager::Reference->IsCurrentPrompt(number);
}

// An empty queue passes whatever numbers are given.
bool GameTutorial::QueueIsEmptyOr(std::initializer_list<int> numbers) const {
    const Prompt* head = PromptManager::Reference->GetCurrentPrompt();
    return !head || std::ranges::find(numbers, head->prompt) != numbers.end();
}

// Heads numbered 0 or above leave the player free to act, since answering them may be the action
// itself. Negative ones hold the player back, except for the tutorial's own confirmation.
bool GameTutorial::CanExecuteAction() const {
    const Prompt* head = PromptManager::Reference->GetCurrentPrompt();
    return !head || head->prompt == step::TutorialConfirmation || head->prompt >= 0;
}

// Matches a card against the expected action by place and, where the script gives one, by index.
// An action for the city with index 2 lets through only the card at index 2, while one without an
// index accepts any card there. Place names are compared without regard to case.
bool GameTutorial::PlayerCanInteract(const SelectionManager& card) const {
    const TutorialState* step = CurrentState();
    if (!Running() || !step || !step->allowUserInteraction) return false;
    // Before the first action, nothing but the confirmation may be waiting. Later actions can be
    // answers to a prompt at the head, so they are judged by `CanExecuteAction` instead.
    if (step->playerActionIndex == 0 && !QueueIsEmptyOr({step::TutorialConfirmation})) return false;
    const tutorial::Mark expected = tutorial::ReadMark(ExpectedAction());
    if (expected.unreadable) return false;
    if (expected.name.toUpper() != ToText(card.currentLocation).toUpper()) return false;
    if (expected.index && card.currentIndex != *expected.index) return false;
    // A card that the script itself selected is let through whatever prompt is at the head.
    const bool selected = std::ranges::any_of(selectableObjects, [&](const auto& picked) { return picked == &card; });
    return selected || CanExecuteAction();
}

// Controls are compared with the whole action text, case included, unlike the places of cards.
bool GameTutorial::PlayerCanInteractUI(const QString& control) const {
    const TutorialState* step = CurrentState();
    return Running() && step && step->allowUserInteraction && ExpectedAction() == control && CanExecuteAction();
}

void GameTutorial::ExecutePlayerAction() {
    const TutorialState* step = CurrentState();
    if (!step || !step->allowUserInteraction) return;
    // The fade-out is accepted beside the confirmation because `PlayerConfirmation` asks for one
    // just before it calls this method.
    const std::initializer_list<int> waiting{step::TutorialConfirmation, step::TutorialFadeOut};
    if (step->playerActionIndex == 0 && !QueueIsEmptyOr(waiting)) return;
    ForceExecutePlayerAction();
}

// Carries out the current action without asking the gates, then prepares the next or closes the
// step. It needs a valid `current`, as it indexes the list unchecked.
void GameTutorial::ForceExecutePlayerAction() {
    TutorialState& step = tutorialStates[current];
    const int stepNumber = current;
    bool raisedPrompt = false;
    if (step.playerActions.HasIndex(step.playerActionIndex)) {
        Note("action " + step.playerActions[step.playerActionIndex].action);
        // False, because with true a first action of "execute" would lead back into
        // `ExecutePlayerAction` before this one was counted.
        PlayerConfirmation(false);
        // A copy, so the loop over the messages does not depend on the step list while they run.
        const Names messages = step.playerActions[step.playerActionIndex].messageIds;
        Dispatch(messages);
        // The messages may have ended the tutorial.
        if (!Running() || current != stepNumber) return;
        // A message that cannot be read as JSON counts as no prompt.
        raisedPrompt = std::ranges::any_of(messages, [](const QString& message) {
            return json::TryRead<MessageId>(message).value_or(MessageId()).messageId == "prompt";
        });
        // Counted only after the messages have run, so while they do, `ExpectedAction` still names
        // the action they answer.
        ++step.playerActionIndex;
    }

    if (step.playerActions.HasIndex(step.playerActionIndex)) {
        const tutorial::Mark next = tutorial::ReadMark(step.playerActions[step.playerActionIndex].action);
        if (next.name == kMastermind) {
            // For an attack on the mastermind the window gets out of the way. Its marker was put
            // on when the step selected it, so none is added here.
            FadeOutUIState();
        } else if (!raisedPrompt && next.index) {
            // A question of the server puts the marker on when it shows.
            AddTapUI(*next.index, next.name);
        }
        return;
    }
    Factory().TutorialPlayerActionsAreDone();
    // Shuts both gates and sends the next call of `ExecuteTutorialState` past its confirming
    // branch; left true, the following step would never start.
    step.allowUserInteraction = false;
    endTurnButton->SetInteractable(false);
    playerTasks->SetActive(false);
}

void GameTutorial::PlayerConfirmation(bool executePlayerAction) {
    const TutorialState* step = CurrentState();
    if (!step) return;
    // Guards the first action only. From the second on, `PromptDone` finishes whatever stands at
    // the head, which can be a prompt that the action has answered.
    if (step->playerActionIndex == 0 && !QueueIsEmptyOr({step::TutorialConfirmation})) return;
    PromptManager::Reference->PromptDone();
    Factory().TutorialFadeOutUI();
    const bool confirms = !step->playerActions.empty() && step->playerActions[0].action == kExecute;
    if (executePlayerAction && step->allowUserInteraction && confirms) ExecutePlayerAction();
}

// The window.

void GameTutorial::BlackFade(bool dark) {
    fadeStates->OpenState(dark ? "dark" : "clear");
    // Next is hidden while the veil is down, so the player cannot skip ahead in the dark.
    ShowNext(!dark);
}

void GameTutorial::ShowNext(bool shown) {
    nextButton->SetActive(shown);
    nextButton->SetInteractable(shown);
}

void GameTutorial::SetWindowState() {
    if (const TutorialState* step = CurrentState()) windowPositions->LerpToState(int(step->windowState));
}

void GameTutorial::ShowWords() {
    const TutorialState* step = CurrentState();
    if (!step) return;
    narratorAvatar->SetActive(step->characterTalking == kNarrator);
    textRevealer->ShowText(step->words);
}

void GameTutorial::ShowWordsNow() {
    if (textRevealer->IsRevealing()) textRevealer->ShowNextParagraphWithoutAnimation();
}

// Closes the words of a plain step. Interactive steps are left to `WordsComplete`, and steps that
// show words beside a prompt keep theirs. Because the head is checked, a second call after the
// words have closed does nothing.
void GameTutorial::WordsPerecentageComplete() {
    const TutorialState* step = CurrentState();
    if (!step || step->allowUserInteraction || step->showPromptAndWords) return;
    if (HeadIs(step::TutorialWords)) PromptManager::Reference->PromptDone();
}

void GameTutorial::WordsComplete() {
    const TutorialState* step = CurrentState();
    if (!step || step->showPromptAndWords) return;
    // Words shown at once by a tap never pass through the share that ends a plain step.
    if (!step->allowUserInteraction) return WordsPerecentageComplete();
    // The queue may have moved on during the wait, so `InvokePromptDone` looks at the head again
    // before it finishes anything.
    After(kWordsLingerSeconds, [this] { InvokePromptDone(); });
}

void GameTutorial::InvokePromptDone() {
    if (HeadIs(step::TutorialWords)) PromptManager::Reference->PromptDone();
}

void GameTutorial::ShowPlayerTasks() {
    const TutorialState* step = CurrentState();
    if (!step) return;
    QString text;
    // Two tasks become "- first", a line break and "- second"; the trim below takes off the break
    // after the last.
    for (const QString& task : step->playerTasks) text += "- " + task + "\n";
    playerTasksText->SetText(text.trimmed());
    playerTasks->SetActive(!step->playerTasks.empty());
    // Set even when the list is empty and its panel hidden: it stops `OnFrame` from deciding
    // whether the window shows, until the next `Reset`.
    showTasks = true;
}

void GameTutorial::FadeOutUIState() {
    // The state of the Next button doubles as the sign that the window has not been faded yet, so
    // repeated calls play the clip once.
    if (!nextButton->IsInteractable()) return;
    tutorialFader->Play("TutorialFadeOut");
    nextButton->SetInteractable(false);
}

void GameTutorial::OnFrame() {
    if (!Running()) return;
    // The turn's own controls bring it back whenever they refresh; a script plays one card at a time.
    if (playAllButton && playAllButton->IsActive()) playAllButton->SetActive(false);
    if (showTasks) return;
    const TutorialState* step = CurrentState();
    const Prompt* head = PromptManager::Reference->GetCurrentPrompt();
    // The window stays up for a step that shows words beside a prompt, for an empty queue, and for
    // the prompts listed in `tutorialPrompts`; any other head hides it.
    const bool shown = (step && step->showPromptAndWords) || !head || tutorialPrompts.Contains(head->prompt);
    tutorialUI->SetActive(shown);
}

// Highlights and marks.

void GameTutorial::HilightObjects() {
    const TutorialState* step = CurrentState();
    if (!step) return;
    const bool chatOn = step->chatState == tutorial::chatState::On;
    if (States_Chat::Reference) States_Chat::Reference->OpenChatState(chatOn ? "On" : "Off");
    if (chatStates) chatStates->OpenState(chatOn ? "On" : "Off");
    if (step->sidePanelState != tutorial::sidePanelState::none && sidePanelStates) {
        sidePanelStates->OpenState(StateName(step->sidePanelState));
    }

    // Each hand card that is named glows, but only the first entry gets the tap marker. With
    // "hand_0" and "hand_3", both glow and open their frames, and the finger points at card 0
    // alone.
    for (int i = 0; i < step->hilightStates.size(); ++i) {
        const QString& entry = step->hilightStates[i];
        // It was reported when the script was read.
        const tutorial::Mark mark = tutorial::ReadMark(entry);
        if (mark.unreadable) continue;
        if (mark.index) {
            if (mark.name == "hand") AddGlow(*mark.index);
            if (i == 0) AddTapUI(*mark.index, mark.name);
        }
        OpenHilightState(entry);
    }
    Select(step->selectCard, step->allowUserInteraction);
    ShowHilightObjects(true);
}

// Controls beside the table are tried first. On the table, "city_2" opens its own frame if the
// scene has one, else "city", the part before the underscore.
void GameTutorial::OpenHilightState(const QString& entry) {
    if (controlHilightStates && controlHilightStates->ContainsState(entry)) {
        return controlHilightStates->AddOpenState(entry);
    }
    // A frame for one card of a row is the row's, where the scene has none of its own.
    hilightStates->AddOpenState(hilightStates->ContainsState(entry) ? entry : entry.section('_', 0, 0));
}

// Resolves a script's selection in a fixed order: a card of a row, the scheme, the mastermind, the
// end turn button, and last a card by its catalogue name. Only a city card or the mastermind
// becomes `attackedVillain`, and only in an interactive step.
void GameTutorial::Select(const QString& what, bool interactive) {
    const tutorial::Mark mark = tutorial::ReadMark(what);
    if (what.isEmpty() || mark.unreadable) return;
    const QString& kind = mark.name;
    Gameboard& board = *Gameboard::Reference;
    if (mark.index && (kind == "city" || kind == "hq" || kind == "hand")) {
        const auto card = CardAt(kind, *mark.index);
        SelectCard(card, interactive);
        if (kind == "city" && interactive) attackedVillain = card;
    } else if (kind == "scheme") {
        SelectCard(board.scheme, interactive);
    } else if (kind == kMastermind) {
        if (const auto selection = SelectionOf(board.mastermind)) {
            // Puts the mastermind back to its resting place and state, so the selection below
            // starts afresh whatever an earlier step left.
            board.mastermind->SetPosition(selection->originalPos);
            selection->currentState = cardSelectionStates::NotSelected;
        }
        SelectCard(board.mastermind, interactive);
        if (interactive) {
            attackedVillain = board.mastermind;
            // The index is not used for the mastermind, which is found by name alone.
            AddTapUI(0, kMastermind);
        }
    } else if (kind == "endTurn") {
        endTurnButton->SetInteractable(true);
    } else if (CardDataBase::GetCard(what)) {
        // Shows the card in the side panel only. It does not join `selectableObjects`, so it opens
        // no gate.
        MobileUIManager::SetSelectedCard(what);
        GameState::Reference->revealStates->OpenState("selectedCard");
    }
}

void GameTutorial::SelectCard(const Ref<SceneObject>& card, bool interactive) {
    const auto selection = SelectionOf(card);
    if (!selection) return;
    // This list is what `PlayerCanInteract` consults, so a card selected here can be used even
    // while another prompt holds the rest back.
    selectableObjects.push_back(selection);
    selection->Select(interactive);
    GameState::Reference->revealStates->OpenState("selectedCard");
}

void GameTutorial::AddGlow(int index) {
    const auto card = CardAt("hand", index);
    if (!card) return;
    const auto glow = card->Add<CardUI>();
    glow->Initialize("TutorialGlow", kMarkScale);
    tutorialGlows.push_back(glow);
}

void GameTutorial::AddTapUI(int index, const QString& place) {
    const TutorialState* step = CurrentState();
    // Markers invite a tap, so steps that do not wait for the player get none.
    if (!step || !step->allowUserInteraction) return;
    const QString row = place.toLower();
    // A card of the discard pile is pointed out where the player sees it: in its cell of the pile viewer.
    const bool inPile = row == kDiscard;
    const auto card = row == kMastermind ? Gameboard::Reference->mastermind
                      : inPile           ? DiscardCellCard(index)
                                         : CardAt(place, index);
    if (!card) return;
    const auto tap = card->Add<CardUI>();
    tap->Initialize(inPile ? kPileTap : "TutorialTap", kMarkScale);
    tutorialTaps.push_back(tap);
}

void GameTutorial::SetPromptTapUI() {
    const tutorial::Mark mark = tutorial::ReadMark(ExpectedAction());
    Note("SetPromptTapUI " + ExpectedAction().split('_').join(' '));
    if (mark.index) AddTapUI(*mark.index, mark.name);
}

void GameTutorial::RemoveMarks() {
    const Gameboard& board = *Gameboard::Reference;
    // Marks sit on the cards themselves, so each row is swept, not just the two lists of marks.
    // The lists are emptied last, after the pile viewer's marks have been destroyed through them.
    for (const List<Card>* row : {&board.hand, &board.played, &board.cityList, &board.hqList}) {
        for (const Card& card : *row) RemoveTutorialMarks(card.obj);
    }
    RemoveTutorialMarks(board.mastermind);
    // The pile viewer keeps its cells through a tutorial, and with them a mark of a step that is over.
    for (const auto& tap : tutorialTaps) {
        if (tap) tap->Destroy(kPileTap);
    }
    tutorialGlows.clear();
    tutorialTaps.clear();
}

void GameTutorial::CloseHilightStates() {
    hilightStates->CloseAll();
    if (controlHilightStates) controlHilightStates->CloseAll();
}

// Leaving.

void GameTutorial::SkipTutorial() {
    // The answer may come after the component has gone with its scene, so the callback tests its
    // reference before using it.
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Skip Tutorial?",
        "Do you want to skip the tutorial? \nYou can always replay the tutorial, look for the '?' symbol in the menu.",
        [self = Ref(this)] {
            if (self) self->EndOfTutorial();
        },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void GameTutorial::EndOfTutorial() {
    Note("EndOfTutorial");
    // Cleared before anything else: `Running` is false from here on, which shuts the gates, stops
    // `OnFrame` and makes a step in progress return. The menu follows only if the connection check
    // succeeds; otherwise a reconnect is started and no report is sent from here.
    GameState::Reference->isTutorialGame = false;
    InternetChecker::Reference->CheckConnection(
        [self = Ref(this)] {
            if (self) self->GoToMenu();
        },
        [] { Network::Reference->QuickReconnect(); });
    MessageWindow::Reference->CloseWindow();
}

void GameTutorial::GoToMenu() {
    SendCompleteTutorial();
    nextButton->SetInteractable(false);
    // Debug builds leave the setting alone, so the tutorial can still come up there.
    if (!Platform::IsDebugBuild() && TutorialManager::Reference) TutorialManager::Reference->SetShowTutorial(false);
    MessageWindow::Reference->CloseWindow();
    // Last, because it takes the match scene, and this with it.
    MatchResults::Reference->GoBackToMenu(Strings::menu_Main);
}

// Reports the number held by the manager, or the level played here if there is no manager. It is
// sent as text, so tutorial 2 goes out as "2".
void GameTutorial::SendCompleteTutorial() {
    const int started = TutorialManager::Reference ? TutorialManager::Reference->tutorialNum : level_;
    Network::Reference->Send(json::Write(CompletedTutorialSend{.value = QString::number(started)}));
}
