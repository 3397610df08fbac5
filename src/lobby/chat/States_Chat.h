#pragma once

#include "engine/core/Component.h"

class ChatWindow;
class Label;
class Picture;
class SOData;
class States;

/// The chat panel of a match, which covers the side panel's cards while it is open, and its count of unread lines.
class States_Chat : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<States_Chat> Reference;

    LINK(ChatWindow, chat);
    LINK(ChatWindow, globalChat);
    LINK(Label, newMessageCount);
    LINK(SceneObject, newMessageNotificationImage);
    /// "Off", "On" or "On Global".
    LINK(States, chatStates);
    /// The faces of the buttons that open and close the panel: light for the one that can be used.
    LINK(Picture, chatBGImage);
    LINK(Picture, viewerBGImage);
    /// The global chat's own flag.
    Ref<SOData> newGlobalMessage;

    Q_INVOKABLE void Initialize() { Open("Off"); }
    Q_INVOKABLE void OpenChatState(const QString& state);
    Q_INVOKABLE void OpenViewerState() { OpenChatState("Off"); }
    void SetNewMessagesText(bool reset, bool global);
    void SpawnChatCells();
    static bool IsAnyoneListening();

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override;
    void OnStarted() override { Initialize(); }
    void OnDisabled() override;

private:
    void Open(const QString& state);
    void ShowNewMessageNotification() { SetNewMessagesText(false, true); }
};
