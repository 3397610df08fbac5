#pragma once

#include <QImage>

#include "Recipe.h"

namespace art {

/// Draws the recipe with the painter that its "kind" names. docs/art.md lists the kinds and their fields.
QImage Draw(const Recipe& recipe);

// Illustrations.cpp
QImage DrawGlyph(const Recipe& recipe);
QImage DrawFigure(const Recipe& recipe);
QImage DrawBadge(const Recipe& recipe);
QImage DrawIllustration(const Recipe& recipe);

}  // namespace art
