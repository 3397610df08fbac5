#pragma once

#include "Canvas.h"

namespace art {

/// Centred paragraphs with <b> and <i> runs and {emblem} icons, set as large as their box allows.
struct Prose {
    QStringList paragraphs;
    QRectF box;
    QRectF obstacle;        ///< Something at the box's right edge that lines keep clear of.
    int largest, smallest;  ///< Bounds on the letter size, in pixels.
    QColor colour, keywordColour;

    /// Throws rather than clip text that does not fit at the smallest size.
    void Paint(Canvas& canvas) const;
};

}  // namespace art
