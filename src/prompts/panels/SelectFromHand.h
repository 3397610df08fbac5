#pragma once

#include "prompts/panels/CardStrip.h"

class ScrollView;
class SelectionManager;

/// The hand as a strip of cells. While the hand is reordered its cards are numbered and can be dragged along it.
class SelectFromHand : public CardStrip {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromHand> Reference;

    LINK(ScrollView, scrollRect);
    Cells handCells;

    void Setup() override;
    void Reset() override;
    /// Moves a cell, and its card in the hand, one place "left" (down the list) or "right". Returns its index.
    int MoveSelectionObject(SceneObject* handCell, SelectionManager& card, const QString& moveDirection);
    void SetPlayAllOrderNumbers();
    /// A card that is still in the cell goes with it; `setActive` says whether it shows until the frame ends.
    void RemoveCell(int i, bool setActive);
    /// The card stays.
    void RemoveCardFromCell(int i);
    void ShowHandCards();
    void ShowPlayed();
    void UnparentCards();
    void DestroyCells() { CardStrip::DestroyCells(handCells); }

protected:
    void OnCreated() override { Reference = this; }
    void OnLateFrame() override;

private:
    void MoveHandToCells();
    void MoveCardsBackToHand();
};
