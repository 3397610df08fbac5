// The pose of a flat object. Code counts y upwards and Qt downwards; this file and Screen convert.

#include <QMatrix4x4>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

/// What code has done to a flat object, on top of where QML puts it, so that neither undoes the other.
class Placement : public QQuickTransform {
public:
    explicit Placement(SceneObject* object) : QQuickTransform(object), object_(object) {
        appendToItem(object);
        // The matrix turns and scales about the centre, which moves when the size changes.
        connect(object, &QQuickItem::widthChanged, this, [this] { update(); });
        connect(object, &QQuickItem::heightChanged, this, [this] { update(); });
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const float halfWidth = object_->width() / 2, halfHeight = object_->height() / 2;
        // The images of the two axes, still with y up; the signs below turn them to Qt's downward
        // y. Depth is dropped without perspective, so a turn of 60 degrees about y gives right.x()
        // = 0.5 and draws the object at half its width.
        const QVector3D right = rotation * QVector3D(scale.x(), 0, 0), up = rotation * QVector3D(0, scale.y(), 0);
        matrix->translate(halfWidth + offset.x(), halfHeight - offset.y());
        *matrix *= QMatrix4x4(QTransform(right.x(), -right.y(), -up.x(), up.y(), 0, 0));
        // Read from here upwards: the centre goes to the origin, is turned and scaled there, and
        // returns with the offset added.
        matrix->translate(-halfWidth, -halfHeight);
    }
    using QQuickTransform::update;

    QVector2D offset;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

private:
    SceneObject* object_;
};

namespace {
QPointF CentreOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}
}  // namespace

Placement& SceneObject::Placed() {
    // Made at the first change, so a null placement_ means that code has not altered the pose.
    if (!placement_) placement_ = new Placement(this);
    placement_->update();
    return *placement_;
}

QVector3D SceneObject::Position() const {
    return QVector3D(Screen::FromWindow(mapToScene(CentreOf(*this))));
}

void SceneObject::SetPosition(QVector3D position) {
    if (!parentItem()) return;
    const QPointF inParent = parentItem()->mapFromScene(Screen::ToWindow(position.toVector2D()));
    // What remains after the item's own place and half its size is the offset. For an item at
    // (100, 50), 40 by 20, and a wanted centre of (150, 40) in the parent, that is (30, -20),
    // stored with y up as (30, 20).
    const QPointF offset = inParent - QPointF(x(), y()) - CentreOf(*this);
    SetAnchoredPosition(QVector2D(offset.x(), -offset.y()));
}

QVector3D SceneObject::LocalPosition() const {
    if (!parent_) return Position();
    // Measured from parent_, not from parentItem(), which may be a holder with another centre.
    const QPointF local = mapToItem(parent_, CentreOf(*this)) - CentreOf(*parent_);
    return QVector3D(local.x(), -local.y(), 0);
}

void SceneObject::SetLocalPosition(QVector3D position) {
    if (!parent_) return;
    const QPointF inWindow = parent_->mapToScene(CentreOf(*parent_) + QPointF(position.x(), -position.y()));
    // The qualified call stays with the flat version even where a subclass overrides SetPosition.
    SceneObject::SetPosition(QVector3D(Screen::FromWindow(inWindow)));
}

QQuaternion SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

void SceneObject::SetRotation(const QQuaternion& rotation) {
    // Undoes the parent's turn first: under a parent at 30 degrees about z, a wanted 90 leaves 60.
    // The order matters, since quaternions do not commute.
    SetLocalRotation(parent_ ? parent_->Rotation().inverted() * rotation : rotation);
}

QQuaternion SceneObject::LocalRotation() const {
    return placement_ ? placement_->rotation : QQuaternion();
}

void SceneObject::SetLocalRotation(const QQuaternion& rotation) {
    // Compared with the identity when there is no Placement, so that setting the default creates
    // none.
    if (rotation != SceneObject::LocalRotation()) Placed().rotation = rotation;
}

QVector3D SceneObject::LocalScale() const {
    return placement_ ? placement_->scale : QVector3D(1, 1, 1);
}

void SceneObject::SetLocalScale(QVector3D scale) {
    if (scale != SceneObject::LocalScale()) Placed().scale = scale;
}

QVector2D SceneObject::AnchoredPosition() const {
    return placement_ ? placement_->offset : QVector2D();
}

void SceneObject::SetAnchoredPosition(QVector2D offset) {
    if (offset != AnchoredPosition()) Placed().offset = offset;
}

QRectF SceneObject::ScreenRect() const {
    const QRectF inWindow = mapRectToScene(QRectF(0, 0, width(), height()));
    // The window's lower edge has the smaller y once y counts upwards, so it comes first and the
    // height stays positive. For a turned object this is the box around it.
    return QRectF(Screen::FromWindow(inWindow.bottomLeft()).toPointF(),
                  Screen::FromWindow(inWindow.topRight()).toPointF());
}
