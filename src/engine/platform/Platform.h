#pragma once

#include <QString>
#include <functional>

enum class DeviceKind { Handheld, Console, Desktop, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Every address the client knows, from the settings file "addresses.json". There, "{master}" stands for the master
/// server's base address.
struct Addresses {
    QString master = "http://127.0.0.1:8080";
    QString website, assetHost;
    QString store, iosStore, androidStore;
    QString twitter, discord, facebook, twitch, youtube;
};

/// What differs between builds, devices and runs. The defaults are a release build on a desktop.
struct PlatformOptions {
    bool debugBuild = false;
    /// Where preferences, the token and caches go. Empty: the user's folder for application data, and the keychain.
    QString dataDir;
    /// Replaces the master server's address of the settings file.
    QString server;
    /// Empty: the file that comes with the program.
    QString addressFile;
    /// A desktop passes for Windows, the only desktop that servers and screens know.
    QString operatingSystem = "Windows";
    DeviceKind deviceKind = DeviceKind::Desktop;
    /// Stand in for the browser and for leaving the program, so that a test can watch both.
    std::function<void(const QString& url)> openLink;
    std::function<void()> quit;
};

/// The device and the program's surroundings. All of it is decided at run time, so that tests can be any device.
class Platform {
public:
    /// Call it before any scene loads. It reopens preferences and the token store and resets the phone services.
    static void Configure(const PlatformOptions& options);

    static bool IsDebugBuild();
    /// The system's description; it contains "Windows", "Android" or "iOS".
    static QString OperatingSystem();
    static DeviceKind Device();
    static NetworkReachability Reachability();
    static QString DataDir();
    static const Addresses& Address();

    static void CopyToClipboard(const QString& text);
    /// Opens an http or https address in the browser; anything else is refused and logged.
    static bool OpenLink(const QString& url);
    /// Opens a PDF of the resource pack in the system's viewer.
    static bool OpenDocument(const QString& path);

    /// A desktop grants everything; a phone grants what has been requested.
    static bool HasPermission(const QString& name);
    static void RequestPermission(const QString& name);

    /// Asks a phone not to dim and lock its screen while the program runs. A desktop keeps its own settings.
    static void KeepScreenAwake();
    static bool IsScreenKeptAwake();

    static void Quit();
};
