#include "engine/stage/StageObject.h"

#include <cmath>

#include "engine/core/ScreenLayer.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Camera.h"

namespace {

/// How far the eye is from a host: what the usual camera gives at 100 pixels a unit.
constexpr float kHostDistance = 9.35f;
constexpr float kNearestDepth = 0.05f;
/// The light on a surface seen edge-on.
constexpr float kGrazingLight = 0.55f;

/// Visits the nearest board objects below `object`, looking through the flat objects that group them.
template <class Visit>
void ForEachCarried(const SceneObject& object, Visit visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (auto* carried = qobject_cast<StageObject*>(&child)) {
            visit(*carried);
        } else {
            ForEachCarried(child, visit);
        }
    }
}

/// A host's frame has x right, y up and z into the screen.
QMatrix4x4 HostProjection(const SceneObject& host) {
    const QPointF centre(host.width() / 2, host.height() / 2);
    QMatrix4x4 projection = Camera::Lens(centre, kHostDistance * StageObject::kPixelsPerUnit);
    projection.translate(0, 0, kHostDistance);
    return projection;
}

/// Heights closer than a ten-thousandth tie, and then the later arrival is on top.
double DrawingOrder(float height, long long arrival) {
    return std::round(height * 1e4) * 1e-4 + arrival * 1e-12;
}

}  // namespace

class StageObject::Projection : public QQuickTransform {
public:
    explicit Projection(StageObject* object) : QQuickTransform(object) { appendToItem(object); }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }
    void Set(const QTransform& transform) {
        if (transform == transform_) return;
        transform_ = transform;
        update();
    }

private:
    QTransform transform_;
};

StageObject::StageObject() : projection_(new Projection(this)) {}

QMatrix4x4 StageObject::ParentToWorld() const {
    const QMatrix4x4 toRoot = carrier_ ? carrier_->toRoot_ : QMatrix4x4();
    return host_ ? Camera::FrameOf(*host_) * toRoot : toRoot;
}

QQuaternion StageObject::ParentRotation() const {
    if (carrier_) return carrier_->Rotation();
    return host_ ? Camera::kLookingDown : QQuaternion();
}

QVector3D StageObject::Position() const {
    return ParentToWorld().map(position_);
}

void StageObject::SetPosition(QVector3D position) {
    SetLocalPosition(ParentToWorld().inverted().map(position));
}

QQuaternion StageObject::Rotation() const {
    return ParentRotation() * rotation_;
}

void StageObject::SetRotation(const QQuaternion& rotation) {
    SetLocalRotation(ParentRotation().conjugated() * rotation);
}

QVector3D StageObject::WorldScale() const {
    return carrier_ ? carrier_->WorldScale() * scale_ : scale_;
}

void StageObject::SetLocalPosition(QVector3D position) {
    if (std::exchange(position_, position) == position) return;
    Refresh();
    emit moved();
}

void StageObject::SetLocalRotation(const QQuaternion& rotation) {
    const QQuaternion unit = rotation.normalized();
    if (std::exchange(rotation_, unit) == unit) return;
    Refresh();
    emit moved();
}

void StageObject::SetLocalScale(QVector3D scale) {
    if (std::exchange(scale_, scale) == scale) return;
    Refresh();
    emit moved();
}

void StageObject::SetFade(float fade) {
    if (std::exchange(fade_, fade) != fade) Refresh();
}

void StageObject::OnAttached(bool) {
    Settle();
}

void StageObject::OnReordered() {
    ForEachCarried(*Parent(), [](StageObject& sibling) { sibling.Settle(); });
}

void StageObject::OnShownChanged() {
    // Inside a flat template, it could not know while loading that the template would be put on the board.
    if (IsLive() && !carrier_ && !camera_) return Settle();
    Draw();
}

void StageObject::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    Draw();
}

void StageObject::Settle() {
    static long long arrivals = 0;
    arrival_ = ++arrivals;
    if (host_) disconnect(host_, nullptr, projection_, nullptr);

    const Ref<SceneObject> parent = Parent();
    carrier_ = parent ? parent->FindAbove<StageObject>() : nullptr;
    if (carrier_) {
        camera_ = carrier_->camera_;
        host_ = carrier_->host_;
    } else {
        camera_ = parent ? parent->FindAbove<Camera>() : nullptr;
        const bool free = camera_ || inWorld || parent.As<ScreenLayer>();
        if (free && !camera_) camera_ = Camera::Main;
        host_ = free ? nullptr : parent;
    }
    if (host_) {
        connect(host_, &QQuickItem::widthChanged, projection_, [this] { Draw(); });
        connect(host_, &QQuickItem::heightChanged, projection_, [this] { Draw(); });
    }
    Refresh();
    ForEachCarried(*this, [](StageObject& carried) { carried.Settle(); });
}

void StageObject::Refresh() {
    toRoot_ = carrier_ ? carrier_->toRoot_ : QMatrix4x4();
    toRoot_.translate(position_);
    toRoot_.rotate(rotation_);
    toRoot_.scale(scale_);
    combinedFade_ = carrier_ ? carrier_->combinedFade_ * fade_ : fade_;
    Draw();
    ForEachCarried(*this, [](StageObject& carried) { carried.Refresh(); });
}

void StageObject::Draw() {
    // The item tree of a template that is still loading must stay as it was declared.
    if (!Parent()) return;
    if (!camera_ && !host_) return setVisible(false);

    const float height = host_ ? -toRoot_(2, 3) : toRoot_(1, 3);
    const double order = DrawingOrder(height, arrival_);
    setParentItem(host_ ? host_.Get() : camera_->LayerAt(height));
    setZ(host_ ? 1 + order / 100 : order);

    // Where the item's two axes and its centre go, in homogeneous pixels.
    const QMatrix4x4 toPixels = (host_ ? HostProjection(*host_) : camera_->Projection()) * toRoot_;
    const float pixel = (halfTurned ? -1 : 1) / kPixelsPerUnit;
    const float depth = toPixels(3, 3);
    const QVector4D right = toPixels.column(0) * pixel / depth, down = toPixels.column(2) * -pixel / depth;
    const QVector4D centre = toPixels.column(3) / depth;
    // Without the rounding error, a level object is affine, and Qt draws many of those at once.
    const auto slope = [](float w) { return std::abs(w) < 1e-8f ? 0 : w; };
    QTransform transform(right.x(), right.y(), slope(right.w()), down.x(), down.y(), slope(down.w()), centre.x(),
                         centre.y(), 1);
    transform.translate(-width() / 2, -this->height() / 2);

    const bool drawable = depth > kNearestDepth && std::abs(transform.determinant()) > 1e-6;
    if (drawable) projection_->Set(transform);
    facing_ = drawable && transform.determinant() > 0;
    // Turned away it is unseen, yet can still be picked.
    setVisible(IsLive() && drawable);
    setOpacity(facing_ ? combinedFade_ : 0);

    const QVector3D normal = toRoot_.column(1).toVector3D().normalized();
    Light(Lerp(kGrazingLight, 1, std::abs(host_ ? normal.z() : normal.y()) * 1.02f));
}

void StageObject::Light(float light) {
    if (std::exchange(light_, light) == light) return;
    if (const auto face = Picture::Of(this)) face->SetLight(light);
}
