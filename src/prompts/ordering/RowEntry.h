#pragma once

#include "engine/core/Component.h"

class Label;

/// A labelled plate in a row on the board. It is dragged sideways to change places with its neighbour, once a press.
class RowEntry : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// The label; empty for a place that nobody takes.
    SETTING(QString, name);
    /// The place in the row, and where that lies.
    int index = 0;
    QVector3D originalPos;
    bool mouseDown = false;
    /// It has changed places during this press.
    bool reorderCheck = false;

    /// Moves `entry` one place "left" or "right" in `row`. False when there is no such place.
    template <class Entry>
    static bool Shift(List<Ref<Entry>>& row, const Entry* entry, const QString& moveDirection) {
        const int from = row.IndexOf(entry), to = from + (moveDirection == "left" ? -1 : 1);
        if (!row.HasIndex(from) || !row.HasIndex(to)) return false;
        std::swap(row[from], row[to]);
        return true;
    }

protected:
    void OnPointerPressed() override;
    void OnPointerReleased() override { mouseDown = reorderCheck = false; }

    /// The first child.
    Ref<Label> NameText() const;
    void ReturnToRest();
    /// Calls `MoveAside` when the entry has got further than `threshold` from its place.
    void FollowPointer(float threshold);
    virtual void MoveAside(bool towardsSmallerX) = 0;

private:
    float PointerX() const;

    /// From the pointer to the entry's centre, so that a press near an edge does not move it.
    float grip_ = 0;
};
