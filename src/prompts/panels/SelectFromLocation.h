#pragma once

#include "engine/core/Component.h"

class States;

/// The panel for choosing from the hand, the played row or a pile, and for reordering the hand.
class SelectFromLocation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromLocation> Reference;

    /// "HAND", "PLAYED" or none.
    LINK_AS(States, states, machine);
    SETTING(bool, reorderHand) = false;

    bool ShowsHand() const;
    bool ShowsPlayed() const;
    Q_INVOKABLE void ReorderHand(bool on);
    void TryToMakeReorderInteractable();
    Q_INVOKABLE void CloseStates();

protected:
    void OnCreated() override { Reference = this; }
};
