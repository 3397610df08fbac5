#pragma once

#include <QMatrix4x4>

#include "engine/core/SceneObject.h"
#include "engine/stage/Space.h"

/// Draws the board objects declared inside it, whose poses are in the world and do not follow the camera. The main
/// camera also draws those that have no parent. Make it fill a screen layer; its own pose is that of the eye.
///
/// Screen points are canvas pixels from the bottom left corner, as the pointer's are.
class Camera : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool main READ IsMain WRITE SetMain)
    Q_PROPERTY(QVector3D eye READ Position WRITE SetPosition)
    /// Vertical, in degrees.
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView NOTIFY viewChanged)
    /// Fractions of the screen from its bottom left corner. What reaches beyond the screen is cut off first.
    Q_PROPERTY(QRectF viewport READ Viewport WRITE SetViewport NOTIFY viewChanged)
    /// The viewport in this item's pixels, for screens to lay themselves out by.
    Q_PROPERTY(QRectF area READ Area NOTIFY viewChanged)
    /// Unlike `active`, switching this off leaves the objects running.
    Q_PROPERTY(bool drawing READ IsDrawing WRITE SetDrawing NOTIFY viewChanged)
    /// An item of the camera's size, further up the screen's order, for the objects above `foregroundHeight`.
    Q_PROPERTY(QQuickItem* foreground READ Foreground WRITE SetForeground)
public:
    static inline Ref<Camera> Main;
    static inline const QQuaternion kLookingDown = Euler(90, 0, 0);

    SETTING(float, foregroundHeight) = 5;

    Camera();

    QVector3D Position() const override { return eye_; }
    void SetPosition(QVector3D position) override { Change(eye_, position); }
    QVector3D LocalPosition() const override { return eye_; }
    void SetLocalPosition(QVector3D position) override { SetPosition(position); }
    QQuaternion Rotation() const override { return gaze_; }
    void SetRotation(const QQuaternion& rotation) override { Change(gaze_, rotation.normalized()); }
    QQuaternion LocalRotation() const override { return gaze_; }
    void SetLocalRotation(const QQuaternion& rotation) override { SetRotation(rotation); }

    bool IsMain() const { return Main == this; }
    void SetMain(bool main);
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { Change(fieldOfView_, degrees); }
    QRectF Viewport() const { return viewport_; }
    void SetViewport(const QRectF& viewport) { Change(viewport_, viewport); }
    QRectF Area() const;
    bool IsDrawing() const { return drawing_; }
    void SetDrawing(bool drawing) { Change(drawing_, drawing); }
    QQuickItem* Foreground() const { return front_->parentItem(); }
    void SetForeground(QQuickItem* item);

    QVector2D WorldToScreen(QVector3D point) const;
    /// The point seen at `screen`, `depth` units in front of the eye.
    QVector3D ScreenToWorld(QVector2D screen, float depth) const;
    /// The point seen at `screen` on the level plane y = `height`.
    QVector3D ScreenToPlane(QVector2D screen, float height) const;
    /// The point seen at `screen`, `distance` units from the eye.
    QVector3D AlongRay(QVector2D screen, float distance) const;

    /// Where any scene object stands in the world. Part of a screen hangs before the main camera, at the depth where
    /// 100 pixels are a unit.
    static QVector3D WorldPositionOf(const SceneObject& object);
    /// From an eye's frame to homogeneous pixels.
    static QMatrix4x4 Lens(QPointF centre, float focalPixels);

signals:
    void viewChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void OnShownChanged() override;

private:
    friend class StageObject;

    /// From a host's frame to the world.
    static QMatrix4x4 FrameOf(const SceneObject& host);
    /// From the world to homogeneous pixels of a layer.
    const QMatrix4x4& Projection() const { return projection_; }
    QQuickItem* LayerAt(float height) const;
    float FocalPixels() const;
    void Refresh();

    template <class T>
    void Change(T& member, const T& value) {
        if (std::exchange(member, value) != value) Refresh();
    }

    QVector3D eye_{0, 15, 0};
    QQuaternion gaze_ = kLookingDown;
    float fieldOfView_ = 60;
    QRectF viewport_{0, 0, 1, 1};
    bool drawing_ = true;
    QMatrix4x4 projection_;
    QQuickItem *table_, *front_;
};
