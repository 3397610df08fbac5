#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "engine/network/Http.h"

/// A downloaded set of pictures, found by name. The file is a Qt binary resource (.rcc); an asset's name is its file's
/// name without folder and extension. Downloads are cached by address and version.
class AssetBundle {
public:
    /// Gets the bundle, or nothing and the reason.
    using Done = std::function<void(std::shared_ptr<AssetBundle> bundle, const QString& error)>;

    static bool IsCached(const QString& url, unsigned version);
    /// Loads from the cache, or else downloads and caches. The callback runs later, unless its owner is gone by then.
    static void Fetch(const QString& url, unsigned version, QObject* owner, Done done, Http::Progress progress = {});

    ~AssetBundle();

    bool Contains(const QString& name) const { return files_.contains(name); }
    /// The file (":/…") that holds the picture while the bundle lives; empty when there is none of that name.
    QString FileOf(const QString& name) const { return files_.value(name); }

private:
    AssetBundle(QString path, QString root);
    static void OpenCached(const QString& path, const Done& done);

    QString path_;
    QString root_;
    QHash<QString, QString> files_;
};
