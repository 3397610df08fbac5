/*
 * Scales one canvas item to fill the window and converts points between the two. Open must come
 * first, since the sizes and conversions read the window and canvas that it sets. After that the
 * window's size signals run FitCanvas, which changes scale and size together, so the conversions
 * take both from the canvas itself.
 */
#include "engine/core/Screen.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {

QPointer<QQuickWindow> window;
QPointer<QQuickItem> canvas;

void FitCanvas() {
    // A size of at least 1 × 1 keeps the scale above zero for the division below.
    const QSizeF size = window->size().expandedTo({1, 1});
    // The tighter side decides: a 1280 × 1024 window gives min(0.667, 0.948), so the canvas
    // becomes 1920 × 1536.
    const qreal scale =
        std::min(size.width() / Screen::kDesignSize.width(), size.height() / Screen::kDesignSize.height());
    window->contentItem()->setSize(size);
    canvas->setScale(scale);
    canvas->setSize(size / scale);
}

}  // namespace

void Screen::Open(QQuickWindow* opened) {
    window = opened;
    canvas = new QQuickItem(window->contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    QObject::connect(window, &QWindow::widthChanged, canvas, FitCanvas);
    QObject::connect(window, &QWindow::heightChanged, canvas, FitCanvas);
    FitCanvas();
}

QQuickWindow* Screen::Window() {
    return window;
}

QQuickItem* Screen::Canvas() {
    return canvas;
}

QVector2D Screen::Size() {
    return QVector2D(canvas->width(), canvas->height());
}

// At scale 0.5 and canvas height 1080, window point (100, 40) becomes (200, 1000).
QVector2D Screen::FromWindow(QPointF point) {
    return QVector2D(point.x() / canvas->scale(), canvas->height() - point.y() / canvas->scale());
}

QPointF Screen::ToWindow(QVector2D point) {
    return QPointF(point.x(), canvas->height() - point.y()) * canvas->scale();
}

QSize Screen::WindowSize() {
    return window->size();
}

QSize Screen::DisplaySize() {
    return window->screen()->size();
}

QList<QSize> Screen::Resolutions() {
    QList<QSize> sizes{{1024, 768},  {1280, 720},  {1280, 800},  {1366, 768},  {1440, 900},  {1600, 900}, {1680, 1050},
                       {1920, 1080}, {1920, 1200}, {2560, 1080}, {2560, 1440}, {3440, 1440}, {3840, 2160}};
    const QSize display = DisplaySize();
    // The display's own size is taken out here and appended last, so it appears once.
    sizes.removeIf([display](QSize size) { return size == display || size.boundedTo(display) != size; });
    return sizes << display;
}

bool Screen::IsFullScreen() {
    return window->windowStates().testFlag(Qt::WindowFullScreen);
}

void Screen::SetResolution(QSize size, bool fullScreen) {
    window->setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (!fullScreen) window->resize(size);
}
