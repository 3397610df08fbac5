#pragma once

#include "engine/core/Component.h"

/// The markers by which a prompt lets the player pick a city space. That of a destroyed space is never shown.
class SlotSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By space.
    LINKS(SceneObject, markers);

    void ShowAll(bool shown);
    /// Hides nothing.
    void ShowAdjacent(int index);
    void ShowAllButIndex(int index);
    /// These spaces and no others.
    void Show(const List<int>& spaces);

private:
    void SetShown(int space, bool shown);
};
