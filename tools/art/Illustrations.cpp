/*
 * Paints the general pictures of the game, from single icons to a full rules page. The painters
 * share a pattern: make a canvas, lay down a ground, put the icon on it, then any writing, and
 * finish the canvas. Several accept a "size" of their own, so they measure from the canvas, mostly
 * by its short side; the logo and the page have a fixed size and use plain coordinates.
 * PaintCaption serves the figure, the badge and the illustration and comes last, so that its words
 * lie over the icon.
 */
#include "Assets.h"
#include "Emblem.h"
#include "Kinds.h"
#include "Prose.h"
#include "Scenery.h"

namespace art {
namespace {

double ShortSide(const QRectF& box) {
    return std::min(box.width(), box.height());
}

/// Writes the recipe's "text", if any, across the foot of the picture.
void PaintCaption(Canvas& canvas, const Recipe& recipe) {
    if (recipe.Text("text").isEmpty()) return;
    const QRectF box = canvas.Bounds();
    const double height = ShortSide(box) * recipe.Number("textScale", 0.24);
    // A tenth of the line's height stays free below it. On a 512 by 384 picture the line is 92
    // high and starts at about y 283.
    const QRectF line(box.width() * 0.05, box.bottom() - height * 1.1, box.width() * 0.9, height);
    canvas.Heading(recipe.Text("text"), line, TitleFont(int(height * 0.85)), Vertical(line, {Qt::white, kPaper, kGold}),
                   kInk);
}

}  // namespace

QImage DrawGlyph(const Recipe& recipe) {
    Canvas canvas(recipe.Size({128, 128}), Canvas::Transparent);
    const QRectF box = canvas.Bounds();
    canvas.Silhouette(recipe.Text("icon"), box.center(), ShortSide(box), QColor(recipe.Text("colour", "#ffffff")));
    return canvas.Finish();
}

QImage DrawFigure(const Recipe& recipe) {
    Canvas canvas(recipe.Size({256, 256}), Canvas::Transparent);
    const QRectF box = canvas.Bounds();
    const Palette palette = Palette::Named(recipe.Text("palette", "gold"));
    if (recipe.Flag("halo")) {
        canvas.Glow(box.center(), ShortSide(box) / 2, Faded(palette.base, 0.9));
        PaintRays(canvas, box.center(), ShortSide(box) / 2, Faded(palette.glow, 0.8));
    }
    // Set after the halo, which therefore keeps its full strength; it still holds when the caption
    // is painted.
    canvas.setOpacity(recipe.Number("opacity", 1));
    const double caption = recipe.Text("text").isEmpty() ? 0 : ShortSide(box) * 0.16;
    // A caption shrinks the figure by 0.16 of the short side and lifts it by half of that, so its
    // top edge stays put and the room opens at the foot. At 256 the side falls from about 225 to
    // 184 and the centre rises by 20.
    const double side = ShortSide(box) * recipe.Number("scale", recipe.Flag("halo") ? 0.74 : 0.88) - caption;
    if (recipe.fields.contains("icon"))
        canvas.Figure(recipe.Text("icon"), box.center() - QPointF(0, caption / 2), side, palette);
    PaintCaption(canvas, recipe);
    return canvas.Finish();
}

QImage DrawBadge(const Recipe& recipe) {
    Canvas canvas(recipe.Size({128, 128}), Canvas::Transparent);
    const QRectF box = canvas.Bounds();
    const Palette palette = Palette::Named(recipe.Text("palette", "royal"));
    const double radius = ShortSide(box) * 0.45;
    canvas.Medallion(box.center(), radius, palette, Palette::Named(recipe.Text("frame", "gold")));
    if (recipe.fields.contains("icon")) {
        // The copy brightens the icon's glow without changing the medallion, which shares the
        // palette.
        Palette pale = palette;
        pale.glow = Mix(palette.glow, Qt::white, 0.65);
        const double lift = recipe.Text("text").isEmpty() ? 0 : radius * 0.15;
        // Taking twice the lift off the size and moving up by one lift keeps the top edge in
        // place, as in DrawFigure.
        canvas.Figure(recipe.Text("icon"), box.center() - QPointF(0, lift),
                      2 * (radius * recipe.Number("scale", 0.66) - lift), pale);
    }
    PaintCaption(canvas, recipe);
    return canvas.Finish();
}

QImage DrawEmblem(const Recipe& recipe) {
    Canvas canvas(recipe.Size({96, 96}), Canvas::Transparent);
    Emblem::Named(recipe.Text("name")).Paint(canvas, canvas.Bounds().center(), ShortSide(canvas.Bounds()) * 0.45);
    return canvas.Finish();
}

QImage DrawIllustration(const Recipe& recipe) {
    Canvas canvas(recipe.Size({512, 384}), Canvas::Opaque);
    const QRectF box = canvas.Bounds();
    const Scenery scenery(recipe);
    scenery.Paint(canvas, box);
    if (recipe.fields.contains("icon")) {
        const QPointF centre(box.width() * recipe.Number("x", 0.5), box.height() * recipe.Number("y", 0.51));
        canvas.setOpacity(recipe.Number("opacity", 1));
        canvas.Figure(
            recipe.Text("icon"), centre, ShortSide(box) * recipe.Number("scale", 0.8),
            Palette::Named(recipe.Text("tint", recipe.Flag("epic") ? "gold" : recipe.Text("palette", "royal"))));
        // Back to full before the caption, so that a faint figure does not fade the words.
        canvas.setOpacity(1);
    }
    PaintCaption(canvas, recipe);
    return canvas.Finish();
}

QImage DrawLogo(const Recipe& recipe) {
    Canvas canvas({720, 280}, Canvas::Transparent);
    const Palette palette = Palette::Named(recipe.Text("palette", "gold")), gold = Palette::Named("gold");
    const QPointF crest(360, 88);
    // The two spikes mirror each other, with tips at x 40 and 680. Their roots lie within the
    // crest's radius of 80, so the medallion must be painted after them.
    for (double side : {-1, 1}) {
        const QPointF root = crest + QPointF(side * 70, 30);
        canvas.Fill(Polygon({root - QPointF(0, 5), root + QPointF(side * 250, 0), root + QPointF(0, 5)}), kGold);
        canvas.Gem(root + QPointF(side * 50, 0), 12, palette, gold);
    }
    canvas.Medallion(crest, 80, palette, gold);
    canvas.Figure(recipe.Text("icon"), crest, 104, gold);
    const QRectF line(14, 168, 692, 104);
    canvas.Heading(recipe.Text("text"), line, TitleFont(100), Vertical(line, {Qt::white, gold.glow, gold.base}), kInk);
    return canvas.Finish();
}

QImage DrawPlate(const Recipe& recipe) {
    Canvas canvas(recipe.Size({320, 80}), Canvas::Transparent);
    const Palette face = Palette::Named(recipe.Text("palette", "night"));
    const QString frame = recipe.Text("frame", "gold");
    // A plate without a rim fills the canvas to its edges with square corners. With one, the inset
    // of 2 keeps the stroke inside the canvas. "none" is not a palette and must not reach
    // Palette::Named.
    const bool rimmed = frame != "none";
    const QRectF box = Inset(canvas.Bounds(), rimmed ? 2 : 0);
    canvas.Fill(Rounded(box, rimmed ? 10 : 0), Vertical(box, {face.base, face.dark}));
    if (rimmed) canvas.Stroke(Rounded(box, 10), Metal(box, Palette::Named(frame)), 2);
    return canvas.Finish();
}

QImage DrawPage(const Recipe& recipe) {
    Canvas canvas({1280, 720}, Canvas::Opaque);
    const Scenery scenery(recipe);
    scenery.Paint(canvas, canvas.Bounds());
    // The figure is centred at x 260 with a size of 380, so it ends near 450, clear of the panel
    // at 510.
    canvas.Figure(recipe.Text("icon"), {260, 360}, 380, scenery.palette);
    const QRectF panel(510, 60, 710, 600), heading(540, 84, 650, 90);
    canvas.Fill(Rounded(panel, 18), Faded(kNight, 0.86));
    canvas.Stroke(Rounded(panel, 18), Metal(panel, Palette::Named("gold")), 3);
    canvas.Heading(recipe.Text("title"), heading, TitleFont(60), kGold, kInk);
    const QStringList paragraphs = recipe.fields["rules"].toVariant().toStringList();
    Prose{paragraphs, QRectF(550, 180, 630, 450), {}, 38, 26, kPaper, kGold}.Paint(canvas);
    return canvas.Finish();
}

}  // namespace art
