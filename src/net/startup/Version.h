#pragma once

#include "engine/core/Component.h"

/// Asks, before anybody signs in, whether the server is up, whether this client may play, and which master to use.
class Version : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Version> Reference;

    SETTING(int, version) = 1;
    /// A phone checks its connections when it comes back from the background.
    SETTING(bool, reconnectOnFocus) = true;
    /// Read by the prompt display of a match.
    SETTING(bool, removeOpenStateSetVariables) = false;

    void CheckVersion();
    /// Acts on a reply that gives the server's status.
    void VersionCallBack(const QString& reply);
    Q_INVOKABLE void GoToAppStore();

private:
    void OnCreated() override { Reference = this; }
    void OnReply(const QString& reply);
};
