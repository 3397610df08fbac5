#pragma once

#include "Canvas.h"
#include "Recipe.h"

namespace art {

/// The world behind a figure: a sky with rays and stars over layers of land, filling a box of any shape.
struct Scenery {
    /// Reads "palette", "backdrop", "light", "rays", "horizon" and "epic".
    explicit Scenery(const Recipe& recipe);

    void Paint(Canvas& canvas, const QRectF& box) const;
    void PaintSky(Canvas& canvas, const QRectF& box) const;
    /// The land and the darkening toward the edges, which may go on a layer of their own.
    void PaintLand(Canvas& canvas, const QRectF& box) const;

    Palette palette;
    QString backdrop;
    double light;    ///< Brightness of the sky, 0 to 1.
    double rays;     ///< Strength of the rays; 1 is bright.
    double horizon;  ///< Where the farthest land stands, as a share of the height from the top.
    quint32 seed;
    double phase = 0;  ///< Rays turn and stars twinkle once as this goes from 0 to 1.
};

void PaintRays(Canvas& canvas, QPointF centre, double radius, const QColor& colour, double phase = 0);
void PaintVignette(Canvas& canvas, const QRectF& box, const QColor& edge);

}  // namespace art
