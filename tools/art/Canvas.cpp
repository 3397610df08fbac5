/*
 * Gives QPainter an image of its own and builds the shared strokes on it. The painter is active
 * from construction until Finish, which ends it and returns the image, so all drawing has to come
 * before Finish. Round things are placed by centre and radius, which Square turns into a box and
 * Around into points on the rim.
 */
#include "Canvas.h"

#include <QtMath>

#include "Assets.h"
#include "Relief.h"

namespace art {

Canvas::Canvas(QSize size, Ground ground)
    : image_(size, ground == Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied) {
    image_.fill(ground == Opaque ? kNight : QColor(Qt::transparent));
    begin(&image_);
    setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
}

Canvas::~Canvas() {
    // Covers a canvas that is dropped before Finish, for instance by an exception. The image is a
    // member and dies before the QPainter base, so painting has to end here.
    if (isActive()) end();
}

QImage Canvas::Finish() {
    end();
    return image_;
}

void Canvas::Stroke(const QPainterPath& shape, const QBrush& brush, double width) {
    strokePath(shape, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::Glow(QPointF centre, double radius, const QColor& colour) {
    QRadialGradient light(centre, radius);
    // The light falls off faster than a straight line: 55% of the alpha is left at 0.35 of the
    // radius, 14% at 0.7.
    light.setStops({{0, colour},
                    {0.35, Faded(colour, colour.alphaF() * 0.55)},
                    {0.7, Faded(colour, colour.alphaF() * 0.14)},
                    {1, Faded(colour, 0)}});
    fillRect(Square(centre, radius), light);
}

void Canvas::Sparkle(QPointF centre, double radius, const QColor& colour) {
    Glow(centre, radius, Faded(colour, colour.alphaF() * 0.5));
    Fill(Star(centre, 4, radius, radius * 0.17), colour);
}

void Canvas::Gem(QPointF centre, double radius, const Palette& stone, const Palette& metal) {
    const QPainterPath setting = Star(centre, 2, radius * 1.4, radius * 1.15);
    Stroke(setting, metal.deep, radius * 0.25);
    Fill(setting, Metal(Square(centre, radius), metal));
    const QColor facets[] = {stone.glow, stone.dark, stone.base, stone.pale};
    // Even corners lie at the full radius and odd ones at 0.78 of it, so the stone is taller than
    // wide. Corner 4 falls on corner 0 and closes the last facet.
    const auto corner = [&](int i) { return Around(centre, i % 2 ? radius * 0.78 : radius, 90 * i); };
    for (int i = 0; i < 4; ++i) Fill(Polygon({centre, corner(i), corner(i + 1)}), facets[i]);
}

void Canvas::Medallion(QPointF centre, double radius, const Palette& face, const Palette& metal) {
    Fill(Circle(centre + QPointF(0, radius * 0.06), radius * 1.04), Faded(kInk, 0.55));
    Fill(Circle(centre, radius), Metal(Square(centre, radius), metal));
    const double inner = radius * 0.87;
    QRadialGradient dome(centre - QPointF(0, inner * 0.55), inner * 1.6);
    dome.setStops({{0, Mix(face.base, face.glow, 0.45)}, {0.5, face.base}, {1, face.dark}});
    Fill(Circle(centre, inner), dome);
    Stroke(Circle(centre, inner), Faded(face.deep, 0.7), radius * 0.035);
}

void Canvas::Silhouette(const QString& icon, QPointF centre, double side, const QColor& colour) {
    const QImage image = Tinted(IconMask(icon, qRound(side)), colour);
    drawImage(Square(centre, image.width() / 2.0).topLeft(), image);
}

void Canvas::Figure(const QString& icon, QPointF centre, double side, const Palette& palette) {
    const QImage image = Relief(IconMask(icon, qRound(side), qCeil(side * 0.08)), palette);
    // Centred by the image's width, which includes the margin. Whole pixels keep an unscaled
    // canvas from resampling the picture.
    drawImage(Square(centre, image.width() / 2.0).topLeft().toPoint(), image);
}

void Canvas::Heading(const QString& text, const QRectF& box, QFont font, const QBrush& fill, const QColor& outline) {
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // Rounding down keeps the line inside the box: 27 pixels for text 600 wide in a box of 412
    // become 18. The metrics are taken again afterwards, since the font may have changed.
    if (natural > box.width()) font.setPixelSize(int(font.pixelSize() * box.width() / natural));
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    // addText wants the left end of the baseline: half the advance to the left and half a
    // capital's height below the centre.
    letters.addText(box.center() + QPointF(-metrics.horizontalAdvance(text), metrics.capHeight()) / 2, font, text);
    const double weight = font.pixelSize() * 0.11;
    // Drawn before the fill, which hides the inner half of the stroke; the small drop makes the
    // lower edge heavier.
    if (outline.alpha() > 0) Stroke(letters.translated(0, weight * 0.25), outline, weight);
    Fill(letters, fill);
}

QRectF Inset(const QRectF& box, double by) {
    return box.adjusted(by, by, -by, -by);
}

QRectF Square(QPointF centre, double radius) {
    // An empty box inset by a negative amount grows, here to a side of twice the radius.
    return Inset(QRectF(centre, centre), -radius);
}

QPointF Around(QPointF centre, double radius, double degrees) {
    // Since y grows downwards, 0 degrees gives (0, -radius) and 90 gives (radius, 0).
    return centre + radius * QPointF(qSin(qDegreesToRadians(degrees)), -qCos(qDegreesToRadians(degrees)));
}

QPainterPath Rounded(const QRectF& box, double radius) {
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath shape;
    shape.addEllipse(centre, radius, radius);
    return shape;
}

QPainterPath Polygon(const QPolygonF& corners) {
    QPainterPath shape;
    shape.addPolygon(corners);
    shape.closeSubpath();
    return shape;
}

QPainterPath Star(QPointF centre, int points, double outer, double inner) {
    QPolygonF corners;
    // Outer and inner corners take turns, starting with an outer one: 5 points make 10 corners, 36
    // degrees apart.
    for (int i = 0; i < 2 * points; ++i) corners << Around(centre, i % 2 ? inner : outer, 180.0 * i / points);
    return Polygon(corners);
}

QLinearGradient Vertical(const QRectF& box, std::initializer_list<QColor> colours) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    double index = 0;
    // Three colours land at 0, 0.5 and 1. The list needs at least two, or the step is 0 / 0.
    for (const QColor& colour : colours) gradient.setColorAt(index++ / double(colours.size() - 1), colour);
    return gradient;
}

QLinearGradient Metal(const QRectF& box, const Palette& metal) {
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setStops({{0, metal.pale},
                       {0.18, metal.glow},
                       {0.42, metal.base},
                       {0.58, metal.glow},
                       {0.8, metal.base},
                       {1, Mix(metal.base, metal.dark, 0.6)}});
    return gradient;
}

}  // namespace art
