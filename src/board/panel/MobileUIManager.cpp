/*
 * Fits the board, the side panel and the pile viewer to the window. A size that differs from the
 * last one handled is turned into an aspect class, and that class picks one row of layout
 * constants from which the cameras, the anchored elements and the panel grids take their numbers.
 * The stored side preference is applied on top by mirroring the viewports, so a change of side
 * needs only the cameras placed again. RatioSwitch stores the class before anything else, because
 * PlaceCameras and MoveElements read it from the member.
 */
#include "board/panel/MobileUIManager.h"

#include <QtMath>

#include "engine/core/Screen.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/states/States.h"

namespace {

const QString kSideKey = "screenSidePref", kLeft = "left", kRight = "right";

/// How far the table reaches to each side of its centre, and how far it lies below the eye.
constexpr float kTableHalfWidth = 10.7f, kTableDepth = 14.5f;
constexpr QSizeF kPileCell{300, 340};

/// For one shape of screen, with the side panel on the right.
struct Layout {
    // Fractions of the screen as x, y, width, height. In the 16:9 row main runs from -0.268 to
    // 0.732, just where mobile begins, so the two meet without a gap.
    QRectF main, mobile, piles;
    float mainFieldOfView, mobileFieldOfView;
    float handZ, panelHeight;
    QSizeF gridSpacing;
    /// Heights, with y up. The scene is laid out for 16:9, so an element moves by its difference from that layout.
    float foregroundY, promptTitlesY, pilesTitleY, viewBoardY, pilesCloseY, messageY;
    bool resetsPanel;
};

// clang-format off
const Layout kFourByThree{{-0.26, 0, 1, 1.03}, {0.73, 0, 1, 1.02}, {0, 0.119, 0.73, 0.53}, 74.3f, 72.3f,
    -5.21f, 1182.7f, {24, -47}, -82, 649.9f, 460, 433, 411, 1247.9f, false};
// Also the zero point of MoveElements: changing a height here shifts that element in the other
// layouts.
const Layout kSixteenByNine{{-0.268, 0, 1, 1}, {0.732, 0, 1, 1}, {-0.268, 0.09, 1, 0.46}, 60, 60,
    -4.35f, 964.15f, {-84, -110}, -10.85f, 536.833f, 352, 310.9f, 295, 983, true};
const Layout kSixteenByTen{{-0.268, 0, 1, 1}, {0.732, 0, 1, 1}, {-0.268, 0.129, 1, 0.46}, 64.7f, 64,
    -4.35f, 990.35f, {-60, -115}, -10.85f, 545.3f, 379, 351.56f, 333, 1064.5f, true};
const Layout kThreeByTwo{{-0.26, 0, 1, 1.03}, {0.73, 0, 1, 1.02}, {0, 0.119, 0.73, 0.53}, 71.3f, 70,
    -5.21f, 1157.8f, {24, -47}, -82, 649.9f, 460, 433, 395.27f, 1247.9f, false};
const Layout kWide{{-0.18, 0, 1, 1}, {0.77, 0, 1, 1}, {-0.23, 0.09, 1, 0.46}, 60, 60,
    -4.35f, 965.23f, {-120, -120}, -10.85f, 536.833f, 352, 310.9f, 295, 983, true};
// clang-format on

const Layout& LayoutOf(int aspectClass) {
    // A portrait screen makes do with the tallest.
    static const List<const Layout*> kByClass{&kFourByThree, &kSixteenByNine, &kSixteenByTen,
                                              &kThreeByTwo,  &kWide,          &kWide};
    return *kByClass.ValueOr(aspectClass, &kFourByThree);
}

void MarkChosen(Button& button, bool chosen) {
    Picture::Of(&button)->SetColor(chosen ? Qt::green : Qt::red);
    button.setProperty("selected", chosen);
}

}  // namespace

void MobileUIManager::OnCreated() {
    // Set first, because FollowWindow can end in DeselectCard, which does nothing while this is
    // null.
    Reference = this;
    selectedCardStates->OpenState("NotSelected");
    _ScreenSideSelection(screenSidePref());
    FollowWindow();
}

void MobileUIManager::OnFrame() {
    if (Screen::Size() != laidOutFor) FollowWindow();
    if (!Platform::IsDebugBuild()) return;

    int ratio = 0;
    // The position in this list is the class number, so pixelC gives 3, the three-by-two layout.
    // The exchange clears the toggle, so one setting applies the layout once.
    for (bool* toggle : {&fourXthree, &sixteenXnine, &sixteenXten, &pixelC, &iphoneX}) {
        if (std::exchange(*toggle, false)) RatioSwitch(ratio);
        ++ratio;
    }
}

void MobileUIManager::FollowWindow() {
    laidOutFor = Screen::Size();
    RatioSwitch(DeviceInfo::RatioCheckTest(laidOutFor.x() / laidOutFor.y()));
}

QString MobileUIManager::screenSidePref() {
    const QString side = Preferences::GetString(kSideKey);
    return side.isEmpty() ? kRight : side;
}

void MobileUIManager::_ScreenSideSelection(const QString& side) {
    // Stored before PlaceCameras runs, which reads the side back from Preferences.
    Preferences::SetString(kSideKey, side);
    if (side != kLeft && side != kRight) return;
    MarkChosen(*leftButton, side == kLeft);
    MarkChosen(*rightButton, side == kRight);
    PlaceCameras();
}

void MobileUIManager::RatioSwitch(int ratio) {
    aspectClass = ratio;
    if (ratio >= 0) {
        for (const auto& looks : transformStates) looks->OpenState(ratio);
        for (const auto& looks : positionStates) looks->OpenState(ratio);
    }
    PlaceCameras();
    MoveElements();
    if (LayoutOf(ratio).resetsPanel) DeselectCard();
}

void MobileUIManager::PlaceCameras() {
    const Layout& layout = LayoutOf(aspectClass);
    const bool mirrored = screenSidePref() == kLeft;
    const auto place = [mirrored](Camera& camera, QRectF viewport) {
        // With mobile at 0.732 to 1.732 the left edge becomes 1 - 1.732 = -0.732, so its visible
        // part is 0 to 0.268.
        if (mirrored) viewport.moveLeft(1 - viewport.right());
        camera.SetViewport(viewport);
    };
    place(*main, layout.main);
    place(*mobile, layout.mobile);
    place(*piles, layout.piles);

    // At the narrow end of its class a screen would cut off the table's sides.
    const QRectF shown = layout.main & QRectF(0, 0, 1, 1);
    const float shape = shown.width() / shown.height() * Screen::Size().x() / Screen::Size().y();
    // At 16:9 the shape is 0.732 * 1.78 = 1.30, which needs about 59.1 degrees, so the layout's 60
    // stands; a 1.7 screen needs about 61.3 and gets it.
    const float fitting = 2 * qRadiansToDegrees(std::atan(kTableHalfWidth / shape / kTableDepth));
    main->SetFieldOfView(std::max(layout.mainFieldOfView, fitting));
    mobile->SetFieldOfView(layout.mobileFieldOfView);
}

void MobileUIManager::MoveElements() {
    const Layout& layout = LayoutOf(aspectClass);
    const auto raise = [&layout](SceneObject* element, float Layout::*y) {
        // Sets the offset rather than adding to it, so repeated calls do not drift.
        if (element) element->SetAnchoredPosition({element->AnchoredPosition().x(), layout.*y - kSixteenByNine.*y});
    };
    raise(foregroundElements, &Layout::foregroundY);
    raise(promptTitles, &Layout::promptTitlesY);
    raise(pilesTitle, &Layout::pilesTitleY);
    raise(viewGameBoardButton, &Layout::viewBoardY);
    raise(pilesCloseButton, &Layout::pilesCloseY);
    raise(gameboardMessage, &Layout::messageY);

    QVector3D hand = handSlot->Position();
    hand.setZ(layout.handZ);
    handSlot->SetPosition(hand);

    for (const auto& rect : sidePanelRects) rect->setHeight(layout.panelHeight);
    // Negative spacing packs cells closer than their size: at 16:9 the pitch is 300 - 84 = 216 by
    // 340 - 110 = 230.
    for (const auto& grid : {discardGridLayout, koGridLayout, victoryGridLayout})
        grid->setProperty("pitch", kPileCell + layout.gridSpacing);
}
