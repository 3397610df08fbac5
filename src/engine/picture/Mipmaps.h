#pragma once

#include <QImage>
#include <QSizeF>

#include <vector>

class QQuickWindow;
class QSGTexture;

/// The picture and its smaller copies, each half the size of the one before down to one pixel, in premultiplied RGBA.
/// Making them here rather than asking the graphics driver moves the work to whichever thread reads the picture: a
/// driver that draws on the processor makes them by drawing, which on the first picture of a run means compiling a
/// shader first.
std::vector<QImage> MipLevels(const QImage& image);

/// The finest of those levels that a drawing can sample, for a picture of `picture` pixels whose whole is drawn over
/// `drawn` pixels of the window (an unknown size is empty). Read from the nearest level, a drawing never samples one
/// finer than the smallest that is still at least the drawn size both ways; read from the full size alone
/// (`mipmapped` false), it samples nothing else.
int FinestLevelDrawn(QSize picture, QSizeF drawn, bool mipmapped);

/// A texture with these levels, for a window whose scene graph draws with OpenGL, made while its context is current;
/// the levels are handed over when it is first drawn.
/// Null elsewhere, and for a picture larger than the context can hold: the caller then lets Qt make the copies.
QSGTexture* MipmappedTexture(QQuickWindow* window, const std::vector<QImage>& levels);
