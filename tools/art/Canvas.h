#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include "Palette.h"

namespace art {

/// A picture being drawn, with the strokes that every kind of picture shares. Coordinates are pixels.
class Canvas : public QPainter {
public:
    /// Opaque pictures are stored as JPEG, the others as PNG.
    enum Ground { Opaque, Transparent };

    Canvas(QSize size, Ground ground);
    ~Canvas();

    QRectF Bounds() const { return image_.rect(); }
    QImage Finish();

    void Fill(const QPainterPath& shape, const QBrush& brush) { fillPath(shape, brush); }
    void Stroke(const QPainterPath& shape, const QBrush& brush, double width);
    /// A soft round light that fades to nothing at `radius`.
    void Glow(QPointF centre, double radius, const QColor& colour);
    /// A four-pointed glint.
    void Sparkle(QPointF centre, double radius, const QColor& colour);
    /// A faceted stone in a metal setting.
    void Gem(QPointF centre, double radius, const Palette& stone, const Palette& metal);
    /// A domed disc with a metal rim, to carry a number or an icon.
    void Medallion(QPointF centre, double radius, const Palette& face, const Palette& metal);

    /// An illustration in one flat colour.
    void Silhouette(const QString& icon, QPointF centre, double side, const QColor& colour);
    /// An illustration as the subject of a picture: inked, lit from the upper left and casting a shadow.
    void Figure(const QString& icon, QPointF centre, double side, const Palette& palette);
    /// One centred, outlined line, made smaller as needed to fit the box's width.
    void Heading(const QString& text, const QRectF& box, QFont font, const QBrush& fill, const QColor& outline);

private:
    QImage image_;
};

/// Repeatable chance for scattering things.
class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}
    double Between(double low, double high) { return low + generator_.generateDouble() * (high - low); }
    QPointF Within(const QRectF& box) { return {Between(box.left(), box.right()), Between(box.top(), box.bottom())}; }

private:
    QRandomGenerator generator_;
};

QRectF Inset(const QRectF& box, double by);
QRectF Square(QPointF centre, double radius);
/// The point at `degrees` clockwise from straight up.
QPointF Around(QPointF centre, double radius, double degrees);
QPainterPath Rounded(const QRectF& box, double radius);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath Polygon(const QPolygonF& corners);
/// A star with a point straight up.
QPainterPath Star(QPointF centre, int points, double outer, double inner);

/// Colours spread evenly from the top of the box to its bottom.
QLinearGradient Vertical(const QRectF& box, std::initializer_list<QColor> colours);
/// Polished metal: bands of light across the box's diagonal.
QLinearGradient Metal(const QRectF& box, const Palette& metal);

}  // namespace art
