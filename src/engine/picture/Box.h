#pragma once

#include <QColor>
#include <QQuickItem>

/// The edge of a `Box`, set as `border.width` and `border.color`.
class BoxEdge : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width MEMBER width_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
public:
    qreal Width() const { return width_; }
    QColor Color() const { return color_; }

signals:
    void changed();

private:
    qreal width_ = 0;
    QColor color_ = Qt::black;
};

/// A rounded box with a fill that may run from `color` at the top to `bottomColor` at the bottom, an edge, and a soft
/// shadow or glow round it, drawn as one quad whose shader works out the outline. A CPU renderer pays for a rounded
/// Rectangle's many thin triangles; this costs only the pixels it covers. Decoration only.
class Box : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    /// Without one, the fill is `color` all the way down.
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(BoxEdge* border READ Border CONSTANT)
    /// The shadow has the box's shape, grown by `shadowSpread` and moved by `shadowOffset`, and fades out over
    /// `shadowReach` pixels. It shows only outside the box, so that a box with no fill is a ring of light or shade.
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor_ NOTIFY lookChanged)
    Q_PROPERTY(qreal shadowReach MEMBER shadowReach_ NOTIFY lookChanged)
    Q_PROPERTY(qreal shadowSpread MEMBER shadowSpread_ NOTIFY lookChanged)
    Q_PROPERTY(QPointF shadowOffset MEMBER shadowOffset_ NOTIFY lookChanged)
public:
    Box();

    BoxEdge* Border() { return &edge_; }

    struct Look {
        QColor top, bottom, edge, shadow;
        QSizeF size;
        float radius = 0, edgeWidth = 0, reach = 0, spread = 0;
        QPointF shadowOffset;

        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor color_ = Qt::white;
    QColor bottomColor_;
    qreal radius_ = 0;
    BoxEdge edge_;
    QColor shadowColor_ = Qt::transparent;
    qreal shadowReach_ = 0;
    qreal shadowSpread_ = 0;
    QPointF shadowOffset_;
};
