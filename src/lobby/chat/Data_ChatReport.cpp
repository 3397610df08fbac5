/*
 * Fills the report form from a selected chat line, sends it, and confirms it once the server has
 * accepted it. InitialzeReport comes first, as it sets globalChat, which later picks both the
 * connection for the request and the window that goes back to chatting.
 */
#include "lobby/chat/Data_ChatReport.h"

#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/ButtonManager_Modals.h"
#include "foundation/shell/Menu.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "net/connection/Network.h"

namespace {

/// `game` is set on both connections.
struct ReportPlayerSend {
    bool game = true, reportPlayer = true;
    QString offenderUserName, reason, comments;
};
BOOST_DESCRIBE_STRUCT(ReportPlayerSend, (), (game, reportPlayer, offenderUserName, reason, comments))

}  // namespace

void Data_ChatReport::OnStarted() {
    ButtonManager_Modals::Reference->submitReportPlayer->onClick.AddListener(this, &Data_ChatReport::ReportPlayer);
}

void Data_ChatReport::InitialzeReport(bool global, const Ref<SceneObject>& selectedMessage) {
    globalChat = global;
    selectedMessageObj = selectedMessage;
    ShowReportModal();
}

void Data_ChatReport::ShowReportModal() {
    // Name and message are copied into the form, so the report stays whole even if new chat lines
    // destroy the cell meanwhile. The cell must exist at this moment.
    offenderUsernameText->SetText(ChatWindow::NameOf(*selectedMessageObj)->Text());
    offenderMessage->SetText(ChatWindow::MessageOf(*selectedMessageObj)->Text());
    // Clears what an earlier report left behind: the first reason is chosen again.
    reasonDropdown->SetValue(0);
    comments->SetText({});
}

void Data_ChatReport::ReportPlayer() {
    // The request is read from the form, not from the cell. The reported message itself is not
    // part of it, only the name, the reason and the comments.
    const QString request = json::Write(ReportPlayerSend{.offenderUserName = offenderUsernameText->Text(),
                                                         .reason = reasonDropdown->Text(),
                                                         .comments = comments->Text()});
    if (globalChat) return Network::Reference->Send(request);
    Network::Reference->SendToGameServer(request);
}

void Data_ChatReport::SuccessfullyReportedUser() {
    // Either window may be empty here; the player still gets the message and the modals still
    // close.
    ConfirmTo(globalChat ? Data_GlobalChat::Reference->chatWindow : ChatWindow::Reference);
}

void Data_ChatReport::ConfirmTo(const Ref<ChatWindow>& window) {
    MessageWindow::Reference->DisplayMessage("Success:", "You successfully reported " + offenderUsernameText->Text());
    Menu::Reference->CloseModals();
    if (window) window->GoToChatState();
}

void Data_ChatReport::ShowBannedMessage() {
    // "Forever" counts in any mix of capitals. Any other text is shown as it stands: "Friday"
    // gives "You are banned from chat until Friday".
    const bool permanent = bannedDate.toLower() == "forever";
    MessageWindow::Reference->DisplayMessage(
        "Chat Banned:", permanent ? ChatFeed::kPermanentBanText : "You are banned from chat until " + bannedDate);
}
