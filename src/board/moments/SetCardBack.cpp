/*
 * Looks up the sleeve by the player's id at each enabling until one is found, then keeps it and
 * skips later lookups.
 */
#include "board/moments/SetCardBack.h"

#include "catalogue/faces/GameResourceManager.h"
#include "engine/picture/Picture.h"
#include "match/player/Player.h"

void SetCardBack::OnEnabled() {
    if (!player) player = Player::Reference;
    if (texture || !player || !GameResourceManager::Reference) return;
    texture = GameResourceManager::Reference->cardBackList.ValueOr(player->id);
    if (texture) Picture::Of(Object())->SetSprite(texture);
}
