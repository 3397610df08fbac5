#pragma once

#include <QFont>
#include <QImage>

namespace art {

/// Says where the checkout is. Illustrations and fonts are read from it when first needed, from any thread.
void SetRepository(const QString& folder);

/// The named illustration as a square alpha mask, with `margin` empty pixels around its `side`.
QImage IconMask(const QString& name, int side, int margin = 0);

QFont TitleFont(int pixelSize);
QFont BodyFont(int pixelSize, QFont::Weight weight = QFont::DemiBold);

}  // namespace art
