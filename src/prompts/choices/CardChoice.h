#pragma once

#include "board/motion/CardMovement.h"

class CardPlayerDeck;

/// A card in the row shown from the player's deck, which the player drags sideways to reorder the row.
class CardChoice : public CardMovement {
    Q_OBJECT
    QML_ELEMENT
public:
    int index = 0;
    Ref<CardPlayerDeck> playerDeck;
    /// It has asked to change places, and the row has not yet been renumbered.
    bool reorderCheck = false;

    /// Sends the card to place `i` of the row.
    void Init(int i);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override { mouseDown = reorderCheck = false; }
};
