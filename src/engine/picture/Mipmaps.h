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

/// What a texture of a picture holds: its levels from `top` down to one pixel, or, not `mipmapped`, one copy of the
/// picture at `top` alone.
struct Detail {
    QSize top;
    bool mipmapped = true;

    /// Whether a drawing that samples `wanted` finds all it samples here.
    bool Covers(const Detail& wanted) const {
        return top.width() >= wanted.top.width() && top.height() >= wanted.top.height() &&
               (mipmapped || !wanted.mipmapped);
    }
    bool operator==(const Detail&) const = default;
};

/// What a drawing of a picture of `picture` pixels, whose whole covers `drawn` pixels of the window, samples: the
/// levels from the finest it reads when `mipmapped`; else one copy, no larger than the picture, at the drawn size
/// rounded up to a sixteenth of the picture's own, so that a drawing that grows by a little, as a window being
/// resized does, does not have it made again at every step. An unknown size samples the whole picture.
Detail DetailDrawn(QSize picture, QSizeF drawn, bool mipmapped);

/// The levels of `wanted` made from `levels`, a picture's levels from some size down or one copy of it; none when they
/// hold less than `wanted`. A copy drawn alone is scaled down from the smallest level that covers it.
std::vector<QImage> LevelsOf(std::vector<QImage> levels, const Detail& wanted);
/// The levels of `wanted` made from the picture at its own size.
std::vector<QImage> LevelsOf(const QImage& image, const Detail& wanted);

/// A texture with these levels, for a window whose scene graph draws with OpenGL, made while its context is current;
/// the levels are handed over when it is first drawn. Not `mipmapped`, it holds the first level alone.
/// Null elsewhere, and for a picture larger than the context can hold: the caller then lets Qt make the copies.
QSGTexture* MipmappedTexture(QQuickWindow* window, const std::vector<QImage>& levels, bool mipmapped = true);
