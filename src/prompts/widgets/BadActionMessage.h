#pragma once

#include "engine/core/Component.h"

class States;

/// Says why the server refused an action or an answer, and gives the prompt its answer back.
class BadActionMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float kSeconds = 3;
    static inline Ref<BadActionMessage> Reference;

    /// A state for each place where a message can show; its one variable is the message.
    LINK_AS(States, states, machine);

    void ShowMessage(const QString& location, const QString& message, float timer);
    /// For "canKO".
    void Message(const QString& message);

protected:
    void OnCreated() override { Reference = this; }
};
