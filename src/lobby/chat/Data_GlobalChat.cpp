/*
 * Keeps the global chat's lines and ban, and draws them in whichever window has registered.
 * Registering asks for the ban status; SetEnterChatData takes the answer with the history, and
 * SetNewMessageData then adds single lines, even while no window is open. newGlobalMessage is the
 * shared unread flag.
 */
#include "lobby/chat/Data_GlobalChat.h"

#include "engine/json/Json.h"
#include "foundation/log/Log.h"
#include "foundation/shared/SOData.h"
#include "foundation/shared/Strings.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/chat/Data_ChatReport.h"
#include "net/connection/Network.h"

namespace {

struct BanStatusData {
    bool chat = true;
    QString status = "banStatus";
};
BOOST_DESCRIBE_STRUCT(BanStatusData, (), (chat, status))

struct MenuChatData {
    bool chat = true;
    QString status = "sendMessage";
    QString message;
};
BOOST_DESCRIBE_STRUCT(MenuChatData, (), (chat, status, message))

}  // namespace

void Data_GlobalChat::InitializeChatWindow(const Ref<ChatWindow>& window) {
    Log::Test({Strings::feature_GlobalChat}, "InitializeChatWindow");
    newGlobalMessage->ChangeData(0);
    // Set before the request, so that the answer finds a window to draw in.
    chatWindow = window;
    CheckBanStatus();
}

void Data_GlobalChat::CheckBanStatus() {
    Network::Reference->Send(json::Write(BanStatusData()));
}

void Data_GlobalChat::SendChatMessage() {
    if (!chatWindow) return;
    // Checked before the field is emptied, so a banned player's typed text stays there.
    if (IsBanned()) return ShowBannedMessage();
    const QString text = TakeTypedText();
    if (!text.isEmpty()) Network::Reference->Send(json::Write(MenuChatData{.message = text}));
}

void Data_GlobalChat::SetEnterChatData(const QString& message) {
    const auto data = json::Read<AllChatData>(message);
    Log::Test({Strings::feature_GlobalChat}, "isBanned: " + QString::number(data.isBanned));
    TakeBan(data);
    if (IsBanned()) return ShowBannedMessage();
    // The history replaces the lines, so opening the window again does not double them. An empty
    // one leaves them as they are.
    if (!data.messages.empty()) chat = Showable(data.messages);
    SpawnCellSwitch();
    newGlobalMessage->ChangeData(0);
}

void Data_GlobalChat::SetNewMessageData(const QString& message) {
    if (IsBanned()) return ShowBannedMessage();
    if (!message.isEmpty()) chat.Append(Showable({json::Read<ChatData>(message)}));
    // A flag and not a count: after three unseen lines it is still 1.
    if (!chatWindow) newGlobalMessage->ChangeData(1);
    SpawnCellSwitch();
}

void Data_GlobalChat::SpawnCellSwitch() {
    if (chatWindow) chatWindow->SpawnChatCells();
}

void Data_GlobalChat::SuccessfullyReportedUser() {
    if (chatWindow) Data_ChatReport::Reference->ConfirmTo(ChatWindow::Reference);
}
