/*
 * Spawns a hidden dropdown for each mastermind of the catalogue and adds it to the match's
 * debugMastermindDropDowns. GameState::Reference has to be set before this starts, or no list is
 * built.
 */
#include "devtools/cheats/TacticDropdowns.h"

#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Dropdown.h"
#include "match/state/GameState.h"

void TacticDropdowns::OnStarted() {
    const Ref<GameState> match = GameState::Reference;
    if (!Platform::IsDebugBuild() || !match) return;
    for (const Character* mastermind : CardDataBase::GetAllMastermindCards()) {
        QStringList options{"Random"};
        for (const CardDB* card : mastermind->cards) {
            // The type alone does not make a card an option: one bearing the mastermind's own name
            // is left out.
            if (card->cardName != mastermind->name && card->cardType == cardType::Mastermind) options << card->cardName;
        }
        const Ref<SceneObject> list = Spawn(&*dropdown, &*parent);
        list->SetName("MastermindList_" + mastermind->name);
        list->FindBelow<Dropdown>()->SetOptions(options);
        list->SetActive(false);
        match->debugMastermindDropDowns.push_back(list);
    }
}
