/*
 * Passes the acceptance on to `OptInManager`, then closes the open modals in the same call.
 */
#include "net/account/SendMessagesToServer.h"

#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/OptInManager.h"

void SendMessagesToServer::ConfirmTermsAndConditions() {
    OptInManager::Reference->ConfirmTermsAndConditions();
    Menu::Reference->modalStates->CloseAll();
}
