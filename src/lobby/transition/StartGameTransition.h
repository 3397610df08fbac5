#pragma once

#include "engine/core/Component.h"

/// The picture that covers the change between the menus and a match.
class StartGameTransition : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<StartGameTransition> Reference;

    void HideTransition();
    void HideLoadingTransition();

protected:
    void OnCreated() override { Reference = this; }
};
