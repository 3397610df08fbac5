#pragma once

#include "engine/core/Component.h"

/// Opens the card cheat menu on its object when the right mouse button is let go over it, in a debug build.
class DebugRightClick : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "hq", "city", "villain deck" or "hero deck".
    SETTING(QString, location);
    /// The card's catalogue name.
    SETTING(QString, name);
    /// The slot; -1 off the board's rows.
    SETTING(int, index) = -1;
    bool mouseOver = false;
    bool rightMouse = false;

    void Initialize(const QString& location, const QString& name, int index);

protected:
    void OnFrame() override;
    void OnPointerEntered() override { mouseOver = true; }
    void OnPointerExited() override { mouseOver = false; }
};
