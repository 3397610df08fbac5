#include "Assets.h"
#include "Kinds.h"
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
    const double side = ShortSide(box) * recipe.Number("scale", recipe.Flag("halo") ? 0.74 : 0.88);
    if (recipe.fields.contains("icon")) canvas.Figure(recipe.Text("icon"), box.center(), side, palette);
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
        Palette pale = palette;
        pale.glow = Mix(palette.glow, Qt::white, 0.65);
        canvas.Figure(recipe.Text("icon"), box.center(), radius * 2 * recipe.Number("scale", 0.66), pale);
    }
    PaintCaption(canvas, recipe);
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
        canvas.Figure(recipe.Text("icon"), centre, ShortSide(box) * recipe.Number("scale", 0.8),
                      Palette::Named(recipe.Text("tint", recipe.Text("palette", "royal"))));
        canvas.setOpacity(1);
    }
    PaintCaption(canvas, recipe);
    return canvas.Finish();
}

}  // namespace art
