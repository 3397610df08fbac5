#pragma once

#include "engine/core/Component.h"

/// Turns the text of a server's "error" message into a window, a change of screen or a log-out.
class ServerErrorHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ServerErrorHandler> Reference;

    bool gameCrashed = false;

    /// The text is looked up whatever its case; one that is not known is ignored.
    Q_INVOKABLE void HandleError(const QString& error);

private:
    void OnCreated() override { Reference = this; }
};
