#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

/// The loaded scenes. A scene is the template "Scenes/<name>", whose root is a ScreenLayer.
class Scenes {
public:
    /// Fired with the name of the scene that has become the active one.
    static inline StringEvent onActiveChanged;

    /// Replaces every loaded scene, at the end of the frame.
    static void Load(const QString& name);
    /// Adds a scene on a later frame and then calls `done`, unless `owner` is gone. The active scene stays.
    static void LoadAdditive(const QString& name, QObject* owner, std::function<void()> done = {});
    /// Adds a scene at once; the first becomes the active one. Throws if the scene is faulty.
    static Ref<SceneObject> LoadNow(const QString& name);
    /// As LoadNow, but leaves the scene's Later parts for FinishLoading, so that its first screens show sooner.
    static Ref<SceneObject> LoadStaged(const QString& name);
    /// Builds what staged loads have left, at once. Throws if it is faulty.
    static void FinishLoading();
    /// Calls FinishLoading once the window has shown what is on screen now, or at the next frame when no window
    /// shows.
    static void FinishLoadingOnceShown();
    /// No staged load has anything left to build.
    static bool IsComplete();
    /// The scene's objects are gone when this returns. A load of it that is under way is called off.
    static void Unload(const QString& name);
    /// Also takes what was kept across loads.
    static void UnloadAll();

    static bool IsLoaded(const QString& name);
    static bool IsLoading(const QString& name);
    static Ref<SceneObject> Root(const QString& name);
    static QString Active();
    static void SetActive(const QString& name);

    /// Takes the object out of its scene, so that it outlives every load.
    static void KeepAcrossLoads(SceneObject* object);
    /// The first live object of that name in any scene.
    static Ref<SceneObject> FindObject(const QString& name);

    /// The parent of every scene's root.
    static SceneObject* Top();
    /// Where an object without a parent goes.
    static SceneObject* ActiveRoot();

private:
    static Ref<SceneObject> Add(const QString& name, LaterParts later);
};
