#pragma once

#include "prompts/gestures/Drag.h"

/// A hand card pops up as soon as it is pressed, is played by an upward stroke, and keeps steering itself home.
class DragHand : public Drag {
    Q_OBJECT
    QML_ELEMENT
public:
    bool lookAtCard = false;
    float popUpScaleMultiplier = 2.5f;
    /// How far below the hand's anchor the card rests on the screen, and where it is looked at.
    float offsetFromHandSlotZ = 0, yLookPos = -1.85f;

    void SetOffset();
    void LookAtCard();
    void LookAt() override;
    void MouseUp() override;
    void PlayCard() override;
    void NotPlayed();
    void NotPlayedOutOfSync();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerPressed() override;

private:
    bool IsWound() const { return Object()->Name().contains("Wound"); }
    /// True while the prompt queue is busy, when a touch can only answer it.
    bool AnswerPrompt();
    void SteerHome();
};
