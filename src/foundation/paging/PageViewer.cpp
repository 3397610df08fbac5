/*
 * Turns states like pages and marks the current one with a dot. A released pointer is judged as a
 * swipe, a click or neither; the first two go through Turn, where PageCounter works out the new
 * index and PageViewer then opens the state at that index. The counter's currentPage is therefore
 * the one record of the position.
 */
#include "foundation/paging/PageViewer.h"

#include <QQmlComponent>

#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/states/States.h"

namespace {
constexpr int kMostDots = 255;
constexpr float kSwipePixels = 50, kClickPixels = 10;
}  // namespace

void PageCounter::Init(int pageCount, int startPage) {
    currentPage = startPage - 1;
    SpawnDots(pageCount);
    SetCurrentPage(currentPage);
}

void PageCounter::CyclePage(bool forward) {
    if (dotList.empty()) return;
    int i = currentPage + (forward ? 1 : -1);
    // Wraps round: with three dots, forward from 2 gives 3 and lands on 0, and back from 0 gives
    // -1 and lands on 2.
    if (!dotList.HasIndex(i)) i = i < 0 ? dotList.size() - 1 : 0;
    // The mark moves before currentPage changes, because SetCurrentPage finds the old dot through
    // it.
    SetCurrentPage(i);
    currentPage = i;
}

void PageCounter::SpawnDots(int pageCount) {
    MyExtensionMethods::DestroyAndClear(dotList);
    while (dotList.size() < std::min(pageCount, kMostDots)) {
        dotList.push_back(Spawn(pageDotTemplate, Object()->Child(0)));
    }
    pageUI->SetActive(pageCount > 1);
}

void PageCounter::SetCurrentPage(int i) {
    LogLine(QString("currentPage: %1 i: %2").arg(currentPage).arg(i));
    // Off comes before on, so that when both indexes are equal, as in Init, the dot ends up
    // marked. Indexes without a dot are skipped.
    if (dotList.HasIndex(currentPage)) dotList[currentPage]->Child(1)->SetActive(false);
    if (dotList.HasIndex(i)) dotList[i]->Child(1)->SetActive(true);
}

void PageViewer::Init(const List<Ref<State>>& states) {
    // Once the list is replaced, nothing would hide the page of the old one.
    pageStates->CloseAll();
    pageStates->stateList = states;
    pageStates->OpenState(0);
    pageCounter->Init(states.size(), 1);
}

void PageViewer::Turn(bool forward) {
    pageCounter->CyclePage(forward);
    pageStates->OpenState(pageCounter->currentPage);
}

void PageViewer::OnPointerPressed() {
    pressedAt_ = Input::MousePosition();
    deltaValue = {};
}

void PageViewer::OnPointerDragged() {
    deltaValue = Input::MousePosition() - pressedAt_;
}

void PageViewer::OnPointerReleased() {
    // Takes in the last bit of movement between the final drag event and the release.
    OnPointerDragged();
    // Reading also resets the drag, so deltaValue is zero again whichever way the release is
    // judged.
    const float distance = std::exchange(deltaValue, {}).x();
    if (std::abs(distance) > kSwipePixels) {
        LogLine(distance < 0 ? "Drag: End: swipe left" : "Drag: End: swipe right");
        // Moving left turns forward: -60 opens the next page and 60 the previous one.
        return Turn(distance < 0);
    }
    // A distance of 5 counts as a click if the pointer is still over this object, while 30 is too
    // long for a click and too short for a swipe.
    const bool clicked = std::abs(distance) < kClickPixels && Pointer::Hovered() == Object();
    LogLine((clicked ? "OnPointerClick: End: did not swipe: " : "Drag: End: did not swipe: ") +
            QString::number(distance));
    if (clicked) GoToNextPage();
}
