/*
 * Picks the wording and the store address by platform and hands both to the share sheet.
 */
#include "foundation/settings/Links.h"

#include "engine/platform/PhoneServices.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"

void Share::ShareApp() {
    ShareSheet& sheet = *PhoneServices::Current().share;
    switch (DeviceInfo::Reference->platform) {
        // The two phone cases return at once, so the notice about the clipboard appears only in
        // the default case.
        case PlatformType::ios: return sheet.Share("Check out Tessaran KZR for iOS!", Platform::Address().iosStore);
        case PlatformType::android:
            return sheet.Share("Check out Tessaran KZR for Android!", Platform::Address().androidStore);
        default:
            sheet.Share("Check out Tessaran KZR!", Platform::Address().store);
            MessageWindow::Reference->DisplayMessage("Share", "A link to the game is on your clipboard.");
    }
}
