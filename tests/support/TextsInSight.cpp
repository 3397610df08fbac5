#include "support/TextsInSight.h"

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/SceneObject.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"

namespace {

/// Less than this, in window pixels, is the rounding of a layout and no fault.
constexpr qreal kSlack = 1.5;
/// An item fading out, or not yet in, does not hide a text.
constexpr qreal kFaint = 0.05;

bool IsText(const QQuickItem& item) {
    return item.inherits("QQuickText") && !item.property("text").toString().isEmpty();
}

qreal OpacityOf(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) opacity *= at->opacity();
    return opacity;
}

/// The items of the window from the first drawn to the last: children in the order of their z, those below zero under
/// their parent.
void InDrawingOrder(QQuickItem& item, QList<QQuickItem*>& order) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (child->z() < 0) InDrawingOrder(*child, order);
    }
    order.append(&item);
    for (QQuickItem* child : children) {
        if (child->z() >= 0) InDrawingOrder(*child, order);
    }
}

/// What the clipping boxes round the item leave of the window, and the innermost box that clips.
std::pair<QRectF, const QQuickItem*> ClipOf(const QQuickItem& item) {
    QRectF left(QPointF(), item.window()->size());
    const QQuickItem* innermost = nullptr;
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (!at->clip()) continue;
        const QRectF box = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        if (!innermost && !box.contains(item.mapRectToScene(item.boundingRect()))) innermost = at;
        left &= box;
    }
    return {left, innermost};
}

QColor ColorOf(const QQuickItem& item) {
    return item.property("color").value<QColor>();
}

/// The width of the edge of a box or a rectangle, 0 when it has none that shows.
qreal EdgeOf(const QQuickItem& item) {
    const auto* edge = item.property("border").value<QObject*>();
    if (!edge || edge->property("color").value<QColor>().alpha() == 0) return 0;
    return edge->property("width").toReal();
}

/// Whether the item draws something over that part of the window, by more than `least` each way.
bool DrawsOver(const QQuickItem& item, const QRectF& area, qreal least) {
    if (!(item.flags() & QQuickItem::ItemHasContents) || OpacityOf(item) < kFaint) return false;
    const QRectF drawn = item.mapRectToScene(item.boundingRect()) & ClipOf(item).first;
    const QRectF overlap = drawn & area;
    if (overlap.width() < least || overlap.height() < least) return false;
    if (const auto* picture = qobject_cast<const Picture*>(&item)) {
        return (picture->HasSprite() || picture->property("solid").toBool()) && ColorOf(item).alpha() > 0;
    }
    if (item.inherits("QQuickRectangle") || item.inherits("Box")) {
        const QJSValue gradient = item.property("gradient").value<QJSValue>();
        const bool filled = ColorOf(item).alpha() > 0 || !(gradient.isUndefined() || gradient.isNull());
        const qreal edge = EdgeOf(item);
        // A ring covers only its edge.
        return filled || (edge > 0 && !drawn.adjusted(edge, edge, -edge, -edge).contains(area));
    }
    return true;
}

/// The nearest object round the item, itself included, that takes the pointer from what lies behind: a window.
const SceneObject* WindowOf(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (const auto* object = qobject_cast<const SceneObject*>(at); object && object->IsBlocking()) return object;
    }
    return nullptr;
}

/// The names of the scene objects round the item, the outermost first, as far as the nearest window.
QString PathOf(const QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* at = &item; at && names.size() < 5; at = at->parentItem()) {
        const auto* object = qobject_cast<const SceneObject*>(at);
        if (object && !object->Name().isEmpty()) names.prepend(object->Name());
        if (object && object->IsBlocking()) break;
    }
    return names.isEmpty() ? QString(item.metaObject()->className()) : names.join('/');
}

QString Where(const QRectF& rect) {
    return QString("(%1,%2 %3x%4)")
        .arg(qRound(rect.x()))
        .arg(qRound(rect.y()))
        .arg(qRound(rect.width()))
        .arg(qRound(rect.height()));
}

QString Quoted(const QQuickItem& text) {
    const auto* label = qobject_cast<const Label*>(text.parentItem());
    QString words = label ? label->PlainText() : text.property("text").toString();
    words.replace('\n', ' ');
    return '"' + (words.size() > 48 ? words.left(45) + "..." : words) + "\" in " + PathOf(text);
}

}  // namespace

QStringList TextsOutOfSight(const QQuickItem& root) {
    QList<QQuickItem*> order;
    InDrawingOrder(*root.window()->contentItem(), order);
    const QRectF window(QPointF(), root.window()->size());
    QStringList faults;
    for (qsizetype at = 0; at < order.size(); ++at) {
        const QQuickItem& text = *order[at];
        if (!IsText(text) || (&text != &root && !root.isAncestorOf(&text)) || OpacityOf(text) < kFaint) continue;
        const SceneObject* own = WindowOf(text);
        // The table's own labels lie under whatever a window or a dimmer shows over it.
        if (!own) continue;
        const QRectF drawn = text.mapRectToScene(text.boundingRect());
        const auto [clip, clipper] = ClipOf(text);
        const QRectF shown = drawn & clip;
        // Scrolled away, or behind the edge of a list.
        if (shown.width() < kSlack || shown.height() < kSlack) continue;

        const QString what = Quoted(text);
        if (!window.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(drawn)) {
            faults << what + " reaches out of the window at " + Where(drawn);
        } else if (clipper) {
            const bool scrolls = clipper->inherits("QQuickFlickable") &&
                                 (clipper->property("contentHeight").toReal() > clipper->height() + kSlack ||
                                  clipper->property("contentWidth").toReal() > clipper->width() + kSlack);
            if (!scrolls) faults << what + " is cut by " + PathOf(*clipper) + " at " + Where(shown);
        }
        if (text.property("truncated").toBool()) faults << what + " is cut short at " + Where(shown);

        // A line's box holds more than its letters: what grazes the top or the bottom of it covers none of them.
        const qreal line = drawn.height() / std::max(1, text.property("lineCount").toInt());
        for (qsizetype later = at + 1; later < order.size(); ++later) {
            const QQuickItem& over = *order[later];
            if (text.isAncestorOf(&over) || !DrawsOver(over, shown, std::max(kSlack, line / 4))) continue;
            // One window shown over another.
            if (const SceneObject* window = WindowOf(over); window && window != own && !window->isAncestorOf(&text))
                continue;
            faults << what + " lies under " + PathOf(over) + " (" + over.metaObject()->className() + ") at " +
                          Where(shown & over.mapRectToScene(over.boundingRect()));
            break;
        }
    }
    return faults;
}
