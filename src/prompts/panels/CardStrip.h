#pragma once

#include "board/model/Card.h"
#include "engine/core/Component.h"

class QQmlComponent;

/// A row of cells that borrows cards from the table for as long as its object is active.
class CardStrip : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// A factor on the size of cards and cells, below 1 where that saves scrolling.
    Q_PROPERTY(float shrink MEMBER shrink_ NOTIFY shrinkChanged)
public:
    LINK(QQmlComponent, cardCell);
    /// Holds the cells. A cell's first child is its card.
    LINK(SceneObject, row);
    SETTING(float, cardScale) = 1;
    /// How far to the right the strip stands: x with six cards or more, y with one.
    SETTING(QVector2D, minMaxPos);

    virtual void Setup() = 0;
    /// Puts the cards back.
    virtual void Reset() = 0;
    void PlaceInCell(SceneObject& card, SceneObject& cell) const;

signals:
    void shrinkChanged();

protected:
    using Cells = List<Ref<SceneObject>>;

    void OnEnabled() override { Setup(); }
    void OnDisabled() override;

    /// Sizes and centres the strip for the cells about to be made.
    void MakeRoomFor(int cardCount);
    /// Makes a cell, and puts the card in it if there is one.
    Ref<SceneObject> SpawnCell(const Card& card);
    /// Detaches the card and sends it to its origin.
    static void SendBack(SceneObject& card);
    static void SetCardsActive(const List<Card>& cards, bool active);
    /// A list of cells may keep a place without a cell, as null.
    static int CellCount(const Cells& cells);
    void RemoveCell(Cells& cells, int index);
    static void DestroyCells(Cells& cells);

private:
    void AdjustPosition(int cardCount);

    float shrink_ = 1;
};
