#pragma once

#include "engine/core/Component.h"

/// The played row as a strip of cells.
class SelectFromPlayed : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromPlayed> Reference;

    void RemoveCell(int i);

protected:
    void OnCreated() override { Reference = this; }
};
