/*
 * Turns a seat number into that seat's page in the side panel. The same seat indexes the avatars,
 * frames and names, so those lists must agree on their numbering. _InitializePlayer opens the
 * page, fills it and records the seat, while Close puts the panel back on the selected card.
 */
#include "lobby/emotes/GameProfileManager.h"

#include "board/piles/ViewPiles.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "lobby/chat/States_Chat.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"

namespace {

/// Whoever has this frame equipped wears the one of their level and prestige.
constexpr int kPrestigeFrame = 90000;

}  // namespace

void GameProfileManager::_InitializePlayer(int seat) {
    const GameState& match = *GameState::Reference;
    if (match.isTutorialGame) {
        const Ref<GameTutorial> tutorial = GameTutorial::Reference;
        // In a tutorial, a step that does not permit "avatar" ends the call here, with the panel
        // and currentPlayerId left as they were.
        if (!tutorial || !tutorial->PlayerCanInteractUI("avatar")) return;
        tutorial->ExecutePlayerAction();
    }
    // An open chat would cover the page.
    States_Chat::Reference->OpenViewerState();
    revealedStates->OpenState("profile");
    // The id test alone would offer the emotes to a spectator whose id equals the seat.
    if (seat == Player::Reference->id && !match.gameStateData.isSpectator) {
        profileStates->AddOpenState("emotes");
    } else {
        profileStates->CloseAll();
    }
    avatar->SetSprite(GameResourceManager::Reference->avatarList.ValueOr(seat));
    SetAvatarFrame(seat);
    username->SetText(match.names.ValueOr(seat));
    ViewPiles::Reference->GetPileData(seat);
    currentPlayerId = seat;
    SoundController::Play(Strings::sound_ButtonClick, Mixers::ui());
}

void GameProfileManager::SetAvatarFrame(int seat) {
    if (GameState::Reference->isTutorialGame) return;
    const GameResourceManager& looks = *GameResourceManager::Reference;
    // One layer gets a sprite and the other an empty one, so the frame of the seat shown before
    // cannot linger. Frame 90000 fills the prestige layer and blanks the plain one; another number
    // does the reverse.
    const bool wearsPrestige = GameState::Reference->avatarFrameIDs.ValueOr(seat) == kPrestigeFrame;
    prestigeFrame->SetSprite(wearsPrestige ? looks.prestigeFrameList.ValueOr(seat) : Sprite());
    avatarFrame->SetSprite(wearsPrestige ? Sprite() : looks.avatarFrameList.ValueOr(seat));
}

void GameProfileManager::Close() {
    revealedStates->OpenState("selectedCard");
}
