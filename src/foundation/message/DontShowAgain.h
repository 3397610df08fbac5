#pragma once

#include "engine/core/Component.h"

/// Puts a notice before an action, until the player ticks it away.
class DontShowAgain : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, title);
    SETTING(QString, message);
    SETTING(QString, playerPref);
    int playerPrefValue = 0;
    EVENT(VoidEvent, onConfirm);
    EVENT(VoidEvent, onShowWindow);

    Q_INVOKABLE void _ShowWindow();
    void ConfirmCallBack();

protected:
    void OnEnabled() override;
};
