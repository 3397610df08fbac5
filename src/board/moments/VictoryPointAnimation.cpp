/*
 * Shows points in flight, then at the player's name, and ends the prompt. The clip drives the
 * hand-over: its event 0 passes the amount and the seat to PlayerNameVictoryPoints.
 */
#include "board/moments/VictoryPointAnimation.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "match/player/Player.h"
#include "prompts/queue/PromptManager.h"

namespace {
constexpr float kShownSeconds = 2;
constexpr QVector3D kOffsetInPanel(40, -40, 0);
}  // namespace

void VictoryPointAnimation::OnCreated() {
    player = Player::Reference;
}

void VictoryPointAnimation::SetVictoryPoints(const QString& points) {
    // Text that is not a number counts as 0 and shows as "+0".
    victoryPoints = points.toInt();
    victoryPointsText->SetText('+' + QString::number(victoryPoints));
}

void VictoryPointAnimation::AnimationEvent(int i) {
    if (i == 0) PlayerNameVictoryPoints::Reference->ShowPoints(victoryPlusBystanderPoints, playerId);
}

void VictoryPointAnimation::VictoryPointToPlayer() {
    PromptManager::Reference->PromptDone("");
}

void PlayerNameVictoryPoints::ShowPoints(int amount, int playerId) {
    // `playerId` indexes the panels by seat, so it must be a valid seat. The offset is set after
    // the new parent because it is measured from that panel.
    vpAnimation->SetParent(avatarPositions[playerId]);
    vpAnimation->SetLocalPosition(kOffsetInPanel);
    vpAnimation->SetActive(true);
    vpAnimation->Find<ClipPlayer>()->Play();
    amountText->SetText('+' + QString::number(amount));
    After(
        kShownSeconds, [this] { HideAnimation(); }, "HideAnimation");
}
