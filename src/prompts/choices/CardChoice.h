#pragma once

#include "engine/core/Component.h"

/// A card in the row shown from the player's deck, which the player drags sideways to reorder the row.
class CardChoice : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Sends the card to place `i` of the row.
    void Init(int i);
};
