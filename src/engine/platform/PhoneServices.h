#pragma once

#include <QString>
#include <functional>
#include <memory>

// Each class here is the desktop form of a service; a phone build, or a test, derives from it.

/// Delivers the device's registration token and incoming push messages, on the main thread. A desktop has neither.
class PushClient {
public:
    virtual ~PushClient() = default;
    virtual void CheckDependencies(const std::function<void(bool available, const QString& status)>& done);

    std::function<void(const QString& token)> onToken;
    std::function<void(const QString& sender)> onMessage;
};

/// The social network's kit, which only wants to know that the app is in use. A desktop has nobody to tell.
class SocialKit {
public:
    virtual ~SocialKit() = default;
    /// Initialises the kit first, when that is still needed.
    virtual void ActivateApp() {}
};

/// Offers a text to other apps. A desktop copies it to the clipboard.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const QString& subject, const QString& text);
};

/// The store's own rate-this-app dialog.
class RateDialog {
public:
    virtual ~RateDialog() = default;
    /// False where the system has none, as on a desktop: the caller then asks in a modal of its own.
    virtual bool Show() { return false; }
};

/// The services in use. Platform::Configure puts the desktop forms back.
struct PhoneServices {
    static PhoneServices& Current();

    std::unique_ptr<PushClient> push = std::make_unique<PushClient>();
    std::unique_ptr<SocialKit> social = std::make_unique<SocialKit>();
    std::unique_ptr<ShareSheet> share = std::make_unique<ShareSheet>();
    std::unique_ptr<RateDialog> rate = std::make_unique<RateDialog>();
};
