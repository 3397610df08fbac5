#pragma once

#include "engine/core/SceneObject.h"

/// A scene object that fills the screen and is drawn by its `order` among the layers of all scenes, which is how the
/// menu scene's windows cover a match. What is in no layer has order 0. Give it no anchors.
class ScreenLayer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal order READ z WRITE setZ)
public:
    ScreenLayer();

protected:
    void OnAttached(bool declared) override;
    void OnShownChanged() override;
};
