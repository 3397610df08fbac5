#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class AssetBundle;
class Label;
class Picture;

/// Fetches the bundles that carry an Android build's play-mats and rare art, and finds pictures in them.
/// Other builds have those pictures in the resource pack.
class ABDownloader : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ABDownloader> Reference;

    LINK(Picture, progress);
    LINK(Label, indexText);

    /// Fetches the bundles that are still missing, one after the other, and then starts the version check.
    void StartAssetBundle();

    /// The picture of that name, from the first bundle that has it; no picture when none does.
    Sprite GetTexture(const QString& name) const { return Load(name, "GetTexture: bundle is null i:"); }
    Sprite GetSprite(const QString& name) const { return Load(name, "GetSprite: loop bundle is null i:"); }

private:
    struct AssetBundleData {
        QString url;
        unsigned version;
    };

    void OnCreated() override;
    void GetAssetBundle(const AssetBundleData& entry);
    Sprite Load(const QString& name, const QString& emptySlotLine) const;

    List<AssetBundleData> assetBundles;
    List<std::shared_ptr<AssetBundle>> bundles;
    /// The next bundle to fetch.
    int index = 0;
};
