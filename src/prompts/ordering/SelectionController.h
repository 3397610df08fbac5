#pragma once

#include "prompts/ordering/RowEntry.h"

class CurveMovement;
class SelectionController;

/// One label of an ordering panel. It stands for the card at its place.
class SelectionObject : public RowEntry {
    Q_OBJECT
    QML_ELEMENT
public:
    /// An entrance that shows the label to be loose.
    OPTIONAL_LINK(CurveMovement, curveMovement);
    Ref<SelectionController> selectionController;
    Ref<SceneObject> selectedCard;
    int originalIndex = 0;

    void SetName(const QString& n);
    void Init(int i, SelectionController* sc);
    void SetOriginalIndex(SelectionController* sc);

protected:
    void OnEnabled() override { SetName(name); }
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerReleased() override;
    void MoveAside(bool towardsSmallerX) override;
};

/// A row of labels, its children, under a row of cards. The player drags the labels; the cards stay where they are.
class SelectionController : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// How far a label is dragged before it changes places.
    SETTING(float, moveDist) = 1;
    /// The cards are the prompt's own, or those of the HQ.
    SETTING(bool, playerDeck) = false;
    SETTING(bool, hq) = false;
    /// For a row that counts from the right.
    SETTING(bool, reverseMoveDirection) = false;
    SETTING(QColor, disabledColor) = QColor(255, 255, 255, 50);
    /// Marks the card of the label that is held.
    OPTIONAL_LINK(SceneObject, cardSelection);

    List<Ref<SelectionObject>> originalOrder;
    List<QVector3D> originalPositions;
    /// In their present order.
    List<Ref<SelectionObject>> selectionObjects;
    /// The last order that was asked for.
    SETTINGS(int, testReorder);

    /// The panel of the prompt on show, if it has one.
    static Ref<SelectionController> OnShow();

    void SetNames(const List<QString>& names);
    void SetSelectedCards();
    Q_INVOKABLE void SendCardsForPrompt();
    void MoveSelectionObject(SelectionObject* entry, const QString& moveDirection);
    /// The seat whose name is at each of five places; -1 where there is none.
    List<int> GetPlayerOrder();
    Q_INVOKABLE void AnimateSelectionObjects() { StartAnimation(); }
    /// Without a card it hides the mark.
    void Highlight(const Ref<SceneObject>& card);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine StartAnimation();
};
