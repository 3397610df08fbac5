#pragma once

#include <QImage>

#include "Palette.h"

namespace art {

/// An alpha mask filled with one colour.
QImage Tinted(const QImage& mask, const QColor& colour);

/// Turns a flat alpha mask into a carved figure. The mask needs an empty margin of about 7 % for ink and shadow.
QImage Relief(const QImage& mask, const Palette& palette);

}  // namespace art
