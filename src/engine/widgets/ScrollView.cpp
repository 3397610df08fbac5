#include "engine/widgets/ScrollView.h"

#include "engine/core/FrameLoop.h"

namespace {
constexpr float kPixelsPerSensitivity = 5;
}

float ScrollView::Offset() const {
    return flickable->property(horizontal_ ? "contentX" : "contentY").toFloat();
}

void ScrollView::SetOffset(float offset) {
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    flickable->setProperty(horizontal_ ? "contentX" : "contentY", std::clamp(offset, 0.f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    const float length = flickable->property(horizontal_ ? "contentWidth" : "contentHeight").toFloat();
    return std::max<float>(0, length - (horizontal_ ? flickable->width() : flickable->height()));
}

float ScrollView::Fraction() const {
    return MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
}

void ScrollView::SetFraction(float fraction) {
    SetOffset(fraction * MaxOffset());
}

void ScrollView::ScrollToEnd() {
    FrameLoop::NextFrame(this, [this] {
        if (Content()->holder) Content()->holder->ensurePolished();
        SetFraction(1);
    });
}

void ScrollView::Reveal(const QQuickItem* item) {
    const QRectF area = item->mapRectToItem(flickable, item->boundingRect());
    const float before = horizontal_ ? area.left() : area.top();
    const float after = horizontal_ ? area.right() - flickable->width() : area.bottom() - flickable->height();
    SetOffset(Offset() + (before < 0 ? before : std::max(0.f, after)));
}

void ScrollView::TurnWheel(float notches) {
    if (flickable->property("interactive").toBool()) {
        SetOffset(Offset() - notches * scrollSensitivity * kPixelsPerSensitivity);
    }
}
