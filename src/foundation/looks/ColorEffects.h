#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;
class SimpleState;

/// Recolours labels and pictures as one of two states is turned on. It takes over both states' `onStateOn`.
class ToggleColor : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK_AS(SimpleState, onState, stateWhenOn);
    LINK(SimpleState, offState);
    SETTING_AS(QColor, onColor, colorWhenOn);
    SETTING(QColor, offColor);
    LINKS(Label, textList);
    LINKS(Picture, imageList);

protected:
    void OnStarted() override;

private:
    void Recolor(bool on);
};

/// Takes its picture from one colour to another, and back and forth with `bounce`.
class ColorLerp : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QColor, startColor);
    SETTING(QColor, endColor);
    SETTING(float, lerpTime) = 1;
    SETTING(bool, bounce) = false;

protected:
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
    void OnDisabled() override { Paint(startColor); }

private:
    void Paint(const QColor& color);

    float timer = 0;
    bool reverse = false;
};

/// Takes the blend tint of its picture from one colour to another.
class BlendColorLerp : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QColor, startColor);
    SETTING(QColor, endColor);
    SETTING(float, lerpTime) = 1;

protected:
    void OnCreated() override;
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
    void OnDisabled() override;

private:
    Ref<Picture> blend;
    float timer = 0;
};
