#pragma once

#include "engine/core/Component.h"

/// Turns the player's picks into the answer that the prompt on show expects.
class PromptResponse : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PromptResponse> Reference;

    void SelectPromptCard(Ref<SceneObject> card);
    void SetPromptSelection(int i);

protected:
    void OnCreated() override { Reference = this; }
};
