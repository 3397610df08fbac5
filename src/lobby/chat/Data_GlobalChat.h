#pragma once

#include "lobby/chat/ChatFeed.h"

class SOData;

/// The chat of all signed-in players, over the master connection. It outlasts matches.
class Data_GlobalChat : public ChatFeed {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Data_GlobalChat> Reference;

    /// 1 once a line has arrived with no global window open.
    LINK(SOData, newGlobalMessage);
    /// The main menu's or the match's, while one is open.
    Ref<ChatWindow> chatWindow;

    void InitializeChatWindow(const Ref<ChatWindow>& window);
    /// The answer brings the history too.
    void CheckBanStatus() override;
    void SendChatMessage() override;
    void SetEnterChatData(const QString& message);
    void SetNewMessageData(const QString& message);
    void SpawnCellSwitch();
    Q_INVOKABLE void SuccessfullyReportedUser();

protected:
    void OnCreated() override { Reference = this; }
    Ref<ChatWindow> Window() const override { return chatWindow; }
};
