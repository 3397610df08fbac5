#pragma once

#include "engine/core/Component.h"

class Label;

/// Objects that only a debug build shows, and a label for the first card touched.
class DebugObjects : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<DebugObjects> Reference;

    LINKS(SceneObject, debugObjects);
    SETTING(QString, firstCard);
    OPTIONAL_LINK(Label, firstCardText);

    void SetFirstCard(const SceneObject& card);
    Q_INVOKABLE void ClearFirstCard();

protected:
    void OnCreated() override;
};
