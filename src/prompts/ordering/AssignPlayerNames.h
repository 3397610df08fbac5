#pragma once

#include "prompts/ordering/RowEntry.h"

class AssignPlayerNames;

/// One name of the row. Its object is called "Button_" followed by the seat.
class PlayerChoice : public RowEntry {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, distThreshold) = 1;
    Ref<AssignPlayerNames> playerNames;

    /// An empty `n` keeps the name.
    void Init(int i, const QString& n);

protected:
    void OnFrame() override { mouseDown ? FollowPointer(distThreshold) : ReturnToRest(); }
    void MoveAside(bool towardsSmallerX) override;
};

/// A row of player names to put in order, counted from the right. Where the names go with cards, use
/// SelectionController.
class AssignPlayerNames : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(PlayerChoice, playerNameObjects);
    SETTINGS(QString, names);
    List<QVector3D> originalPositions;
    /// Shows placeholder names, in a debug build.
    SETTING(bool, test) = false;
    /// The last order that was asked for.
    SETTINGS(int, testReorder);

    void ShowNames(const List<QString>& namesArray);
    void MoveNames(PlayerChoice* choice, const QString& moveDirection);
    /// The seat at each of five places; -1 where there is no name.
    List<int> GetPlayerOrder();

protected:
    void OnCreated() override;
};
