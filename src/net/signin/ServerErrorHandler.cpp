/*
 * Reacts to the text of a server error by looking it up in one table, which maps each known text
 * to a small function. HandleError is the way in: it upper-cases the text for the lookup only,
 * then passes the text as it came to the function it found. The functions show a message window,
 * and some also change the menu or log out. A new error needs only a new table row, unless it
 * calls for a new kind of reaction.
 */
#include "net/signin/ServerErrorHandler.h"

#include "campaign/energy/EnergyManager.h"
#include "engine/widgets/InputField.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/ButtonManager_Modals.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"
#include "net/signin/UpdateUI_Login.h"

namespace {

void ShowError(const QString& error) {
    MessageWindow::Reference->DisplayMessage("Error:", error);
}

void ShowBurnError(const QString& error) {
    MessageWindow::Reference->DisplayMessage("Burn Excess Error:", error);
}

void ShowPurchaseError(const QString& error) {
    MessageWindow::Reference->DisplayMessage("Purchase Error:", error);
}

void OnInsufficientEnergy(const QString&) {
    ShowError("You don't have enough energy");
}

void OnJoinRefused(const QString& error) {
    ShowError(error);
    Menu::Reference->OpenMenu(Strings::menu_Main);
}

void OnTurnedAway(const QString& error) {
    ShowError(error);
    Menu::Reference->OpenMenu(Strings::menu_Login);
    Network::Reference->ErrorLogOut();
}

// The reaction depends on where the player is. With the add-email field live, the error goes
// there; on the settings menu the modals close and a window follows, even if that field was live.
// Elsewhere, without the field, it counts as a refused registration.
void OnEmailTaken(const QString& error) {
    LogLine("error: email is already linked");
    const Ref<Menu> menu = Menu::Reference;
    const bool addingEmail = ButtonManager_Modals::Reference->addEmailInputField->IsLive();
    if (addingEmail) UpdateUI::Reference->ShowAddEmailError(error);
    if (menu->GetCurrentMenuState() == Strings::menu_Settings) {
        menu->CloseModals();
        MessageWindow::Reference->DisplayMessage("That email is not available.", error.toUpper());
    } else if (!addingEmail) {
        UpdateUI_Login::Reference->RefuseRegistration("Error:", error);
    }
}

// Keys must be in upper case and match the whole text, full stops included.
const QHash<QString, void (*)(const QString&)> kReactions = {
    {"YOU ALREADY HAVE A PENDING FRIEND REQUEST", ShowError},
    {"YOU ARE ALREADY FRIENDS WITH THIS PLAYER", ShowError},
    {"UNABLE TO SEND FRIEND REQUEST - THEIR FRIENDS LIST IS FULL", ShowError},
    {"UNABLE TO ACCEPT FRIEND REQUEST", ShowError},
    {"UNABLE TO DECLINE FRIEND REQUEST", ShowError},
    {"UNABLE TO REMOVE FRIEND", ShowError},
    {"PLAYER NOT FOUND", ShowError},
    {"YOU HAVE ENOUGH ENERGY FOR THE GAUNTLET", ShowError},
    {"INSUFFICIENT ENERGY", OnInsufficientEnergy},
    {"YOU HAVE FULL ENERGY", [](const QString&) { EnergyManager::Reference->ShowFullRefill(); }},
    {"YOU HAVE THE MAXIMUM AMOUNT OF ENERGY SLOTS",
     [](const QString&) { EnergyManager::Reference->SHowFullUpgrade(); }},
    {"YOU HAVE NOTHING TO BURN", ShowBurnError},
    {"BURN EXCESS IS TEMPORARILY UNAVAILABLE. PLEASE TRY AGAIN LATER", ShowBurnError},
    {"YOU ALREADY OWN THIS EXPANSION", ShowPurchaseError},
    {"UNABLE TO JOIN PRIVATE MATCH", OnJoinRefused},
    {"TESSARAN SERVER IS CURRENTLY UNDER MAINTENANCE.", OnTurnedAway},
    {"COULD NOT CONNECT", OnTurnedAway},
    {"THAT E-MAIL IS ALREADY LINKED TO ANOTHER ACCOUNT.", OnEmailTaken},
};

}  // namespace

void ServerErrorHandler::HandleError(const QString& error) {
    // For an unknown text, value() gives a null pointer, which must not be called.
    if (const auto react = kReactions.value(error.toUpper())) react(error);
}
