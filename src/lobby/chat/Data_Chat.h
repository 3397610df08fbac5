#pragma once

#include "lobby/chat/ChatFeed.h"

/// The chat of one match's players and spectators, over the game connection.
class Data_Chat : public ChatFeed {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Data_Chat> Reference;

    SETTING(int, newMessageCount) = 0;
    /// The player has opened the chat and no answer has come since.
    bool userGetChat = false;

    /// Opens the match chat, or the global one for a player who is alone.
    Q_INVOKABLE void GetChat();
    void CheckBanStatus() override;
    void SendChatMessage() override;
    void SetChatData(const QString& message);

protected:
    void OnCreated() override { Reference = this; }
    Ref<ChatWindow> Window() const override;
};
