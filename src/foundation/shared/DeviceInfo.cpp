/*
 * Records the system, window and resolutions when the component is created, and asks for the
 * storage permissions that are not yet granted. The order in OnCreated matters: the system's name
 * is read before the platform is derived from it, and the resolution lists are complete before a
 * dropdown is filled from them.
 */
#include "foundation/shared/DeviceInfo.h"

#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"

namespace {

// The match is case-sensitive and looks for the name anywhere in the text, so "Windows 10" gives
// windows. A text with none of the three names gives none.
PlatformType PlatformOf(const QString& operatingSystem) {
    if (operatingSystem.contains("iOS")) return PlatformType::ios;
    if (operatingSystem.contains("Android")) return PlatformType::android;
    return operatingSystem.contains("Windows") ? PlatformType::windows : PlatformType::none;
}

void AskForStorage(const QString& permission, const QString& access) {
    const bool granted = Platform::HasPermission(permission);
    LogLine((granted ? "we have permission for external storage " : "we do NOT have permission for external storage ") +
            access);
    if (!granted) Platform::RequestPermission(permission);
}

}  // namespace

void DeviceInfo::OnCreated() {
    Reference = this;
    Platform::KeepScreenAwake();

    const QSize screen = Screen::WindowSize();
    myDeviceType = Platform::Device();
    operatingSystem = Platform::OperatingSystem();
    myResolution = QString("%1 x %2").arg(screen.width()).arg(screen.height());
    aspectRatio = AspectRatio(screen.width(), screen.height());
    SetPlatform();

    AskForStorage("android.permission.READ_EXTERNAL_STORAGE", "read");
    AskForStorage("android.permission.WRITE_EXTERNAL_STORAGE", "write");

    for (const QSize size : Screen::Resolutions()) {
        // Both lists grow in step, so an index chosen in the dropdown is also the index of its
        // size.
        resolutions.push_back(size);
        resChoice.append(QString("%1x: %2").arg(size.width()).arg(size.height()));
    }
    if (dropdown) OfferResolutionsIn(dropdown);
}

void DeviceInfo::OfferResolutionsIn(Dropdown* choice) {
    dropdown = choice;
    dropdown->SetOptions(resChoice);
    // The preference holds an index, not a size. The max turns a failed search for the window's
    // size, which gives a negative index, into the first entry.
    dropdown->SetValueQuietly(Preferences::GetInt("res", std::max(resolutions.IndexOf(Screen::WindowSize()), 0)));
}

PlatformType DeviceInfo::GetPlatform() const {
    return PlatformOf(operatingSystem);
}

// Asks Platform directly, so it needs no instance and works before OnCreated.
QString DeviceInfo::GetOS() {
    const PlatformType build = PlatformOf(Platform::OperatingSystem());
    return build == PlatformType::ios ? "ios" : build == PlatformType::android ? "android" : "windows";
}

int DeviceInfo::RatioCheckTest(float aspectRatio) {
    // The thresholds must stay in descending order, because the first one that the ratio reaches
    // decides. 1920 x 1080 is 1.78, which misses 2.1 and 2.01 but reaches 1.68, so its class is 1.
    static constexpr std::pair<float, int> kClassFrom[] = {{2.1f, 4},  {2.01f, 5}, {1.68f, 1},
                                                           {1.58f, 2}, {1.4f, 3},  {0.9f, 0}};
    for (const auto& [lowestRatio, aspectClass] : kClassFrom) {
        if (aspectRatio >= lowestRatio) return aspectClass;
    }
    return -1;
}
