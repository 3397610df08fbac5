#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Platform.h"

class Dropdown;

enum class PlatformType { ios, android, windows, none };

/// What the client runs on: the platform, the shape of the screen and the resolutions on offer.
class DeviceInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<DeviceInfo> Reference;

    PlatformType platform = PlatformType::none;
    DeviceKind myDeviceType = DeviceKind::Other;
    SETTING(QString, operatingSystem);
    SETTING(QString, myResolution);
    SETTING(float, aspectRatio) = 0;
    /// The choice of resolution. The settings screen, which is built after this, hands its own over with
    /// OfferResolutionsIn.
    OPTIONAL_LINK(Dropdown, dropdown);
    List<QSize> resolutions;
    QStringList resChoice;

    PlatformType GetPlatform() const;
    void SetPlatform() { platform = GetPlatform(); }
    /// The "os" of requests: "windows", "android" or "ios".
    static QString GetOS();

    static float AspectRatio(float width, float height) { return width / height; }
    /// The screen's aspect class: 0 for 4:3, 1 for 16:9 and 18:9, 2 for 16:10, 3 for 3:2, 4 for 19.5:9, 5 for 18.5:9,
    /// and -1 for a portrait screen.
    static int RatioCheck() { return RatioCheckTest(Reference->aspectRatio); }
    static int RatioCheckTest(float aspectRatio);

    /// Fills `choice` with the resolutions and selects the stored one, else the current one.
    void OfferResolutionsIn(Dropdown* choice);

protected:
    void OnCreated() override;
};
