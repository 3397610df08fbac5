#pragma once

#include <QStringList>

enum class ResourceKind { Picture, Sound, Text, Font, Template, Document };

/// The packaged files. A path has no extension and ignores case: "CardBacks/10001". It is looked up in an index, never
/// handed to the file system, so a path built from outside text cannot leave the pack.
class Resources {
public:
    /// Mounts the screens and loads the fonts. Later calls do nothing.
    static void Open();
    static QString Folder();
    /// Qt keeps compiled screens in `folder` between runs and checks them against their sources, but not against the
    /// types that the program registers, so after an update a kept screen can set a property that has moved. The
    /// folder is emptied whenever the program or the pack is not the one that filled it, and then this returns true.
    static bool ForgetCompiledScreensOfOtherBuilds(const QString& folder);
    /// Fills `folder` with the screens that the build compiled, so that a new data folder or a new build compiles no
    /// QML at its start. What the folder already holds is kept.
    static void LendCompiledScreens(const QString& folder);

    /// The file for that path, or an empty text.
    static QString Find(const QString& path, ResourceKind kind);
    /// The paths directly inside a folder, sorted.
    static QStringList PathsIn(const QString& folder, ResourceKind kind);
    /// The content of a text resource, or an empty text.
    static QString ReadText(const QString& path);
    /// Each path that was asked for and is not in the pack, as "kind:path", in the order first asked. `Has` asks
    /// without counting.
    static QStringList Missing();
    static bool Has(const QString& path, ResourceKind kind);
};
