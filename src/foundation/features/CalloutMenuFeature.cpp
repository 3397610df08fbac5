/*
 * Lays a highlight over a control and stretches an arrow from it towards the explaining window.
 * Initialize fills in the pictures and places the window, which Aim needs for its direction;
 * OnFrame then repeats Aim and passes a press on to the manager.
 */
#include "foundation/features/CalloutMenuFeature.h"

#include <QtMath>

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"

namespace {
constexpr float kArrowWidth = 30, kArrowGap = 100;
}

void CalloutMenuFeature::Initialize(Ref<FeatureInfo> feature) {
    currentFeature = feature;
    Object()->SetActive(true);
    frameImage->SetSource(feature->overlaySprite);
    windowImage->SetSource("Features/" + feature->featureName);
    window->SetAnchoredPosition(feature->windowPosition);
    Aim();
    const QVector3D centre = hilightGroup->Position();
    Log::Test({Strings::feature_featureInfo}, QString("centerPosition: (%1, %2)").arg(centre.x()).arg(centre.y()));
}

// Done every frame, because the control may be laid out only after its screen has opened.
void CalloutMenuFeature::Aim() {
    hilightGroup->SetSize(currentFeature->originalImage->Size());
    hilightGroup->SetPosition(currentFeature->originalImage->Position());

    const QVector2D way = (window->Position() - hilightGroup->Position()).toVector2D();
    const float gap = kArrowGap + std::max(0.f, currentFeature->lineOffset);
    // With the window 500 away and no lineOffset, the gap is 100 and the arrow 400 long. A window
    // nearer than the gap gives length 0 instead of a negative size.
    const float length = std::max(0.f, way.length() - gap);
    // The arrow lies along the pivot's y axis, so the angle is measured from there: a window
    // straight above gives 0, one straight to the right -90.
    arrowPivot->SetLocalRotation(Euler(0, 0, qRadiansToDegrees(std::atan2(-way.x(), way.y()))));
    arrowPivot->Child(0)->SetSize({kArrowWidth, length});
    arrowPivot->Child(0)->SetLocalPosition({0, gap + length / 2, 0});
}

void CalloutMenuFeature::OnFrame() {
    // Until Initialize has set a feature there is no control to aim at.
    if (!currentFeature) return;
    Aim();
    if (Input::MouseDown()) FeatureInfoManager::Reference->ShowNextFeature();
}
