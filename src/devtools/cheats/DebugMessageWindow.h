#pragma once

#include "engine/core/Component.h"

/// Shows the message window in its one-button and two-button layouts when it starts, in a debug build.
class DebugMessageWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, oneButtonTest) = false;
    SETTING(bool, twoButtonTest) = false;

protected:
    void OnStarted() override;
};
