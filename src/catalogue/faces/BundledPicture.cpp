/*
 * On Android the folder is ignored, so a picture is found there by its name alone.
 */
#include "catalogue/faces/BundledPicture.h"

#include "foundation/shared/DeviceInfo.h"
#include "net/startup/ABDownloader.h"

Sprite LoadBundledPicture(const QString& folder, const QString& name) {
    if (DeviceInfo::Reference->platform == PlatformType::android) return ABDownloader::Reference->GetTexture(name);
    return Sprite::Load(folder + '/' + name);
}
