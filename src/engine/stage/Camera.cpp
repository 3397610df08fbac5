/*
 * Projects the world onto two clipped layers, one of which can hang elsewhere in the screen's
 * order. Changes of pose, lens, viewport, size or visibility all end in Refresh, which rebuilds
 * the projection before it redraws the objects that use it. The conversions between screen and
 * world use the same eye, gaze and focal length.
 */
#include "engine/stage/Camera.h"

#include <QtMath>

#include "engine/stage/StageObject.h"

Camera::Camera() : table_(new QQuickItem(this)), front_(new QQuickItem) {
    // Owned by the camera, though its visual parent is whatever item SetForeground names, or none.
    front_->setParent(this);
    table_->setClip(true);
    front_->setClip(true);
}

void Camera::SetMain(bool main) {
    // Switching off a camera that is not the main one leaves the main one in place.
    if (main || IsMain()) Main = main ? this : nullptr;
}

void Camera::SetForeground(QQuickItem* item) {
    front_->setParentItem(item);
    Refresh();
}

QRectF Camera::Area() const {
    const QRectF shown = viewport_ & QRectF(0, 0, 1, 1);
    // The viewport counts from the bottom, items from the top: (0, 0, 1, 0.75) on a height of 800
    // starts at y = 200 and is 600 high.
    return {shown.x() * width(), (1 - shown.bottom()) * height(), shown.width() * width(), shown.height() * height()};
}

float Camera::FocalPixels() const {
    return std::max(Area().height(), 1.0) / 2 / std::tan(qDegreesToRadians(fieldOfView_ / 2));
}

// The last row makes w the depth, so dividing by it gives perspective: with a focal length of 500,
// a point 1 unit right at depth 10 lies 50 pixels right of the centre.
QMatrix4x4 Camera::Lens(QPointF centre, float focalPixels) {
    // clang-format off
    return {focalPixels, 0,            float(centre.x()), 0,
            0,           -focalPixels, float(centre.y()), 0,
            0,           0,            0,                 0,
            0,           0,            1,                 0};
    // clang-format on
}

QQuickItem* Camera::LayerAt(float height) const {
    return Foreground() && height > foregroundHeight ? front_ : table_;
}

void Camera::Refresh() {
    const QRectF area = Area();
    // Relative to the layer's corner, which is why WorldToScreen adds the area's corner again.
    projection_ = Lens(area.center() - area.topLeft(), FocalPixels());
    projection_.rotate(gaze_.conjugated());
    projection_.translate(-eye_);

    for (QQuickItem* layer : {table_, front_}) {
        layer->setPosition(area.topLeft());
        layer->setSize(area.size());
        layer->setVisible(drawing_ && IsLive());
        // The cast is unchecked: only StageObjects may be children of a layer.
        for (QQuickItem* item : layer->childItems()) static_cast<StageObject*>(item)->Draw();
    }
    emit viewChanged();
}

void Camera::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    Refresh();
}

void Camera::OnShownChanged() {
    SceneObject::OnShownChanged();
    Refresh();
}

QVector2D Camera::WorldToScreen(QVector3D point) const {
    const QPointF pixel = projection_.map(point).toPointF() + Area().topLeft();
    return QVector2D(pixel.x(), height() - pixel.y());
}

QVector3D Camera::ScreenToWorld(QVector2D screen, float depth) const {
    const QPointF centre = Area().center();
    const QVector2D offset = (screen - QVector2D(centre.x(), height() - centre.y())) / FocalPixels();
    // Depth counts along the gaze, so off the centre the point is further than `depth` from the
    // eye.
    return eye_ + gaze_ * QVector3D(offset, 1) * depth;
}

QVector3D Camera::ScreenToPlane(QVector2D screen, float height) const {
    const QVector3D way = ScreenToWorld(screen, 1) - eye_;
    // A level ray never meets the plane and gives the eye itself. From y = 15 down to 0, a `way`
    // falling 1 is stretched 15 times.
    return way.y() == 0 ? eye_ : eye_ + way * ((height - eye_.y()) / way.y());
}

QVector3D Camera::AlongRay(QVector2D screen, float distance) const {
    return eye_ + (ScreenToWorld(screen, 1) - eye_).normalized() * distance;
}

QVector3D Camera::WorldPositionOf(const SceneObject& object) {
    const QVector3D position = object.Position();
    if (!object.IsFlat()) return position;
    if (!Main) return kLookingDown * position / StageObject::kPixelsPerUnit;
    return Main->ScreenToWorld(position.toVector2D(), Main->FocalPixels() / StageObject::kPixelsPerUnit);
}

QMatrix4x4 Camera::FrameOf(const SceneObject& host) {
    QMatrix4x4 frame;
    frame.translate(WorldPositionOf(host));
    frame.rotate(kLookingDown);
    return frame;
}
