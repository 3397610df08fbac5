/*
 * Opens login tabs by state name; a refused registration shows its reason first, then the login
 * menu, and last the register tab on that menu.
 */
#include "net/signin/UpdateUI_Login.h"

#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

void UpdateUI_Login::ChangeState(const QString& state) {
    loginStates->OpenState(state);
}

void UpdateUI_Login::RefuseRegistration(const QString& title, const QString& reason) {
    MessageWindow::Reference->DisplayMessage(title, reason);
    Menu::Reference->OpenMenu(Strings::menu_Login);
    ChangeState("register");
}
