#pragma once

#include <QMatrix4x4>

#include "engine/core/SceneObject.h"
#include "engine/stage/Space.h"

class Camera;

/// An object of the board, with a pose in three dimensions. Whatever is declared in it lies flat on its x-z plane,
/// centred on it, at 100 pixels a unit, and shows from above only. See docs/stage.md.
///
/// Give it a width and a height if it is to be picked or filled, but never anchors, x, y, z, visible or opacity.
class StageObject : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY moved)
    Q_PROPERTY(QVector3D worldPosition READ Position WRITE SetPosition NOTIFY moved)
    /// The local rotation, as Euler angles.
    Q_PROPERTY(QVector3D angles READ LocalAngles WRITE SetLocalAngles NOTIFY moved)
    Q_PROPERTY(QVector3D localScale READ LocalScale WRITE SetLocalScale NOTIFY moved)
    /// The local scale, the same on every axis.
    Q_PROPERTY(float zoom READ Zoom WRITE SetZoom NOTIFY moved)
    /// The opacity of this object and the board objects below it.
    Q_PROPERTY(float fade READ Fade WRITE SetFade)
public:
    static constexpr float kPixelsPerUnit = 100;

    /// Its content is upright at Euler angles (0, 180, 0), as a card's is, instead of at (0, 0, 0).
    SETTING(bool, halfTurned) = false;
    /// Stands on the main camera's board although its parent is part of a screen.
    SETTING(bool, inWorld) = false;

    StageObject();

    bool IsFlat() const override { return false; }
    QVector3D Position() const override;
    void SetPosition(QVector3D position) override;
    QVector3D LocalPosition() const override { return position_; }
    void SetLocalPosition(QVector3D position) override;
    QQuaternion Rotation() const override;
    void SetRotation(const QQuaternion& rotation) override;
    QQuaternion LocalRotation() const override { return rotation_; }
    void SetLocalRotation(const QQuaternion& rotation) override;
    QVector3D LocalScale() const override { return scale_; }
    void SetLocalScale(QVector3D scale) override;

    QVector3D LocalAngles() const { return EulerAngles(rotation_); }
    void SetLocalAngles(QVector3D angles) { SetLocalRotation(Euler(angles)); }
    float Zoom() const { return scale_.x(); }
    void SetZoom(float zoom) { SetLocalScale(Uniform(zoom)); }
    /// The local scale times that of the board objects above it.
    QVector3D WorldScale() const;
    float Fade() const { return fade_; }
    void SetFade(float fade);

    /// Whether its upper side is the one in view.
    bool IsFacing() const { return facing_; }

signals:
    /// Its own pose has changed; not sent when it only moves with an ancestor.
    void moved();

protected:
    void OnAttached(bool declared) override;
    void OnReordered() override;
    void OnShownChanged() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    friend class Camera;
    class Projection;

    /// Finds what the object stands on and which item draws it, for the board objects below it too.
    void Settle();
    /// Follows a change of pose, for the board objects below it too.
    void Refresh();
    void Draw();
    void Light(float light);
    QMatrix4x4 ParentToWorld() const;
    QQuaternion ParentRotation() const;

    QVector3D position_, scale_{1, 1, 1};
    QQuaternion rotation_;
    float fade_ = 1;

    /// The nearest board object above it.
    Ref<StageObject> carrier_;
    /// It is drawn by a camera, or else inside the part of a screen that hosts it.
    Ref<Camera> camera_;
    Ref<SceneObject> host_;
    /// To the world, or to the host's frame.
    QMatrix4x4 toRoot_;
    float combinedFade_ = 1, light_ = 1;
    long long arrival_ = 0;
    bool facing_ = true;
    Projection* projection_;
};
