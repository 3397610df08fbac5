/*
 * Spreads out the villagers under a villain, then sends them back, off the board or into a score
 * marker. The caller keeps the list of movers between the calls: Fan fills it, and the others work
 * from it.
 */
#include "prompts/selection/HeldVillagers.h"

#include "board/model/Gameboard.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Label.h"
#include "foundation/motion/MoveToPosition.h"
#include "match/player/Player.h"

namespace villagers {

// Appends to the list, and needs `space` to be a valid index. Villagers without an object are
// passed over.
void Fan(Movers& fanned, int space) {
    for (const Card& villager : Gameboard::Reference->cityBystanderList[space].bystanders) {
        if (villager.obj) fanned.push_back(villager.obj->Find<MoveToPosition>());
    }
    if (!fanned.empty()) Player::Reference->FanBystanders(fanned);
}

void TakeBack(Movers& fanned, int space) {
    auto& spaces = Gameboard::Reference->cityBystanderList;
    for (int i = 0; i < fanned.size(); ++i) {
        if (!fanned[i]) continue;
        fanned[i]->GoToLastPosition();
        // The space may have gone in the meantime; the card is sent back all the same, and only
        // the link to it is left out.
        if (spaces.HasIndex(space) && spaces[space].bystanders.HasIndex(i)) {
            spaces[space].bystanders[i].obj = fanned[i]->Object();
        }
    }
    fanned.clear();
}

void Escape(const Movers& fanned) {
    constexpr QVector3D kOffTheBoard{-10, 0, 0};
    for (const auto& mover : fanned) {
        // Shifts the resting place by 10 units along x.
        if (mover) mover->SetOriginalPos(mover->OriginalPos() + kOffTheBoard);
    }
}

void Score(Movers& fanned, bool showCount) {
    if (fanned.empty()) return;
    QVector3D middle = fanned.front()->OriginalPos();
    // The marker stands midway between the first and last card: x of 2 and 6 gives 4. Height and
    // depth are those of the first.
    middle.setX((middle.x() + fanned.back()->OriginalPos().x()) / 2);
    const auto marker = Spawn("Prefabs/VictoryPointBystander");
    marker->SetPosition(middle);
    if (showCount) marker->FindBelow<Label>()->SetText(QString("+%1").arg(fanned.size()));
    for (auto& mover : fanned) std::exchange(mover, {})->Object()->Destroy();
}

}  // namespace villagers
