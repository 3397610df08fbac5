#pragma once

#include "engine/core/Component.h"

/// Gives the master server this device's push token: with the first profile, and again whenever it is renewed.
class AndroidPushNotifications : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<AndroidPushNotifications> Reference;

    /// Posts the token, even an empty one, unless that has been done.
    void Register();
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const QString& sender);

private:
    static inline QString pushToken;

    void OnCreated() override;
    void PostPush();

    bool tokenSent = false;
};
