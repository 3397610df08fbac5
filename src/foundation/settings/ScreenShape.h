#pragma once

// Components that adapt a layout to the shape of the screen. Aspect classes are those of DeviceInfo::RatioCheck.

#include "engine/core/Component.h"

class DeviceInfo;
class PositionStates;
class TransformStates;

/// Switches the resolution and the full-screen mode.
class changeAspectRatio : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangeAspectRatio)
public:
    static inline Ref<changeAspectRatio> Reference;

    LINK(DeviceInfo, deviceInfo);

    Q_INVOKABLE void setResolution(int index);
    /// Flips the mode, whatever the toggle says.
    Q_INVOKABLE void toggleFullScreen(bool curr);
    static float AspectRatio(float width, float height) { return width / height; }

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void FollowWindow();
};

/// Opens every layout switch at the number of the screen's aspect class.
class UIAspectRatioMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UIAspectRatioMenu> Reference;

    LINKS(TransformStates, transformStates);
    LINKS(PositionStates, positionStates);
    // Set one from the console to preview its class.
    SETTING(bool, fourXthree) = false;
    SETTING(bool, sixteenXnine) = false;
    SETTING(bool, sixteenXten) = false;
    SETTING(bool, pixelC) = false;
    SETTING(bool, iphoneX) = false;

    Q_INVOKABLE void SetUI(int index);
    void OnEdited() override;

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

/// Keeps screen-wide objects clear of a notch on the left. They must fill their parent by anchors.
class iPhoneX : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotchMargin)
public:
    static inline Ref<iPhoneX> Reference;

    LINKS(SceneObject, fullScreenRects);

    static Ref<iPhoneX> GetReference() { return FindAny<iPhoneX>(); }
    Q_INVOKABLE void OffsetRects(bool value);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

class AspectRatio : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<AspectRatio> Reference;

    /// An exact 4:3 screen is just too wide to count.
    Q_INVOKABLE bool isFourByThree() const;

protected:
    void OnCreated() override { Reference = this; }
};

/// Slides its object sideways with the screen's shape: to `lowPosition` at 1.3, to `highPosition` at 2.3.
class AspectRatio_Position : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, lowPosition) = 0;
    SETTING(float, highPosition) = 0;

protected:
    void OnFrame() override;
};

/// Scales its object in the same way.
class AspectRatio_Scale : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, lowScale) = 1;
    SETTING(float, highScale) = 1;

protected:
    void OnFrame() override;
};

/// Scales its object by the aspect class, when it starts.
class MobileMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, sixteenXnine) = 0.5876914f;
    SETTING(float, fourXthree) = 0.7818f;
    SETTING(float, sixteenXten) = 0.65f;
    SETTING(float, pixelC) = 0.6848587f;
    SETTING(float, iPhoneX) = 0.481907f;

protected:
    void OnStarted() override;
};

/// Moves and scales its object on a 16:9 screen.
class MobileButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QVector2D, newPosition);
    SETTING(float, newScale) = 1;

protected:
    void OnCreated() override;
};
