/*
 * Draws a treasure chest in one of three stages of opening, chosen by the recipe's "step".
 * DrawChest layers from back to front: rays, a raised lid, the coin heap, a lowered lid, the
 * trunk, then lock and gems. The order makes the trunk hide the foot of the heap, so parts must
 * not be swapped.
 */
#include "Kinds.h"
#include "Scenery.h"

namespace art {
namespace {

// The trunk spans x 86 to 426, centred on 256. The mouth is the middle of its top edge, and the
// treasure, rays and lock are placed from it.
constexpr QRectF kTrunk(86, 280, 340, 170);
constexpr QPointF kMouth(256, 280);

/// Planks under two straps, edged in metal.
void PaintWood(Canvas& canvas, const QPainterPath& shape, const Palette& wood, const Palette& metal) {
    const QRectF box = shape.boundingRect();
    canvas.save();
    canvas.setClipPath(shape);
    canvas.fillRect(box, Vertical(box, {Mix(wood.base, wood.glow, 0.25), wood.base, wood.dark}));
    for (double y = box.top() + 42; y < box.bottom(); y += 42) {
        canvas.fillRect(QRectF(box.left(), y, box.width(), 3), Faded(wood.deep, 0.55));
    }
    // The strap positions are canvas coordinates, not offsets from the shape, so lid and trunk
    // straps line up; 132 to 162 and 350 to 380 mirror each other about x 256.
    for (double x : {132, 350}) {
        const QRectF strap(x, box.top(), 30, box.height());
        canvas.fillRect(strap.adjusted(-3, 0, 3, 0), metal.deep);
        canvas.fillRect(strap, Metal(strap, metal));
        for (double y = box.top() + 26; y < box.bottom(); y += 40) canvas.Fill(Circle({x + 15, y}, 4.5), metal.dark);
    }
    canvas.restore();
    canvas.Stroke(shape, metal.deep, 22);
    canvas.Stroke(shape, Metal(box, metal), 14);
}

// The foot is the y of the lower edge, and the lid rises from it by the height. It overhangs the
// trunk by 6 on both sides.
QPainterPath Lid(double foot, double height) {
    QPainterPath lid({kTrunk.left() - 6, foot});
    lid.cubicTo(kTrunk.left() - 6, foot - height * 0.7, 110, foot - height, 170, foot - height);
    lid.lineTo(342, foot - height);
    lid.cubicTo(402, foot - height, kTrunk.right() + 6, foot - height * 0.7, kTrunk.right() + 6, foot);
    lid.closeSubpath();
    return lid;
}

void PaintTreasure(Canvas& canvas, double height) {
    const Palette gold = Palette::Named("gold");
    canvas.Glow(kMouth, 120 + 2 * height, gold.pale);
    Dice dice(1);
    for (int coin = 0; coin < 70; ++coin) {
        const double across = dice.Between(-1, 1);
        // The parabola brings the heap down to nothing at 146 either side of the mouth. Later
        // coins lie lower and in front: at the middle with height 56, coin 0 sits 56 up and coin
        // 35 sits 28 up.
        const QPointF at = kMouth + QPointF(across * 146, -height * (1 - across * across) * (1 - coin / 70.0));
        canvas.Medallion(at, 15, Palette::Named("recruit"), gold);
    }
}

}  // namespace

QImage DrawChest(const Recipe& recipe) {
    Canvas canvas({512, 512}, Canvas::Transparent);
    const Palette wood = Palette::Named(recipe.Text("palette", "earth"));
    const Palette metal = Palette::Named(recipe.Text("frame", "gold"));
    const int step = int(recipe.Number("step"));
    const int gems = int(recipe.Number("rank"));
    if (step > 0) PaintRays(canvas, kMouth - QPointF(0, 24), 256, Faded(Palette::Named("gold").glow, 0.5 * step));

    if (step == 2) {
        Palette inside = wood;
        inside.base = wood.dark;
        PaintWood(canvas, Lid(kTrunk.top(), 180), inside, metal);
    }
    if (step > 0) PaintTreasure(canvas, step == 2 ? 56 : 18);
    // Step 0 rests the lid on the trunk at y 280. Step 1 lifts its foot to 228 and flattens it to
    // 116, which leaves a gap of 52 for the coins. At step 2 the lid is already painted behind
    // them, with a darker base for its inside.
    if (step < 2) PaintWood(canvas, Lid(kTrunk.top() - step * 52, 130 - step * 14), wood, metal);
    PaintWood(canvas, Rounded(kTrunk, 10), wood, metal);

    const QPointF lock = kMouth + QPointF(0, 52);
    canvas.Medallion(lock, 66, wood, metal);
    canvas.Figure(recipe.Text("icon", "key"), lock, 86, metal);
    // The row is centred on x 256 whatever the count: three gems stand at 206, 256 and 306.
    for (int i = 0; i < gems; ++i)
        canvas.Gem({256 + (i - (gems - 1) / 2.0) * 50, kTrunk.bottom() - 6}, 17, wood, metal);
    return canvas.Finish();
}

}  // namespace art
