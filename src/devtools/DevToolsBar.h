#pragma once

#include "engine/core/Component.h"

/// The handle of the developer tools' bar: it shows and hides the row of tool buttons.
class DevToolsBar : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, tools);

    Q_INVOKABLE void Toggle() { tools->SetActive(!tools->IsActive()); }

protected:
    void OnCreated() override { tools->SetActive(false); }
};
