#pragma once

#include "engine/core/Component.h"

class States;

/// Switches the login screen between its tabs, "signin" and "register".
class UpdateUI_Login : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Login> Reference;

    LINK(States, loginStates);

    Q_INVOKABLE void ChangeState(const QString& state);
    /// Says why, and takes the player back to the register tab.
    void RefuseRegistration(const QString& title, const QString& reason);

private:
    void OnCreated() override { Reference = this; }
};
