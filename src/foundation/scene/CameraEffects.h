#pragma once

#include "engine/core/Component.h"

/// Shakes the camera that it sits on, and between shakes holds it where the last one began.
class CameraShake : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, intensity) = 0.06f;
    /// Taken off the intensity each frame.
    SETTING(float, decay) = 0.003f;
    float shake_intensity = 0, shake_decay = 0;
    QVector3D originPosition;
    QQuaternion originRotation;

    Q_INVOKABLE void Shake();

protected:
    void OnStarted() override { RememberOrigin(); }
    void OnFrame() override;

private:
    void RememberOrigin();

    bool displaced_ = false;
};

/// Blurs the view behind whatever is in front.
class CameraBlur : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The first instance, for as long as it lives.
    static inline Ref<CameraBlur> Reference;

    OPTIONAL_LINK(SceneObject, cameraObject);
    OPTIONAL_LINK(SceneObject, blur);

    Q_INVOKABLE void ShowCameraBlur() { SetShown(true); }
    Q_INVOKABLE void HideCameraBlur() { SetShown(false); }

protected:
    void OnCreated() override;

private:
    void SetShown(bool shown);
};

/// Lets a template reach the one CameraBlur.
class HideCameraBlur : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Hide() { CameraBlur::Reference->HideCameraBlur(); }
    Q_INVOKABLE void Show() { CameraBlur::Reference->ShowCameraBlur(); }
};
