/*
 * Draws a card sleeve in one of two styles and finishes both alike. A recipe with a "pattern"
 * field gets a heraldic badge on patterned cloth; without one, its figure stands before a Scenery.
 * The style is painted under a rounded clip, which is lifted before the border, gems, heading and
 * rim go on top.
 */
#include "Assets.h"
#include "Card.h"
#include "Kinds.h"
#include "Scenery.h"

namespace art {
namespace {

constexpr QPointF kCentre(250, 354);

void PaintPattern(Canvas& canvas, const QString& pattern, const QColor& thread) {
    constexpr int kPitch = 64;
    if (pattern == "rays") return PaintRays(canvas, kCentre, 620, thread);
    if (pattern == "rings") {
        for (int radius = 170; radius < 440; radius += 30)
            canvas.Stroke(Star(kCentre, 16, radius + 14, radius), thread, 2);
        return;
    }
    // Unknown names are refused before the loop, so its else branch can only mean "scales".
    if (pattern != "lattice" && pattern != "scales") throw Error("there is no pattern \"" + pattern + "\"");
    for (int row = -12; row <= 12; ++row) {
        for (int column = -4; column <= 4; ++column) {
            // Rows are 32 apart and odd ones shift by half a pitch. For negative odd rows the
            // remainder is -1, which still counts as true: row -1, column 0 lands at (282, 322).
            const QPointF at = kCentre + QPointF(column + (row % 2 ? 0.5 : 0), row * 0.5) * kPitch;
            if (pattern == "lattice") {
                canvas.Stroke(Star(at, 4, kPitch * 0.42, kPitch * 0.13), thread, 2);
            } else {
                QPainterPath scale(at + QPointF(-kPitch / 2.0, 0));
                scale.arcTo(Square(at, kPitch / 2.0), 180, 180);
                canvas.Stroke(scale, thread, 2);
            }
        }
    }
}

void PaintHeraldry(Canvas& canvas, const Recipe& recipe, const Palette& cloth, const Palette& metal) {
    canvas.fillRect(kCardBox, cloth.dark);
    canvas.Glow(kCentre, 460, Faded(cloth.base, 0.9));
    PaintPattern(canvas, recipe.Text("pattern"), Faded(cloth.glow, 0.22));
    PaintVignette(canvas, kCardBox, Faded(cloth.deep, 0.9));
    const QPainterPath points = Star(kCentre, 8, 188, 128);
    canvas.Fill(points, cloth.deep);
    canvas.Stroke(points, Metal(Square(kCentre, 188), metal), 4);
    canvas.Medallion(kCentre, 138, cloth, metal);
    canvas.Figure(recipe.Text("icon"), kCentre, 172, metal);
}

void PaintScene(Canvas& canvas, const Recipe& recipe, const Palette& metal) {
    Scenery scenery(recipe);
    // Overrides the recipe's horizon. PaintSky puts the sun 0.26 higher, so it shines from half
    // the height of the card, behind the figure.
    scenery.horizon = 0.76;
    scenery.Paint(canvas, kCardBox);
    canvas.Fill(Circle(kCentre, 186), Faded(scenery.palette.deep, 0.3));
    canvas.Stroke(Circle(kCentre, 186), Metal(Square(kCentre, 186), metal), 5);
    // An epic scenery has already turned its palette red, so the figure takes the frame's metal
    // instead.
    canvas.Figure(recipe.Text("icon"), kCentre, 316, recipe.Flag("epic") ? metal : scenery.palette);
}

}  // namespace

QImage DrawSleeve(const Recipe& recipe) {
    Canvas canvas(kCardSize, Canvas::Transparent);
    const Palette cloth = Palette::Named(recipe.Text("palette", "royal"));
    const Palette metal = Palette::Named(recipe.Text("frame", "gold"));
    canvas.setClipPath(Rounded(Inset(kCardBox, 3), kCardCorner));
    // The field's presence decides, not its value: an unknown pattern throws rather than falling
    // back to a scene.
    if (recipe.fields.contains("pattern")) {
        PaintHeraldry(canvas, recipe, cloth, metal);
    } else {
        PaintScene(canvas, recipe, metal);
    }
    canvas.setClipping(false);

    const QRectF border = Inset(kCardBox, 32);
    canvas.Stroke(Rounded(border, 8), Metal(border, metal), 3);
    for (QPointF corner : {border.topLeft(), border.topRight(), border.bottomLeft(), border.bottomRight()}) {
        canvas.Gem(corner, 12, cloth, metal);
    }
    const QRectF caption(56, 572, 388, 80);
    canvas.Heading(recipe.Text("text"), caption, TitleFont(58), Vertical(caption, {Qt::white, metal.glow}), kInk);
    PaintCardRim(canvas, metal, 10);
    return canvas.Finish();
}

}  // namespace art
