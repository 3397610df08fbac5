/*
 * Fits layouts to the window's width and height. changeAspectRatio follows a change of size,
 * stores the new ratio in DeviceInfo and has every UIAspectRatioMenu open its layouts for the
 * aspect class. AspectRatio_Position and AspectRatio_Scale work from the ratio itself in each
 * frame, while iPhoneX, MobileMenu and MobileButton read the class once, as they are created or
 * start.
 */
#include "foundation/settings/ScreenShape.h"

#include <QQmlProperty>

#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/shared/Converters.h"
#include "foundation/shared/DeviceInfo.h"

namespace {

constexpr int kSixteenByNine = 1, kNotched = 4;
constexpr float kNotchFraction = 0.04f;

float ScreenRatio() {
    // Without the cast, 1920 by 1080 would divide as integers and give 1, not 1.78.
    return float(Screen::WindowSize().width()) / Screen::WindowSize().height();
}

float ByScreenRatio(float low, float high) {
    return ConvertRange::Convert(ScreenRatio(), 1.3f, 2.3f, low, high);
}

}  // namespace

// A desktop window can also change its shape by being dragged.
void changeAspectRatio::OnStarted() {
    connect(Screen::Canvas(), &QQuickItem::widthChanged, this, &changeAspectRatio::FollowWindow);
    connect(Screen::Canvas(), &QQuickItem::heightChanged, this, &changeAspectRatio::FollowWindow);
}

void changeAspectRatio::FollowWindow() {
    if (!deviceInfo) return;
    deviceInfo->aspectRatio = ScreenRatio();
    Guard("layout", [] {
        for (const auto& layouts : FindEvery<UIAspectRatioMenu>()) layouts->SetUI(DeviceInfo::RatioCheck());
    });
}

void changeAspectRatio::setResolution(int index) {
    const QSize size = deviceInfo->resolutions[index];
    // Kept as an index, so toggleFullScreen can find the same size again.
    Preferences::SetInt("res", index);
    Screen::SetResolution(size, Screen::IsFullScreen());
    FollowWindow();
}

void changeAspectRatio::toggleFullScreen(bool) {
    // With nothing stored, -1 matches no entry, and the window's present size is used.
    const QSize chosen = deviceInfo->resolutions.ValueOr(Preferences::GetInt("res", -1), Screen::WindowSize());
    Screen::SetResolution(chosen, !Screen::IsFullScreen());
}

void UIAspectRatioMenu::OnStarted() {
    SetUI(DeviceInfo::RatioCheck());
}

void UIAspectRatioMenu::SetUI(int index) {
    for (const auto& layout : transformStates) {
        if (layout) layout->OpenState(index);
    }
    for (const auto& layout : positionStates) {
        if (layout) layout->OpenState(index);
    }
}

void UIAspectRatioMenu::OnEdited() {
    int aspectClass = 0;
    // The order gives the class number: pixelC is 3. The exchange clears the switch, so one edit
    // previews once.
    for (bool* previewed : {&fourXthree, &sixteenXnine, &sixteenXten, &pixelC, &iphoneX}) {
        if (std::exchange(*previewed, false)) SetUI(aspectClass);
        ++aspectClass;
    }
}

void iPhoneX::OnStarted() {
    OffsetRects(DeviceInfo::RatioCheck() == kNotched && Platform::Device() == DeviceKind::Handheld);
}

void iPhoneX::OffsetRects(bool value) {
    for (const auto& rect : fullScreenRects) {
        // A width of 2000 gives a margin of 80; false takes the margin back to 0.
        QQmlProperty::write(rect, "anchors.leftMargin", value ? kNotchFraction * Screen::Size().x() : 0);
    }
}

bool AspectRatio::isFourByThree() const {
    return ScreenRatio() <= 1.33f;
}

void AspectRatio_Position::OnFrame() {
    Object()->SetAnchoredPosition({ByScreenRatio(lowPosition, highPosition), Object()->AnchoredPosition().y()});
}

void AspectRatio_Scale::OnFrame() {
    Object()->SetLocalScale(QVector3D(1, 1, 1) * ByScreenRatio(lowScale, highScale));
}

void MobileMenu::OnStarted() {
    // In order of class number, which is not the order of the fields in the header.
    const List<float> scales{fourXthree, sixteenXnine, sixteenXten, pixelC, iPhoneX};
    const int aspectClass = DeviceInfo::RatioCheck();
    // A class outside the list leaves the scale as the scene set it.
    if (scales.HasIndex(aspectClass)) Object()->SetLocalScale(QVector3D(1, 1, 1) * scales[aspectClass]);
}

void MobileButton::OnCreated() {
    if (DeviceInfo::RatioCheck() != kSixteenByNine) return;
    Object()->SetAnchoredPosition(newPosition);
    Object()->SetLocalScale(QVector3D(1, 1, 1) * newScale);
}
