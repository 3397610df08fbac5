/*
 * Asks before an action unless the stored preference is non-zero, in which case _ShowWindow fires
 * onConfirm at once. Otherwise the action waits for ConfirmCallBack, which saves the tick.
 */
#include "foundation/message/DontShowAgain.h"

#include "engine/storage/Preferences.h"
#include "engine/widgets/Toggle.h"
#include "foundation/message/MessageWindow.h"

void DontShowAgain::OnEnabled() {
    playerPrefValue = Preferences::GetInt(playerPref);
}

void DontShowAgain::_ShowWindow() {
    if (Preferences::GetInt(playerPref) != 0) return onConfirm.Invoke();
    MessageWindow::Reference->DisplayMessageDontShowAgain(title, message,
                                                          [self = Ref(this)] { self->ConfirmCallBack(); });
    onShowWindow.Invoke();
}

void DontShowAgain::ConfirmCallBack() {
    const auto window = MessageWindow::Reference;
    playerPrefValue = window->dontShowToggle->IsOn();
    Preferences::SetInt(playerPref, playerPrefValue);
    // The toggle belongs to the shared window, so it is read before being reset. Closing comes
    // before onConfirm, whose listeners may open another message.
    window->CloseWindow();
    window->dontShowToggle->SetOn(false);
    onConfirm.Invoke();
}
