#pragma once

#include "engine/core/Component.h"

/// The hand as a strip of cells.
class SelectFromHand : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromHand> Reference;

    void RemoveCell(int i, bool setActive);
    void RemoveCardFromCell(int i);

protected:
    void OnCreated() override { Reference = this; }
};
