#include "lobby/chat/ChatFeed.h"

#include "engine/widgets/InputField.h"
#include "lobby/chat/ChatWindow.h"

void ChatFeed::TakeBan(const AllChatData& data) {
    banned = data.isBanned;
    if (IsBanned()) {
        bannedForever = data.bannedForever;
        banTimer = data.banTimer;
        banHeardAt_ = Clock::Time();
    } else if (Window()) {
        Window()->banObj->SetActive(false);
    }
}

List<ChatData> ChatFeed::Showable(List<ChatData> lines) {
    lines.RemoveIf([](const ChatData& line) { return line.message.isEmpty(); });
    return lines;
}

void ChatFeed::ShowBannedMessage() {
    if (!Window()) return;
    // Showing the ban again must not restart it, and it takes a last second for the countdown to ask the server.
    const double secondsLeft = std::max(1.0, std::ceil(banTimer - (Clock::Time() - banHeardAt_)));
    Window()->ShowBan(bannedForever ? kPermanentBanText : "Your ban ends in:\n", secondsLeft, bannedForever);
}

QString ChatFeed::TakeTypedText() {
    const QString text = Window()->textInput->Text();
    Window()->textInput->SetText({});
    return text;
}
