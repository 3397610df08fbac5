#pragma once

#include "engine/core/Component.h"

class QQmlComponent;
class State;
class States;

/// One dot a page, with the current page's marked. The dots go into the object's first child.
class PageCounter : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A dot's second child is its mark.
    LINK(QQmlComponent, pageDotTemplate);
    /// Shown only for more than one page.
    LINK(SceneObject, pageUI);
    List<Ref<SceneObject>> dotList;
    SETTING(int, currentPage) = 0;

    /// `startPage` counts from 1.
    Q_INVOKABLE void Init(int pageCount, int startPage);
    /// One dot forward or back, wrapping round.
    Q_INVOKABLE void CyclePage(bool forward);
    void SpawnDots(int pageCount);
    /// Moves the mark from `currentPage`, which the caller then updates.
    void SetCurrentPage(int i);
};

/// Turns whole states like pages, by a swipe or a click on its object.
class PageViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its states are replaced by the pages.
    LINK(States, pageStates);
    LINK(PageCounter, pageCounter);
    /// How far the pointer has been dragged.
    QVector2D deltaValue;

    void Init(const List<Ref<State>>& states);
    Q_INVOKABLE void GoToNextPage() { Turn(true); }
    Q_INVOKABLE void GoToPreviousPage() { Turn(false); }

protected:
    void OnCreated() override { Object()->SetPickable(true); }
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;

private:
    void Turn(bool forward);

    QVector2D pressedAt_;
};
