#pragma once

#include "engine/core/Component.h"

/// The share button of the traffic log: after a question, every received message is copied as one text.
class ShareDebug : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void _bShare();
    Q_INVOKABLE void ConfirmShare();
    Q_INVOKABLE void DenyShare();
};
