#pragma once

#include "engine/core/Component.h"

class ConvertRange;
class Slider;

/// Shows the first so many of a row of choices.
class OrderChoices : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(SceneObject, choices);

    /// A text that is no number changes nothing.
    Q_INVOKABLE void SetChoices(const QString& amountString);
};

/// Pads a row so that its first and last cells can be centred in the window, with their neighbours at the sides.
class ViewAdjacentContent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(QQuickItem, windowRect);
    OPTIONAL_LINK(QQuickItem, cellObject);
    /// A Row.
    LINK(QQuickItem, layoutGroup);

protected:
    void OnCreated() override;
};

/// Closes up the rows of a CellGrid as they grow in number, at six cells a row.
class ScaleGridSpacing : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, rect);
    LINK(SceneObject, grid);
    SETTING(float, lowestValue) = 1;
    SETTING(float, highestValue) = 5;
    SETTING(float, lowestSpacing) = 0;
    SETTING(float, highestSpacing) = 0;
    SETTING(float, lowestHeight) = -80;
    SETTING(float, highestHeight) = -90;
    float cellSpacing = 0;
    int childCount = 0;

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

/// Scales its object by a slider.
class ScaleToCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Slider, slider);
    LINK(ConvertRange, cr);

protected:
    void OnFrame() override;
};

class SetCellSize : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A CellGrid.
    LINK(SceneObject, grid);

    Q_INVOKABLE void Set(float size);
};
