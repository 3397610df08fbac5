#pragma once

#include "foundation/features/FeatureInfo.h"

/// Frames a control, and points from it to a picture that explains it. Any press goes on.
class CalloutMenuFeature : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, window);
    LINK(Picture, windowImage);
    /// Laid over the control.
    LINK(SceneObject, hilightGroup);
    /// Turns the arrow, whose body is its first child.
    LINK(SceneObject, arrowPivot);
    LINK(Picture, frameImage);
    Ref<FeatureInfo> currentFeature;

    void Initialize(Ref<FeatureInfo> feature);

protected:
    void OnFrame() override;

private:
    void Aim();
};
