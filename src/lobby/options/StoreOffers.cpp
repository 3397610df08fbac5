/*
 * Sends each kind of offer to the same expansions menu; the character or world passed in is
 * ignored, so the menu opens without a preselection.
 */
#include "lobby/options/StoreOffers.h"

#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"

namespace offers {

void Hero(Character*) {
    Menu::Reference->OpenMenu(Strings::menu_Expansions);
}

void Mastermind(Character*) {
    Menu::Reference->OpenMenu(Strings::menu_Expansions);
}

void World(int) {
    Menu::Reference->OpenMenu(Strings::menu_Expansions);
}

void ThreeDExpansion(Character*) {
    Menu::Reference->OpenMenu(Strings::menu_Expansions);
}

}  // namespace offers
