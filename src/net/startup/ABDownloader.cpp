/*
 * Fetches asset bundles one at a time and then looks pictures up in them. StartAssetBundle and
 * GetAssetBundle call each other in turn: each success stores a bundle, moves the shared index on
 * and starts again, until no entry is left and the version check begins.
 */
#include "net/startup/ABDownloader.h"

#include "engine/network/AssetBundle.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/health/InternetChecker.h"
#include "net/startup/Version.h"

namespace {

constexpr unsigned kBundleVersion = 4;

}  // namespace

void ABDownloader::OnCreated() {
    Reference = this;
    for (const char* file : {"/ab_kzr.txt", "/ab_kzr_2.txt"}) {
        assetBundles.push_back({Platform::Address().assetHost + file, kBundleVersion});
    }
    // One empty slot per address, so that a bundle can be stored by index and Load can meet slots
    // not yet filled.
    bundles.resize(assetBundles.size());
}

void ABDownloader::StartAssetBundle() {
    progress->SetFill(0);
    if (assetBundles.HasIndex(index)) return GetAssetBundle(assetBundles[index]);
    Version::Reference->CheckVersion();
    Menu::Reference->modalStates->CloseAll();
}

void ABDownloader::GetAssetBundle(const AssetBundleData& entry) {
    // Only a bundle that is not cached brings up the download window; a cached one is still
    // fetched below.
    if (!AssetBundle::IsCached(entry.url, entry.version)) {
        Menu::Reference->OpenMenu(Strings::menu_Login);
        Menu::Reference->modalStates->OpenState(Strings::modal_DownloadAssets);
        indexText->SetText(QString("%1 of %2").arg(index + 1).arg(assetBundles.size()));
    }
    const auto done = [this](std::shared_ptr<AssetBundle> bundle, const QString& error) {
        // A failure leaves index alone, so the next StartAssetBundle asks for the same bundle
        // again.
        if (!bundle) {
            LogLine("ab: error: " + error);
            return InternetChecker::Reference->NoConnection();
        }
        bundles[index++] = std::move(bundle);
        StartAssetBundle();
    };
    AssetBundle::Fetch(entry.url, entry.version, this, done, [this](float fraction) { progress->SetFill(fraction); });
}

Sprite ABDownloader::Load(const QString& name, const QString& emptySlotLine) const {
    for (int slot = 0; slot < bundles.size(); ++slot) {
        if (!bundles[slot]) {
            LogLine(emptySlotLine + QString::number(slot));
        } else if (bundles[slot]->Contains(name)) {
            return Sprite::FromImage(QImage(bundles[slot]->FileOf(name)), name);
        }
    }
    return {};
}
