#pragma once

#include "lobby/chat/ChatFeed.h"

class Button;
class InputField;
class Label;
class QQmlComponent;
class ScrollView;
class States;
class TimeStampCountdownSimple;

/// Shows one of the two chats, takes the player's typing, and lets a line be picked for a report.
class ChatWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The match chat's window, once it has been open.
    static inline Ref<ChatWindow> Reference;

    SETTING(bool, globalChat) = false;
    /// For others' lines and the player's own. Each has the labels "nameText" and "messageText"; one that is a button
    /// also has the states "Selected" and "notSelected".
    LINK(QQmlComponent, chatCell);
    LINK(QQmlComponent, chatCellMe);
    LINK(SceneObject, chatParent);
    LINK(ScrollView, scrollView);
    LINK(InputField, textInput);
    /// "Chat" or "Report".
    LINK(States, buttonStates);
    LINK(SceneObject, outlineImage);
    LINK(SceneObject, globalImageObj);
    LINK(Button, chatSendButton);
    LINK(Button, reportButton);
    LINK(TimeStampCountdownSimple, banTimer);
    /// Holds the label "MessageText".
    LINK(SceneObject, banObj);

    List<Ref<SceneObject>> chatCells;
    Ref<SceneObject> selectedMessage;

    static Ref<Label> NameOf(const SceneObject& cell);
    static Ref<Label> MessageOf(const SceneObject& cell);

    /// Brings the cells up to date with the chat. Lines that are shown already keep their cells, and their selection.
    void SpawnChatCells();
    /// Scrolls to the newest line.
    void RefreshWindow();
    /// Selecting the selected line clears the selection.
    void SelectMessage(Ref<SceneObject> cell);
    Q_INVOKABLE void GoToChatState();
    void ShowBan(const QString& text, double seconds, bool permanent);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    ChatFeed& Feed() const;
    void AddCell(const ChatData& line);
    void MarkSpectators();
    void Send();
    void OpenReport();
    void CloseChat();

    /// The line of each cell.
    List<ChatData> shown_;
};
