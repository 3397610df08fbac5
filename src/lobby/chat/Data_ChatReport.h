#pragma once

#include "engine/core/Component.h"

class ChatWindow;
class Dropdown;
class InputField;
class Label;

/// Reports a line of either chat to its server.
class Data_ChatReport : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Data_ChatReport> Reference;

    LINK(Label, offenderUsernameText);
    LINK(Label, offenderMessage);
    LINK(Dropdown, reasonDropdown);
    LINK(InputField, comments);
    SETTING(QString, bannedDate);
    bool globalChat = false;
    Ref<SceneObject> selectedMessageObj;

    void InitialzeReport(bool global, const Ref<SceneObject>& selectedMessage);
    Q_INVOKABLE void ReportPlayer();
    void SuccessfullyReportedUser();
    /// Tells the player that the report has arrived, and returns `window`, if there is one, to chatting.
    void ConfirmTo(const Ref<ChatWindow>& window);
    Q_INVOKABLE void ShowBannedMessage();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void ShowReportModal();
};
