/*
 * Runs the match chat over the game connection. GetChat opens the panel and asks for the history
 * if there are no lines yet; SetChatData takes what the server sends, first the ban and then the
 * lines, and has States_Chat update the unread count and the cells. userGetChat ties the two
 * together: opening sets it and the next data clears it.
 */
#include "lobby/chat/Data_Chat.h"

#include "engine/json/Json.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/chat/States_Chat.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"

namespace {

struct CheckChatBan {
    bool game = true, checkBanStatus = true;
};
BOOST_DESCRIBE_STRUCT(CheckChatBan, (), (game, checkBanStatus))

/// An empty message asks for the history.
struct ChatSend {
    bool game = true, chat = true;
    QString message;
};
BOOST_DESCRIBE_STRUCT(ChatSend, (), (game, chat, message))

}  // namespace

Ref<ChatWindow> Data_Chat::Window() const {
    return States_Chat::Reference->chat;
}

void Data_Chat::GetChat() {
    Log::Test({Strings::feature_Tutorial}, "GetChat");
    States_Chat& panel = *States_Chat::Reference;
    // The ban held here may be out of date, so the server is asked again. Until it answers, the
    // checks below still go by the old state.
    if (IsBanned()) CheckBanStatus();
    if (GameState::Reference->isTutorialGame) {
        const Ref<GameTutorial> tutorial = GameTutorial::Reference;
        // In the tutorial the panel opens only when the current step allows it, and no history is
        // requested.
        if (!tutorial || !tutorial->PlayerCanInteractUI("chat")) return;
        tutorial->ExecutePlayerAction();
        return panel.OpenChatState("On");
    }

    const bool listening = States_Chat::IsAnyoneListening();
    panel.OpenChatState(listening ? "On" : "On Global");
    if (IsBanned()) return ShowBannedMessage();
    // The default ChatSend has an empty message. It is sent only while there are no lines, because
    // SetChatData appends, and a second history would show every line twice.
    if (listening && chat.empty()) Network::Reference->SendToGameServer(json::Write(ChatSend()));
    userGetChat = true;
}

void Data_Chat::CheckBanStatus() {
    Network::Reference->SendToGameServer(json::Write(CheckChatBan()));
}

void Data_Chat::SendChatMessage() {
    if (!States_Chat::IsAnyoneListening()) {
        MessageWindow::Reference->DisplayMessage(
            "No one is listening:",
            "There are no players or spectators in the game to chat with. Only Global chat is available.");
    }
    const QString text = TakeTypedText();
    if (!text.isEmpty()) Network::Reference->SendToGameServer(json::Write(ChatSend{.message = text}));
}

void Data_Chat::SetChatData(const QString& message) {
    const auto data = json::Read<AllChatData>(message);
    // Read and cleared in one step, before any return, so that one opening counts for one answer
    // only.
    const bool justOpened = std::exchange(userGetChat, false);
    TakeBan(data);
    if (IsBanned()) {
        // A ban that begins in an open window must show too, or the player's lines would vanish without a word.
        if (justOpened || Window()->IsRunning()) ShowBannedMessage();
        return;
    }
    const List<ChatData> lines = Showable(data.chat);
    chat.Append(lines);
    // Must come before SetNewMessagesText, which shows the count or resets it. With 2 unread and 3
    // new lines it shows 5 if the panel is "Off", and goes to 0 otherwise.
    newMessageCount += lines.size();
    States_Chat::Reference->SetNewMessagesText(false, false);
    States_Chat::Reference->SpawnChatCells();
}
