/*
 * Gives a scroll view pages: every page has a fraction of the scroll bar, and a released scroll is
 * drawn to the nearest one. The state name in `states` selects the movement: "Start" places the
 * bar on the start page, while "GoToPageArrow" and "GoToPage" approach currentPage. OnFrame
 * measures the scroll, then lets SnapIfSlow choose a page, then calls Travel. That order matters,
 * because SnapIfSlow compares the scroll with the lastPosition that Travel stored in the frame
 * before.
 */
#include "foundation/paging/Paging.h"

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/states/States.h"

namespace {
constexpr float kArrivalDistance = 0.001f;
const QString kRetry = "GoToStartPage";
}  // namespace

float Paging::Scroll() const {
    return scrollBar->Fraction();
}

bool Paging::IsIn(const char* state) const {
    return states->currentState == QLatin1String(state);
}

void Paging::OnStarted() {
    const auto pages = contentParent->Children();
    // Inactive pages are left out, so they get no step on the bar.
    pageCount = static_cast<int>(std::ranges::count_if(pages, [](const auto& page) { return page->IsActive(); }));
    GoToStartPage();
}

void Paging::GoToStartPage() {
    percentageSteps.clear();
    for (int page = 0; page < pageCount; ++page) {
        // Five pages give 0, 0.25, 0.5, 0.75 and 1. The first is set apart because a single page
        // would otherwise divide zero by zero.
        percentageSteps.push_back(page == 0 ? 0 : static_cast<float>(page) / (pageCount - 1));
    }
    // Removes a retry that is still waiting, so repeated calls leave at most one pending while
    // there are no pages.
    CancelDelayed(kRetry);
    if (percentageSteps.empty())
        return After(
            0, [this] { GoToStartPage(); }, kRetry);

    lastPage = percentageSteps.size() - 1;
    const int page = std::clamp(startPage, 0, lastPage);
    GoToPage(page);
    onStartPage.Invoke(page);
    // Assigned directly, so going to the start page raises onStartPage but not onPageChange.
    currentPage = page;
    ShowArrowsFor(page);
}

void Paging::GoToPage(int page) {
    // New pages have no length until their layout has run.
    if (contentParent->holder) contentParent->holder->ensurePolished();
    scrollBar->SetFraction(percentageSteps[page]);
}

void Paging::ChangePage(int offset) {
    states->OpenState("GoToPageArrow");
    // Beyond either end currentPage stays, and the travel just opened leads back to that page.
    if (percentageSteps.HasIndex(currentPage + offset)) SetCurrentPage(currentPage + offset);
}

void Paging::SetCurrentPage(int page) {
    const float step = percentageSteps[page];
    const int oldPage = std::exchange(currentPage, page);
    if (page != oldPage) onPageChange.Invoke(page);

    // Tells whether the scroll is already past the step in the direction of the turn. Going from
    // page 1 to page 2 of five, the step is 0.5: a scroll of 0.6 has overshot and takes
    // accelerationCurve, while 0.4 takes decelerationCurve.
    const bool overshot = page >= oldPage ? Scroll() > step : Scroll() <= step;
    slowDownCurve = overshot ? &accelerationCurve : &decelerationCurve;
    accelerationTimer = 0;
    ShowPage(page);
}

int Paging::FindCurrentPage() const {
    const float value = Scroll();
    if (value >= 1) return lastPage;
    if (value <= 0) return 0;
    for (int i = 0; i + 1 < percentageSteps.size(); ++i) {
        const float below = value - percentageSteps[i], above = percentageSteps[i + 1] - value;
        // With steps at 0.25 and 0.5, a scroll of 0.3 is 0.05 above one and 0.2 below the other,
        // so page 1 wins. A tie goes to the lower page.
        if (below > 0 && above > 0) return below <= above ? i : i + 1;
    }
    return currentPage;
}

void Paging::ShowArrowsFor(int page) {
    const QString arrows = page >= lastPage ? "HideNext" : page <= 0 ? "HidePrevious" : "Both";
    // ShowPage runs in every frame without a held mouse button, so the check avoids reopening the
    // same state each time.
    if (buttonStates->currentState != arrows) buttonStates->OpenState(arrows);
}

void Paging::ShowPage(int page) {
    ShowArrowsFor(page);
    if (pageNumText) pageNumText->SetText(QString("%1 / %2").arg(page + 1).arg(pageCount));
}

void Paging::OnFrame() {
    if (std::exchange(testGoToStartPage, false)) GoToStartPage();
    if (percentageSteps.empty()) return;

    const float value = Scroll();
    // Holds the size of the last change that was not zero. A scroll that drops from 0.03 a frame
    // to a standstill leaves 0.03 here, which is why SnapIfSlow needs a separate test for standing
    // still.
    if (value != lastScrollValue) scrollValueDelta = std::abs(std::exchange(lastScrollValue, value) - value);
    if (!IsIn("Start")) onPageChangeUpdate.Invoke(currentPageUpdate = FindCurrentPage());

    if (Input::MouseHeld()) {
        // Holding the button keeps the curve at its beginning and holds off snapping, so the page
        // is chosen after the release.
        accelerationTimer = 0;
    } else {
        ShowPage(FindCurrentPage());
        if (!IsIn("GoToPageArrow") && !IsIn("GoToPage")) SnapIfSlow();
    }
    if (percentageSteps.HasIndex(currentPage)) Travel();
}

void Paging::SnapIfSlow() {
    const float value = Scroll();
    const int nearest = FindCurrentPage();
    // A scroll that stops dead never makes the small last move, and would stay between two pages.
    const bool stranded =
        value == lastPosition && std::abs(value - percentageSteps.ValueOr(nearest)) > kArrivalDistance;
    // A scroll that has hit an end snaps at once, however fast it was, unless that end is already
    // the current page.
    const bool atAnEnd = (value <= 0 && currentPage != 0) || (value >= 1 && currentPage != lastPage);
    if (scrollValueDelta > stopPageBelowDelta && !stranded && !atAnEnd) return;
    // Comes before the state change, because it picks the curve and resets the timer that
    // "GoToPage" travels by.
    SetCurrentPage(nearest);
    states->OpenState("GoToPage");
}

void Paging::Travel() {
    isMoving = std::exchange(lastPosition, Scroll()) != Scroll();
    if (IsIn("Start")) {
        GoToStartPage();
        // A share of 0 moves nothing; it only checks that the bar has really reached the step.
        // Until it has, the state stays "Start" and the next frame tries again.
        if (Approach(0)) states->OpenState("Stopped");
    } else if (IsIn("GoToPage")) {
        accelerationTimer += Clock::FrameTime();
        if (Approach(slowDownCurve->Evaluate(accelerationTimer))) states->OpenState("Stopped");
    } else if (IsIn("GoToPageArrow")) {
        // Arrows travel by a constant share each frame, then hand over to "GoToPage", which
        // confirms the arrival and stops.
        if (Approach(arrowPageSpeed)) states->OpenState("GoToPage");
    }
}

bool Paging::Approach(float share) {
    const float step = percentageSteps[currentPage];
    // From 0.2 towards 0.6 with a share of 0.25, the bar moves to 0.3. The result tells whether
    // that new value is within 0.001 of the step.
    const float value = Lerp(Scroll(), step, share);
    if (value != Scroll()) scrollBar->SetFraction(value);
    return std::abs(value - step) <= kArrivalDistance;
}
