#pragma once

#include "engine/core/Component.h"

/// A number that several components share and watch. Declare it once and link it, or hold it as a member.
class SOData : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, myData) = 0;
    EVENT(IntEvent, onDataChanged);

    Q_INVOKABLE void ChangeData(int value) {
        if (std::exchange(myData, value) != value) onDataChanged.Invoke(value);
    }
};
