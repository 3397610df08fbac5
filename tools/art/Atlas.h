#pragma once

#include "Canvas.h"

namespace art {

/// A looping animation as one picture: 4 columns by 3 rows of frames, row by row from the top left.
/// `paint(canvas, phase)` draws one frame in a box of `drawnSize` at the origin, for a phase from 0 up to 1.
template <typename Paint>
QImage DrawAtlas(QSize frameSize, QSizeF drawnSize, Canvas::Ground ground, Paint paint) {
    constexpr int kColumns = 4, kRows = 3, kFrames = kColumns * kRows;
    Canvas canvas({frameSize.width() * kColumns, frameSize.height() * kRows}, ground);
    for (int frame = 0; frame < kFrames; ++frame) {
        canvas.resetTransform();
        canvas.translate(frame % kColumns * frameSize.width(), frame / kColumns * frameSize.height());
        canvas.scale(frameSize.width() / drawnSize.width(), frameSize.height() / drawnSize.height());
        canvas.setClipRect(QRectF({}, drawnSize));
        paint(canvas, double(frame) / kFrames);
    }
    return canvas.Finish();
}

}  // namespace art
