/*
 * Paints a landscape in two passes: a sky with glow, rays and stars, then three layers of land
 * from far to near. A named backdrop picks one outline function per layer, which turns a Strip
 * into a path for PaintLand to fill. Those functions share one Dice through all three layers, so
 * an added or dropped throw changes the shapes that follow. Each pass makes its own Dice from the
 * seed, which lets sky and land be painted separately.
 */
#include "Scenery.h"

#include <QtMath>

namespace art {
namespace {

constexpr int kRayCount = 18;
constexpr int kLandLayers = 3;

/// One layer of land: it spans `box` from side to side, stands on `ground` and rises about `rise` above it.
struct Strip {
    QRectF box;
    double ground, rise;
};

// Needs an outline of at least one point that runs from left to right. The bottom corners come
// from the outline's own ends, not the box, so a shape that overshoots keeps its upright sides
// outside, where PaintLand's clip hides them.
QPainterPath Grounded(QPolygonF outline, const Strip& strip) {
    return Polygon(outline << QPointF(outline.last().x(), strip.box.bottom())
                           << QPointF(outline.first().x(), strip.box.bottom()));
}

QPainterPath Peaks(const Strip& strip, Dice& dice) {
    QPolygonF outline{QPointF(strip.box.left() - strip.rise * dice.Between(0, 1), strip.ground)};
    for (bool up = true; outline.last().x() < strip.box.right(); up = !up) {
        const QPointF from = outline.last();
        // A step of at least 0.7 rises ends the loop, provided the rise is above 0. Summits reach
        // 0.5 to 1.15 rises; valleys lie from 0.25 above the ground to 0.1 below it.
        const QPointF to(from.x() + strip.rise * dice.Between(0.7, 1.6),
                         strip.ground - strip.rise * (up ? dice.Between(0.5, 1.15) : dice.Between(-0.1, 0.25)));
        for (double along : {0.25, 0.45, 0.7}) {
            outline << from + (to - from) * along + dice.Within(Square({}, strip.rise * 0.07));
        }
        outline << to;
    }
    return Grounded(outline, strip);
}

template <typename Height>
QPainterPath Curve(const Strip& strip, Height height) {
    QPolygonF outline;
    // Runs on until the curve covers the right edge: a box from 0 to 10 gets points at 0, 4, 8 and
    // 12. Heights depend on x in units of the rise, so the shape scales with it.
    for (double x = strip.box.left(); x < strip.box.right() + 4; x += 4) {
        outline << QPointF(x, strip.ground - strip.rise * height(x / strip.rise));
    }
    return Grounded(outline, strip);
}

QPainterPath Hills(const Strip& strip, Dice& dice) {
    const double shift = dice.Between(0, 100);
    return Curve(strip,
                 [shift](double x) { return 0.25 + 0.24 * qSin(x * 0.8 + shift) + 0.1 * qSin(x * 1.9 + 2 * shift); });
}

QPainterPath Waves(const Strip& strip, Dice& dice) {
    const double shift = dice.Between(0, 100);
    return Curve(strip, [shift](double x) { return 0.4 - 0.3 * qAbs(qSin(x * 2.6 + shift)) + 0.08 * qSin(x + shift); });
}

QPainterPath Forest(const Strip& strip, Dice& dice) {
    QPolygonF outline;
    for (double x = strip.box.left() - strip.rise * 0.2; x < strip.box.right() + strip.rise * 0.3;) {
        const double tall = strip.rise * dice.Between(0.5, 1.25), half = tall * 0.24;
        // Half a tree from foot to tip: x is the distance from the trunk, y the height. The left
        // side goes up mirrored and the right side comes back down, ending where the next tree
        // begins. With `tall` at 100, `half` is 24 and the first notch lies 10.8 from the trunk,
        // 30 up.
        const QPolygonF side{{1, 0}, {0.45, 0.3}, {0.78, 0.28}, {0.25, 0.6}, {0.5, 0.58}, {0, 1}};
        x += half;
        for (const QPointF& at : side) outline << QPointF(x - at.x() * half, strip.ground - at.y() * tall);
        for (auto at = side.rbegin(); at != side.rend(); ++at) {
            outline << QPointF(x + at->x() * half, strip.ground - at->y() * tall);
        }
        x += half;
    }
    return Grounded(outline, strip);
}

QPainterPath Town(const Strip& strip, Dice& dice) {
    const QPolygonF house{{0, 0.6}, {0.5, 1}, {1, 0.6}};
    const QPolygonF spire{{0.15, 0.1}, {0.15, 0.6}, {0, 0.6}, {0.5, 1}, {1, 0.6}, {0.85, 0.6}, {0.85, 0.1}};
    const QPolygonF keep{{0, 1},   {0.2, 1},    {0.2, 0.88}, {0.4, 0.88}, {0.4, 1},
                         {0.6, 1}, {0.6, 0.88}, {0.8, 0.88}, {0.8, 1},    {1, 1}};
    QPolygonF outline;
    for (double x = strip.box.left() - 1; x < strip.box.right();) {
        const double roll = dice.Between(0, 1);
        // A roll below 0.5 makes a house, above 0.72 a spire, otherwise a keep. At a rise of 100
        // and a height throw of 1 they stand 42, 115 and 62 tall.
        const bool isSpire = roll > 0.72, isHouse = roll < 0.5;
        const double wide = strip.rise * (isSpire ? 0.3 : dice.Between(0.32, 0.55));
        const double tall = strip.rise * dice.Between(0.75, 1.25) * (isSpire ? 1.15 : isHouse ? 0.42 : 0.62);
        outline << QPointF(x, strip.ground);
        for (const QPointF& at : isSpire ? spire : isHouse ? house : keep) {
            outline << QPointF(x + at.x() * wide, strip.ground - at.y() * tall);
        }
        outline << QPointF(x += wide, strip.ground);
    }
    return Grounded(outline, strip);
}

QPainterPath Spikes(const Strip& strip, Dice& dice) {
    QPolygonF outline{QPointF(strip.box.left(), strip.ground)};
    while (outline.last().x() < strip.box.right()) {
        const double x = outline.last().x(), wide = strip.rise * dice.Between(0.25, 0.6);
        // Squaring favours short spikes: a throw of 0.7 gives 0.49 of the rise.
        const double tall = strip.rise * qPow(dice.Between(0.4, 1.05), 2);
        outline << QPointF(x + wide * 0.3, strip.ground - tall * 0.3) << QPointF(x + wide * 0.5, strip.ground - tall)
                << QPointF(x + wide * 0.7, strip.ground - tall * 0.25) << QPointF(x + wide, strip.ground);
    }
    return Grounded(outline, strip);
}

QPainterPath Cavern(const Strip& strip, Dice& dice) {
    const double height = strip.box.height();
    // The roof is built like a floor, then flipped about the middle of the box. In a box from 0 to
    // 100 with the ground at 74, its base is 92.2, which lands at 7.8 with the spikes hanging
    // down.
    const Strip roof{strip.box, strip.box.bottom() - (strip.box.bottom() - strip.ground) * 0.3, strip.rise * 0.8};
    QPainterPath shape = Spikes(strip, dice);
    shape.addPath(QTransform(1, 0, 0, -1, 0, 2 * strip.box.top() + height).map(Spikes(roof, dice)));
    return shape;
}

/// A wall pierced by pointed arches; the nearer the layer, the wider its arches.
QPainterPath Hall(const Strip& strip, Dice&) {
    const QRectF& box = strip.box;
    // The share of the box below the ground line. At 0.26 an arch spans 0.218 of the height to
    // each side of its middle; at 0.052 it spans 0.572 and its tip lies above the box.
    const double far = (box.bottom() - strip.ground) / box.height();
    const double half = box.height() * std::max(0.1, 0.66 - 1.7 * far),
                 top = box.top() + box.height() * (far * 0.8 - 0.08);
    const double spring = std::min(top + half * 1.1, strip.ground), pitch = half * 2.22;
    QPainterPath wall;
    // With the path's odd-even filling, an arch is a hole only where it lies inside this rectangle
    // and overlaps no other arch. Hence the wide margin, and a pitch of more than twice `half`.
    wall.addRect(Inset(box, -2 * box.width() - 2 * box.height()));
    for (int bays = qCeil(box.width() / pitch / 2), bay = -bays; bay <= bays; ++bay) {
        const double x = box.center().x() + bay * pitch;
        wall.moveTo(x - half, strip.ground);
        wall.lineTo(x - half, spring);
        wall.quadTo(x - half, top + half * 0.3, x, top);
        wall.quadTo(x + half, top + half * 0.3, x + half, spring);
        wall.lineTo(x + half, strip.ground);
        wall.closeSubpath();
    }
    return wall;
}

QPainterPath OpenSky(const Strip&, Dice&) {
    return {};
}

using Landform = QPainterPath (*)(const Strip&, Dice&);

struct Backdrop {
    const char* name;
    Landform layers[kLandLayers];  // Farthest first.
};

constexpr Backdrop kBackdrops[] = {
    {"peaks", {Peaks, Peaks, Peaks}},     {"forest", {Peaks, Forest, Forest}}, {"town", {Town, Town, Hills}},
    {"hills", {Hills, Hills, Hills}},     {"sea", {Waves, Waves, Waves}},      {"cavern", {Cavern, Cavern, Cavern}},
    {"hall", {Hall, Hall, Hall}},         {"realm", {Peaks, Town, Forest}},    {"waste", {Hills, Spikes, Spikes}},
    {"sky", {OpenSky, OpenSky, OpenSky}},
};

// The constructor stores the name unchecked, so an unknown one throws when the land is painted.
// Case matters.
const Backdrop& FindBackdrop(const QString& name) {
    for (const Backdrop& backdrop : kBackdrops) {
        if (name == backdrop.name) return backdrop;
    }
    throw Error("there is no backdrop \"" + name + "\"");
}

}  // namespace

Scenery::Scenery(const Recipe& recipe)
    : palette(Palette::Named(recipe.Text("palette", "royal"))),
      backdrop(recipe.Text("backdrop", "peaks")),
      light(recipe.Number("light", 0.8)),
      rays(recipe.Number("rays", 0.8)),
      horizon(recipe.Number("horizon", 0.74)),
      seed(recipe.Seed()) {
    if (!recipe.Flag("epic")) return;
    // Epic masterminds stand in a red storm, whatever their own colours.
    const Palette fire = Palette::Named("crimson");
    // The right side is worked out before the assignment, so the mixes still see the recipe's own
    // colours.
    palette = {palette.deep, Mix(palette.deep, fire.deep, 0.5), Mix(palette.dark, fire.base, 0.6), fire.glow,
               fire.pale};
    rays = 2;
}

void Scenery::Paint(Canvas& canvas, const QRectF& box) const {
    PaintSky(canvas, box);
    PaintLand(canvas, box);
}

void Scenery::PaintSky(Canvas& canvas, const QRectF& box) const {
    canvas.save();
    canvas.setClipRect(box, Qt::IntersectClip);
    // The sun follows the horizon: at 0.74 it stands 0.48 of the way down.
    const QPointF sun(box.center().x(), box.top() + box.height() * (horizon - 0.26));
    const double reach = qHypot(box.width(), box.height()) * 0.62;
    const auto lit = [&](const QColor& colour) { return Mix(palette.deep, colour, light); };
    QRadialGradient sky(sun, reach);
    sky.setStops({{0, lit(palette.glow)},
                  {0.22, lit(Mix(palette.base, palette.glow, 0.5))},
                  {0.55, lit(palette.base)},
                  {1, lit(palette.dark)}});
    canvas.fillRect(box, sky);
    if (rays > 0) PaintRays(canvas, sun, reach * 1.1, Faded(palette.glow, 0.3 * rays * light), phase);

    // No throw depends on `phase`, so between frames a star keeps its place and size while its
    // twinkle changes. Both branches below throw once, which keeps later stars in place whichever
    // branch is taken.
    Dice dice(seed);
    const double grain = qSqrt(reach) / 16;
    for (int star = 0, stars = int(reach / 9); star < stars; ++star) {
        const QPointF at = dice.Within(box);
        const double twinkle = 0.5 + 0.5 * qSin(2 * M_PI * (phase + dice.Between(0, 1)));
        const QColor colour = Faded(palette.pale, 0.1 + 0.6 * twinkle);
        if (star % 7 == 0) {
            canvas.Sparkle(at, grain * dice.Between(3, 6), colour);
        } else {
            canvas.Fill(Circle(at, grain * dice.Between(0.4, 1)), colour);
        }
    }
    canvas.restore();
}

void Scenery::PaintLand(Canvas& canvas, const QRectF& box) const {
    canvas.save();
    canvas.setClipRect(box, Qt::IntersectClip);
    Dice dice(seed + 1);
    const Backdrop& land = FindBackdrop(backdrop);
    const double rise = std::min(box.height(), box.width()) * 0.17;
    const QColor haze = Mix(palette.dark, palette.base, light);
    for (int layer = 0; layer < kLandLayers; ++layer) {
        // The layers divide the space below the horizon: at 0.74 they stand at 0.74, 0.844 and
        // 0.948 of the height. Their tones move towards the deep colour by 0.42, 0.71 and 1.
        const double ground = box.top() + box.height() * (horizon + (1 - horizon) * 0.4 * layer);
        const QPainterPath shape = land.layers[layer]({box, ground, rise}, dice);
        const QColor tone = Mix(haze, palette.deep, 0.42 + 0.29 * layer);
        // Mist gathers at the foot of each layer and sets off the next.
        const QRectF slope(0, ground - rise * 0.7, 1, rise * 1.4);
        // The same shape, lifted slightly and painted first, shows as a thin bright rim once the
        // layer covers the rest.
        canvas.Fill(shape.translated(0, -rise * 0.014), Faded(palette.glow, 0.3 * light));
        canvas.Fill(shape, Vertical(slope, {tone, Mix(tone, haze, 0.55 - 0.25 * layer)}));
    }
    PaintVignette(canvas, box, Faded(palette.deep, 0.6));
    canvas.restore();
}

void PaintRays(Canvas& canvas, QPointF centre, double radius, const QColor& colour, double phase) {
    constexpr double kPitch = 360.0 / kRayCount;
    QRadialGradient fade(centre, radius);
    fade.setStops({{0, colour}, {1, Faded(colour, 0)}});
    for (int ray = 0; ray < kRayCount; ++ray) {
        // A phase of 1 turns the rays by one pitch, 20 degrees, which puts each on its neighbour's
        // place, so an animation loops without a jump.
        const double angle = (ray + phase) * kPitch;
        canvas.Fill(Polygon({centre, Around(centre, radius, angle - kPitch / 4.5),
                             Around(centre, radius, angle + kPitch / 4.5)}),
                    fade);
    }
}

void PaintVignette(Canvas& canvas, const QRectF& box, const QColor& edge) {
    // In ObjectMode the coordinates are shares of the box, so the shade stretches with it. The
    // middle of a side lies at 0.5 / 0.75 = 0.67 of the radius, a third of the way into the fade;
    // a corner lies at 0.94.
    QRadialGradient shade({0.5, 0.5}, 0.75);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setStops({{0.5, Faded(edge, 0)}, {1, edge}});
    canvas.fillRect(box, shade);
}

}  // namespace art
