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
QImage DrawEmblem(const Recipe& recipe);
QImage DrawIllustration(const Recipe& recipe);
QImage DrawLogo(const Recipe& recipe);
QImage DrawPlate(const Recipe& recipe);
QImage DrawPage(const Recipe& recipe);

// CardFaces.cpp, Sleeves.cpp
QImage DrawCard(const Recipe& recipe);
QImage DrawCardSky(const Recipe& recipe);
QImage DrawSleeve(const Recipe& recipe);

// Cosmetics.cpp, Chests.cpp
QImage DrawAvatar(const Recipe& recipe);
QImage DrawFrame(const Recipe& recipe);
QImage DrawMat(const Recipe& recipe);
QImage DrawEffect(const Recipe& recipe);
QImage DrawChest(const Recipe& recipe);

}  // namespace art
