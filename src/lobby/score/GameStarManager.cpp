#include "lobby/score/GameStarManager.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "match/state/GameState.h"

namespace {

constexpr int kStars = 3;
constexpr float kBarWidth = 320;

}  // namespace

float GameStarManager::ShareOfBar(int points) const {
    const int full = currentStarInfo.starVPs.ValueOr(kStars - 1);
    return full > 0 ? std::clamp(float(points) / full, 0.f, 1.f) : 0;
}

void GameStarManager::SetStarPositions(const StarInfo& info) {
    currentStarInfo = info;
    // Only a campaign game reports its points to the bar; elsewhere it would stay empty.
    Object()->SetActive(!GameState::Reference || GameState::Reference->gameStateData.campaign);
    for (int i = 0; i < stars.size(); ++i) {
        // A threshold that could not be read is -1: that star shows nowhere, and the others stay on theirs.
        stars[i]->SetActive(info.starVPs.ValueOr(i, -1) >= 0);
        if (!stars[i]->IsActive()) continue;
        stars[i]->SetAnchoredPosition({ShareOfBar(info.starVPs[i]) * kBarWidth, stars[i]->AnchoredPosition().y()});
        vpText[i]->SetNumber(info.starVPs[i]);
    }
}

int GameStarManager::GetStarState(int points) const {
    int reached = std::min(kStars, currentStarInfo.starVPs.size());
    const auto unreached = [&](int star) {
        const int threshold = currentStarInfo.starVPs[star];
        return threshold < 0 || points < threshold;
    };
    while (reached > 0 && unreached(reached - 1)) --reached;
    return reached;
}

void GameStarManager::UpdateVPBar(int points) {
    starStates->OpenState(GetStarState(points));
    vpBar->SetFill(ShareOfBar(points));
}
