/*
 * Paints what a player chooses to show: a round avatar, the ring that goes over it, a table mat
 * and an animated effect. Avatar and ring are separate pictures that share a centre and matching
 * radii, so a change to one set of sizes must suit the other. The mat and the effect start from
 * the recipe's scenery, and the effect redraws it for each phase of the animation.
 */
#include <QtMath>

#include "Atlas.h"
#include "Kinds.h"
#include "Scenery.h"

namespace art {
namespace {

// An avatar and its frame are shown in the same square: the frame's band covers the avatar's edge.
constexpr QSize kSeatSize(256, 256);
constexpr QPointF kSeatCentre(128, 128);
// Even at rank 0 the band is 12 wide and covers radii 98 to 110, while the avatar's rim lies
// between 104 and 108.
constexpr double kAvatarRadius = 108, kBandRadius = 104;

/// Points behind the band, more of them and longer as the rank rises.
void PaintPoints(Canvas& canvas, int rank, const Palette& metal) {
    if (rank < 3) return;
    // Ranks 3 and 4 get four points, 5 and 6 get eight, and 7 upward gets sixteen.
    const int count = rank < 5 ? 4 : rank < 7 ? 8 : 16;
    for (int i = 0; i < count; ++i) {
        const double angle = 45 + 360.0 * i / count;
        // Angles start at 45 degrees, so a quarter of the way round is again a corner: with eight
        // points these are i = 0, 2, 4 and 6. Corners have room for long points, 149.2 from the
        // centre at rank 7, whereas the sides of the square are only 128 away and their points
        // stop at 125.
        const bool towardCorner = i * 4 % count == 0;
        const QPainterPath point = Polygon({Around(kSeatCentre, kBandRadius, angle - (towardCorner ? 11 : 7)),
                                            Around(kSeatCentre, towardCorner ? 124 + 3.6 * rank : 125, angle),
                                            Around(kSeatCentre, kBandRadius, angle + (towardCorner ? 11 : 7))});
        canvas.Stroke(point, metal.deep, 4);
        canvas.Fill(point, Metal(point.boundingRect(), metal));
    }
}

}  // namespace

QImage DrawAvatar(const Recipe& recipe) {
    Canvas canvas(kSeatSize, Canvas::Transparent);
    const Scenery scenery(recipe);
    const QPainterPath disc = Circle(kSeatCentre, kAvatarRadius - 2);
    canvas.setClipPath(disc);
    scenery.Paint(canvas, Square(kSeatCentre, kAvatarRadius));
    canvas.Figure(recipe.Text("icon"), kSeatCentre, 152,
                  recipe.Flag("epic") ? Palette::Named("gold") : scenery.palette);
    // The rim is stroked along the clip path itself, so with clipping still on its outer half
    // would be lost.
    canvas.setClipping(false);
    canvas.Stroke(disc, Mix(scenery.palette.base, scenery.palette.glow, 0.4), 4);
    return canvas.Finish();
}

QImage DrawFrame(const Recipe& recipe) {
    Canvas canvas(kSeatSize, Canvas::Transparent);
    const Palette metal = Palette::Named(recipe.Text("frame", "gold"));
    const Palette stone = Palette::Named(recipe.Text("palette", "royal"));
    const int rank = int(recipe.Number("rank"));
    const QPainterPath band = Circle(kSeatCentre, kBandRadius);
    const double width = 12 + rank * 0.6;
    // The points start on the band's centre line and go first, so that the band covers their
    // roots.
    PaintPoints(canvas, rank, metal);
    canvas.Stroke(band, metal.deep, width + 4);
    canvas.Stroke(band, Metal(canvas.Bounds(), metal), width);
    canvas.Stroke(band, Faded(stone.dark, 0.8), rank < 6 ? 1.5 : 5);
    // One stone a rank, spread evenly about the top.
    for (int i = 0; i < rank; ++i) {
        // Stones stand 30 degrees apart: rank 3 puts them at -30, 0 and 30. Twelve fill the ring.
        canvas.Gem(Around(kSeatCentre, kBandRadius, (i - (rank - 1) / 2.0) * 30), 9, stone, metal);
    }
    if (!recipe.Text("icon").isEmpty()) {
        const QPointF crest(128, 226);
        canvas.Medallion(crest, 27, stone, metal);
        canvas.Silhouette(recipe.Text("icon"), crest, 34, Qt::white);
    }
    return canvas.Finish();
}

QImage DrawMat(const Recipe& recipe) {
    Canvas canvas(recipe.Size({1440, 1080}), Canvas::Opaque);
    const QRectF box = canvas.Bounds();
    const Scenery scenery(recipe);
    scenery.Paint(canvas, box);
    // Cards must stand out on any mat, so it is veiled and its device is only a watermark.
    canvas.fillRect(box, Faded(Mix(scenery.palette.dark, kNight, 0.45), 0.42));
    if (!recipe.Text("icon").isEmpty()) {
        const double radius = box.height() * 0.25;
        // One faint colour serves the circle, the star and the icon, so "watermark" sets the
        // strength of the whole device.
        const QColor thread = Faded(scenery.palette.glow, recipe.Number("watermark", 0.1));
        canvas.Stroke(Circle(box.center(), radius), thread, 5);
        canvas.Stroke(Star(box.center(), 24, radius * 1.14, radius * 1.05), thread, 3);
        canvas.Silhouette(recipe.Text("icon"), box.center(), radius * 1.4, thread);
    }
    return canvas.Finish();
}

QImage DrawEffect(const Recipe& recipe) {
    constexpr QSize kFrame(480, 360);
    constexpr QPointF kCentre(240, 176);
    constexpr int kSparks = 26;
    Scenery scenery(recipe);
    return DrawAtlas(kFrame, kFrame, Canvas::Opaque, [&](Canvas& canvas, double phase) {
        const auto reach = [&](double age) { return 70 + 190 * (recipe.Flag("inward") ? 1 - age : age); };
        const auto light = [&](double age) { return Faded(scenery.palette.pale, qSin(M_PI * age)); };
        // The scenery is shared by all frames, so its phase must be set before it paints.
        scenery.phase = phase;
        scenery.Paint(canvas, QRectF({}, kFrame));
        canvas.Stroke(Circle(kCentre, reach(phase)), light(phase), 8 - 6 * phase);
        // Starting again from the same seed gives a spark the same offset and size in every frame;
        // a generator kept across frames would make the sparks jump about.
        Dice dice(recipe.Seed());
        for (int spark = 0; spark < kSparks; ++spark) {
            // Sparks run through the same cycle as the ring, out of step with it. At phase 0.75 an
            // offset of 0.5 wraps to age 0.25, which is 117.5 from the centre, or 212.5 when
            // inward. Light is zero at ages 0 and 1, so the wrap does not show.
            const double age = std::fmod(phase + dice.Between(0, 1), 1);
            canvas.Sparkle(Around(kCentre, reach(age), 360.0 * spark / kSparks), dice.Between(7, 16), light(age));
        }
        // The cosine completes one turn over the phase, so the figure swells between 186 and 214
        // and ends at the size it began with.
        canvas.Figure(recipe.Text("icon"), kCentre, 200 + 14 * qCos(2 * M_PI * phase), scenery.palette);
    });
}

}  // namespace art
