#pragma once

#include "prompts/selection/SelectionManager.h"

/// Answers the prompt on show with its card as soon as the card is released.
class SelectCardForPrompt : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    cardSelectionStates currentState = cardSelectionStates::NotSelected;
    QVector3D originalPos, originalScale;
    QQuaternion originalRotation;

    /// Enlarges the card.
    Q_INVOKABLE void MouseHeld();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerReleased() override;
};
