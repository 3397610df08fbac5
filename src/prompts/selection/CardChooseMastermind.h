#pragma once

#include "board/motion/CardMovement.h"

class AttackMastermind;

/// One of the mastermind's tactics, offered face down. Clicking it chooses it.
class CardChooseMastermind : public CardMovement {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The one made last.
    static inline Ref<CardChooseMastermind> Reference;

    Ref<AttackMastermind> attackMastermind;
    SETTING(bool, debugDontMove) = false;
    /// Runs on arriving at a place given to SetNewPosition.
    std::function<void()> onReachedOriginalPosition;

    void ReachedOriginalPosition() override;
    void DestroyCard() { Object()->Destroy(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerReleased() override;
};
