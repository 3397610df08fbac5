/*
 * Puts both faces on the opening's cards before its clip starts, then leaves the placing of the
 * match's own cards to GameState.
 */
#include "board/moments/GameStartAnimation.h"

#include "catalogue/faces/CardTexture.h"
#include "engine/clips/ClipPlayer.h"
#include "match/state/GameState.h"

void GameStartAnimation::Play(const QString& mm, const QString& s) {
    mastermind->Initialize(mm);
    scheme->Initialize(s);
    Find<ClipPlayer>()->Play();
}

void GameStartAnimation::SpawnMastermind() {
    GameState::Reference->SpawnMastermind();
}

void GameStartAnimation::SpawnScheme() {
    GameState::Reference->SpawnScheme();
}
