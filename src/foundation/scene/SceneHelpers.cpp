/*
 * Carries out small scene jobs: loading a picture or a scene, choosing objects by system, and
 * unparenting.
 */
#include "foundation/scene/SceneHelpers.h"

#include "engine/core/Scenes.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shell/Menu.h"

void LoadResourceImage::LoadImage(QString imageName) {
    // Keeps the name as it came, before the spaces go.
    lastReceivedVariable = imageName;
    if (removeWhiteSpace) imageName.remove(' ');
    OnLoadedTexture.Invoke(Sprite::Load(path + imageName));
}

void LoadScene::Load() {
    static const List<QString> kScenes{"Menu", "Game"};
    Scenes::Load(kScenes[scene]);
    if (Menu::Reference) Menu::Reference->Object()->SetActive(false);
}

void SteamObjects::OnStarted() {
    if (DeviceInfo::Reference) SetObjects(DeviceInfo::GetOS());
}

// Anything but the exact text "windows" shows the second set.
void SteamObjects::SetObjects(const QString& os) {
    MyExtensionMethods::SetActive(steamOnObjects, os == "windows");
    MyExtensionMethods::SetActive(steamOffObjects, os != "windows");
}

void UnParent::RemoveFromParent() {
    // Emptying the list first means a second call finds nothing to free.
    for (const auto& child : std::exchange(children, {})) {
        if (child) child->SetParent(nullptr);
    }
}
