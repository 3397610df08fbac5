#pragma once

#include "engine/core/Component.h"

class Picture;

/// One introduction. A screen declares its own, with `linkedTo: "FeatureInfoManager.<list>"`.
class FeatureInfo : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Display { UiObject, Slides, InputForm, Modal };
    Q_ENUM(Display)

    SETTING(bool, isActive) = true;
    /// Also names its picture under "Features/", its slides, its form or its modal.
    SETTING(QString, featureName);
    /// A component that is a ReturnInt: 1 means that the introduction is not needed.
    OPTIONAL_LINK(Component, playerPrefLogic);
    SETTING(Display, displayType) = UiObject;

    // For a callout.
    /// Where the explanation goes, from the screen's centre.
    SETTING(QVector2D, windowPosition);
    SETTING(float, lineOffset) = 0;
    /// The picture on the control that is introduced, and the resource that the callout draws in its place.
    OPTIONAL_LINK(Picture, originalImage);
    SETTING(QString, overlaySprite);

    /// The key under which 1 means that it has been shown.
    QString GetPlayerPref() const {
        static constexpr const char* kPrefixes[] = {"uiObject", "slides", "inputForm", "modal"};
        return kPrefixes[displayType] + featureName;
    }
};
