#pragma once

#include "Canvas.h"

namespace art {

/// Faces and sleeves are drawn in these coordinates, whatever the size of the picture.
constexpr QSize kCardSize(500, 708);
constexpr QRectF kCardBox(1, 1, 498, 706);
constexpr double kCardCorner = 28;

/// The metal edge that faces and sleeves share.
inline void PaintCardRim(Canvas& canvas, const Palette& metal, double width) {
    canvas.Stroke(Rounded(Inset(kCardBox, width), kCardCorner - width), Faded(kInk, 0.8), 4);
    canvas.Stroke(Rounded(Inset(kCardBox, width / 2), kCardCorner - width / 2), Metal(kCardBox, metal), width);
}

}  // namespace art
