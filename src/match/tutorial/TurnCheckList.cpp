/*
 * Leads a player through the goals of a turn in a fixed order, by opening states on a column of
 * lines and their mini twins. OnFrame polls the hand and the board, and goes on to a line only
 * when the one before it is finished. Reset counts the turn that ended before it clears the lines.
 * The second completed turn is stored under kCompletedKey, which OnCreated reads to turn the list
 * off; GameTutorialManager turns it off through the shared Reference.
 */
#include "match/tutorial/TurnCheckList.h"

#include "board/glows/CanAttackRecruit.h"
#include "board/panel/MobileUIManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

namespace {

const QString kUnfinished = "unfinished", kCurrent = "current", kFinished = "finished", kEndTurnCurrent = "Current";

}  // namespace

void TurnCheckList::OnCreated() {
    Reference = this;
    if (Preferences::GetInt(kCompletedKey) == 1) showTutorial = false;
}

// Asked every frame: a line that shows the state already is left alone, since switching it again would redraw the
// board.
void TurnCheckList::Open(const Ref<States>& line, const Ref<States>& mini, const QString& state) {
    for (const auto& states : {line, mini}) {
        // The name alone is not enough: a state recorded as current but switched off, or on an
        // inactive object, is opened again.
        const bool shown =
            states && states->currentState == state && states->IsStateOn(state) && states->Object()->IsActive();
        if (states && !shown) states->OpenState(state);
    }
}

void TurnCheckList::OnFrame() {
    const bool tutorialMatch = GameState::Reference && GameState::Reference->isTutorialGame;
    if (panel)
        panel->SetActive(showTutorial && !tutorialMatch && GameState::Reference && GameState::Reference->gameStart);
    // Stands after the panel's update, so that the panel still hides once showTutorial is false.
    // While a prompt is active the lines keep their states.
    if (!showTutorial || !PromptManager::Reference || PromptManager::Reference->isPromptActive()) return;
    if (!Player::Reference || !CanAttackRecruit::Reference) return;
    Open(playCards, playCardsMini, Player::Reference->isHandEmpty() ? kFinished : kCurrent);
    // With cards in hand the frame ends here, and the later lines keep what they showed. An empty
    // hand lets the next line ask about recruiting, and so on down to endTurn.
    if (playCards->currentState != kFinished) return;
    Open(recruitHeroes, recruitHeroesMini, CanAttackRecruit::Reference->CanRecruit() ? kCurrent : kFinished);
    if (recruitHeroes->currentState != kFinished) return;
    Open(attackVillains, attackVillainsMini, CanAttackRecruit::Reference->CanAttack() ? kCurrent : kFinished);
    if (attackVillains->currentState != kFinished) return;
    Open(endTurn, endTurnMini, kEndTurnCurrent);
}

void TurnCheckList::Reset() {
    // Must be read before the loop below puts endTurn back to unfinished.
    const bool ended = endTurn->currentState.compare(kEndTurnCurrent, Qt::CaseInsensitive) == 0;
    // The count rises only for a turn that reached endTurn: the first makes it 1 and stores
    // nothing, the second makes it 2 and stores the key.
    if (ended && ++completedCount > 1) Preferences::SetInt(kCompletedKey, 1);
    // The first pair spells out the type, which the bare braces after it rely on.
    for (const auto& [line, mini] : {std::pair{playCards, playCardsMini},
                                     {recruitHeroes, recruitHeroesMini},
                                     {attackVillains, attackVillainsMini},
                                     {endTurn, endTurnMini}}) {
        Open(line, mini, kUnfinished);
    }
}

void GameTutorialManager::Toggle(bool pref) {
    if (!pref) return;
    for (const char* state : {"gameCheckList", "gameCheckListHidden", "turnCheckList", "turnCheckListHidden"}) {
        sideBarStates->CloseOneState(state);
    }
    MobileUIManager::DeselectCard();
    if (TurnCheckList::Reference) TurnCheckList::Reference->showTutorial = false;
    if (gameBoardTutorial) gameBoardTutorial->SetActive(false);
}
