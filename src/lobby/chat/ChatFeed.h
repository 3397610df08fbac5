#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Component.h"

class ChatWindow;

struct ChatData {
    bool operator==(const ChatData&) const = default;

    int player = 0;
    QString userName, message;
};
BOOST_DESCRIBE_STRUCT(ChatData, (), (player, userName, message))

/// Every chat message but a single global line.
struct AllChatData {
    /// New lines of the match chat.
    List<ChatData> chat;
    /// The global chat's history.
    List<ChatData> messages;
    int isBanned = 0;
    bool bannedForever = false;
    /// Seconds until the ban ends.
    double banTimer = 0;
    bool isSpectator = false, quit = false;
};
BOOST_DESCRIBE_STRUCT(AllChatData, (), (chat, messages, isBanned, bannedForever, banTimer, isSpectator, quit))

/// What the global chat and a match's chat share: the lines that the server has sent, and the player's ban.
class ChatFeed : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static inline const QString kPermanentBanText = "You are permanently banned from chat";

    List<ChatData> chat;
    SETTING(int, banned) = 0;
    bool bannedForever = false;
    double banTimer = 0;

    bool IsBanned() const { return banned == 1; }
    Q_INVOKABLE void ShowBannedMessage();
    Q_INVOKABLE virtual void CheckBanStatus() = 0;
    /// Sends what is typed in the window. The line shows when the server sends it back.
    Q_INVOKABLE virtual void SendChatMessage() = 0;

protected:
    /// Where the lines show; empty when there is no window.
    virtual Ref<ChatWindow> Window() const = 0;
    void TakeBan(const AllChatData& data);
    /// The lines with something to show: one whose text is empty, or could not be read, is left out.
    static List<ChatData> Showable(List<ChatData> lines);
    /// Empties the window's field.
    QString TakeTypedText();

private:
    double banHeardAt_ = 0;
};
