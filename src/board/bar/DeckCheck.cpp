/*
 * Checks the pointer on each frame, and only ever hides the information.
 */
#include "board/bar/DeckCheck.h"

#include "engine/input/Input.h"

void DeckCheck::OnFrame() {
    if (!Input::MouseHeld()) deckInfo->SetActive(false);
}
