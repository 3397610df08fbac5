#pragma once

#include "engine/core/Component.h"

/// Turns the player's picks into the answer that the prompt on show expects. A pick is any object: a card, a button,
/// a city marker or an ordering panel. One that the prompt does not accept changes nothing.
class PromptResponse : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PromptResponse> Reference;

    void SelectPromptCard(Ref<SceneObject> selectedCard);
    /// Ticks or unticks one of the prompt's cards, where the prompt asks for any number of them.
    void SetPromptSelection(int i);

protected:
    void OnCreated() override { Reference = this; }
};
