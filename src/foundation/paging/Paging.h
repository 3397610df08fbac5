#pragma once

#include "engine/core/Component.h"

class Label;
class ScrollView;
class States;

/// Makes a sideways scroll view settle on whole pages. Scenes use it through Pager.
class Paging : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its children are the pages.
    LINK(SceneObject, contentParent);
    LINK(ScrollView, scrollBar);
    /// "Start", "Stopped", "GoToPage" and "GoToPageArrow".
    LINK(States, states);
    /// "HidePrevious", "HideNext" and "Both".
    LINK(States, buttonStates);
    OPTIONAL_LINK(Label, pageNumText);
    SETTING(int, pageCount) = 0;
    SETTING(int, startPage) = 0;
    /// The page on show or being travelled to.
    SETTING(int, currentPage) = 0;
    /// The share of the way covered each frame after an arrow press.
    SETTING(float, arrowPageSpeed) = 0.2f;
    /// The share of the way covered each frame, by the seconds since the release.
    CURVE(decelerationCurve) = "0:0.15, 0.5:0.4";
    /// The same for a scroll that has run past its page.
    CURVE(accelerationCurve) = "0:0.08, 0.5:0.4";
    /// A released scroll snaps once it moves no more than this in a frame.
    SETTING(float, stopPageBelowDelta) = 0.001f;
    /// Set it from the console to return to the start page.
    SETTING(bool, testGoToStartPage) = false;

    EVENT(IntEvent, onPageChange);
    EVENT(IntEvent, onStartPage);
    /// Every frame, with the nearest page.
    EVENT(IntEvent, onPageChangeUpdate);

    /// The scroll value of each page.
    List<float> percentageSteps;
    int lastPage = 0, currentPageUpdate = 0;
    bool isMoving = false;

    /// Glides one page back (-1) or on (1).
    Q_INVOKABLE void ChangePage(int offset);
    /// Jumps, and leaves `currentPage` as it is.
    Q_INVOKABLE void GoToPage(int page);
    Q_INVOKABLE void GoToStartPage();
    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page);
    int FindCurrentPage() const;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float Scroll() const;
    bool IsIn(const char* state) const;
    void ShowArrowsFor(int page);
    void ShowPage(int page);
    void SnapIfSlow();
    void Travel();
    /// Covers a share of the way to the current page, and says whether that has been reached.
    bool Approach(float share);

    const Curve* slowDownCurve = &decelerationCurve;
    float accelerationTimer = 0, lastScrollValue = 0, scrollValueDelta = 0, lastPosition = 0;
};
