#pragma once

// Components that recolour or re-texture the picture of their object. Pictures are given as resource paths.

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class ClipPlayer;
class Picture;

/// Scrolls the picture upwards by `speed` of its height each fixed step.
class TextureOffset : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, speed) = 0;

protected:
    void OnFixedStep() override;
};

/// Shows the next of `sprites` each frame, round and round.
class SpriteAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QString, sprites);
    SETTING(int, index) = 0;
    LINK(Picture, rend);

protected:
    void OnFrame() override;
};

/// Masks a picture with the entry of `textureList` that an animated `index` points at.
class Wipe : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Picture, image);
    SETTINGS(QString, textureList);
    SETTING(float, index) = 0;

protected:
    void OnFrame() override;
};

class AnimateAlpha : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Picture, image);

    Q_INVOKABLE void SetColor(float alpha);
};

class SetColor : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QColor, colors);
    EVENT(ColorEvent, colorEvent);

    Q_INVOKABLE void UseColor(int index) { colorEvent.Invoke(colors[index]); }
};

class SetMaterialTexture : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void SetTexture(const Sprite& texture);
};

/// Turns the particles that it sits on a bright blue.
class changeParticleColor : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangeParticleColor)
protected:
    void OnStarted() override;
};

/// Fades a light, which is a glow whose opacity is its intensity.
class LightFade : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, startFloat) = 1;
    SETTING(float, endFloat) = 0;
    SETTING(float, lerpTime) = 1;
    LINK(Picture, light);

protected:
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
    void OnDisabled() override;

private:
    float timer = 0;
};

/// Draws a line through `rects`.
class LineRendererPositions : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A Polyline.
    LINK(SceneObject, lineRenderer);
    LINKS(SceneObject, rects);

protected:
    void OnStarted() override;
};

class PlayAnimationOnEnable : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(ClipPlayer, _animation);

protected:
    void OnEnabled() override;
};
