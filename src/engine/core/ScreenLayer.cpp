/*
 * Keeps a layer the size of the canvas through both size signals, hangs it directly under the
 * canvas when attached, and shows it only while live.
 */
#include "engine/core/ScreenLayer.h"

#include "engine/core/Screen.h"

ScreenLayer::ScreenLayer() {
    QQuickItem* canvas = Screen::Canvas();
    const auto fill = [this, canvas] { setSize(canvas->size()); };
    connect(canvas, &QQuickItem::widthChanged, this, fill);
    connect(canvas, &QQuickItem::heightChanged, this, fill);
    fill();
}

void ScreenLayer::OnAttached(bool) {
    setParentItem(Screen::Canvas());
    OnShownChanged();
}

void ScreenLayer::OnShownChanged() {
    setVisible(IsLive());
}
