#pragma once

#include "engine/core/Component.h"

/// Accepts the terms for a control that should also close the modals at once, without waiting for the server.
class SendMessagesToServer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SendMessagesToServer> Instance;

    static Ref<SendMessagesToServer> Get() { return Instance ? Instance : FindAny<SendMessagesToServer>(); }
    Q_INVOKABLE void ConfirmTermsAndConditions();

private:
    void OnCreated() override { Instance = this; }
};
