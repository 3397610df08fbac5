/*
 * Declares a strip that keeps its own list of cells and leaves the general handling of cells to
 * CardStrip.
 */
#pragma once

#include "prompts/panels/CardStrip.h"

/// The played row as a strip of cells.
class SelectFromPlayed : public CardStrip {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SelectFromPlayed> Reference;

    Cells playedCells;

    void Setup() override;
    void Reset() override;
    // Hides the base version of the same name and supplies playedCells to it.
    void RemoveCell(int i) { CardStrip::RemoveCell(playedCells, i); }
    void ShowPlayedCards();
    void MoveCardsBackToPlayed();

protected:
    void OnCreated() override { Reference = this; }
};
