#pragma once

#include <QList>
#include <QPointF>
#include <QSize>
#include <QVector2D>

class QQuickItem;
class QQuickWindow;

/// The one window, and the canvas that fills it. The canvas is at least 1920 × 1080 and grows along one side to match
/// the window's shape. Code measures in canvas pixels, from the bottom left corner, with y up.
class Screen {
public:
    static constexpr QSize kDesignSize{1920, 1080};

    /// Puts a new canvas in the window, which stays the caller's.
    static void Open(QQuickWindow* window);
    static QQuickWindow* Window();
    static QQuickItem* Canvas();

    static QVector2D Size();
    static QVector2D FromWindow(QPointF point);
    static QPointF ToWindow(QVector2D point);

    /// In real pixels.
    static QSize WindowSize();
    static QSize DisplaySize();
    /// The usual sizes that fit the display, and its own, smallest first.
    static QList<QSize> Resolutions();
    static bool IsFullScreen();
    static void SetResolution(QSize size, bool fullScreen);
};
