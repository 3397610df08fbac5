#pragma once

#include "engine/core/Component.h"

class States;

/// Operations for scenes to bind to the buttons of the profile bar and of a few screens.
class MenuButtonManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ProfileBarSettingsButton();
    Q_INVOKABLE void ProfileBarTutorialButton();
    Q_INVOKABLE void ProfileBarProfileButton();
    Q_INVOKABLE void ProfileBarEnergyBar();
    /// Without the dimmer.
    Q_INVOKABLE void NewsBarOpenNews();
};

/// Opens a state in whichever of several machines has it.
class Menus : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Menus> M;

    LINKS(States, menuList);

    Q_INVOKABLE void OpenMenu(const QString& state);

protected:
    void OnCreated() override {
        if (!M) M = this;
    }
};
