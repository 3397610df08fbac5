#pragma once

#include "engine/core/Component.h"

class Button;
class PositionStates;
class SelectFromHand;
class SelectFromPlayed;
class States;

/// The panel for choosing from the hand, the played row or a pile, and for reordering the hand.
class SelectFromLocation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromLocation> Reference;

    /// "HAND" and "PLAYED" show a strip; "DISCARD" and "VICTORY" leave the place to the pile viewer.
    LINK_AS(States, states, machine);
    LINK(SelectFromHand, selectFromHand);
    LINK(SelectFromPlayed, selectFromPlayed);
    SETTING(bool, reorderHand) = false;
    /// The hand counts from the right, so a card dragged to the left moves up the list.
    SETTING(bool, reverseMoveDirection) = true;
    /// What has to make room for the pile viewer: "Default", and one state for each aspect class.
    LINKS(PositionStates, positionStateObjects);
    /// By default the player's.
    OPTIONAL_LINK(Button, reorderButton);

    bool ShowsHand() const;
    bool ShowsPlayed() const;
    Q_INVOKABLE void ReorderHand(bool on);
    void TryToMakeReorderInteractable();
    /// Puts every card back.
    Q_INVOKABLE void CloseStates();

    Q_INVOKABLE void _Hand() { LeavePiles(); }
    Q_INVOKABLE void _Played() { LeavePiles(); }
    Q_INVOKABLE void _Discard();
    Q_INVOKABLE void _Victory();

protected:
    void OnCreated() override { Reference = this; }

private:
    void LeavePiles();
    void OpenPiles();
};
