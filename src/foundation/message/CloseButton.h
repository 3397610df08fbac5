#pragma once

#include "engine/core/Component.h"

/// Decides what the close button of each modal means.
class CloseButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CloseButton> Reference;

    /// Runs when the slides are closed.
    std::function<void()> onClosed;

    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnCreated() override { Reference = this; }
};
