/*
 * Keeps the loaded scenes as named roots under one Top object, with one of them active to receive
 * objects made without a parent. Load waits for the end of the frame and LoadAdditive for the next
 * frame, and both then build through LoadNow and Add, which first unloads a scene of the same
 * name. LoadStaged leaves out the Later parts and queues the scene's name, until FinishLoading
 * builds them, either directly or once a frame has been shown.
 */
#include "engine/core/Scenes.h"

#include <QHash>

#include <QQuickWindow>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenLayer.h"
#include "engine/core/Templates.h"

namespace {

Ref<SceneObject> top;
QHash<QString, Ref<SceneObject>> roots;
/// A load under way lasts as long as its ticket.
QHash<QString, Ref<QObject>> tickets;
/// The scenes whose Later parts are still to be built.
QStringList staged;
/// FinishLoadingOnceShown is waiting.
bool finishing = false;
QString active;

Ref<SceneObject> FindLive(const SceneObject& parent, const QString& name) {
    for (const auto& child : parent.Children()) {
        // Nothing below an object that is not live can be live, so its whole branch is skipped.
        if (!child->IsLive()) continue;
        if (child->Name() == name) return child;
        if (auto found = FindLive(*child, name)) return found;
    }
    return {};
}

}  // namespace

SceneObject* Scenes::Top() {
    if (!top) {
        // Set up by hand, because Join without a parent asks ActiveRoot, which could answer with
        // Top itself. After UnloadAll the Ref is empty and the next call builds a new one.
        top = new ScreenLayer;
        top->OnAttached(false);
        top->joined_ = true;
        top->RefreshLive();
    }
    return top;
}

SceneObject* Scenes::ActiveRoot() {
    const auto root = Root(active);
    return root ? root.Get() : Top();
}

void Scenes::Load(const QString& name) {
    FrameLoop::AtEndOfFrame(Top(), [name] {
        // Cleared first, so that Unload does not make another doomed scene active in turn, and so
        // that the new scene becomes the active one.
        active.clear();
        for (const QString& loaded : roots.keys() + tickets.keys()) Unload(loaded);
        LoadNow(name);
    });
}

void Scenes::LoadAdditive(const QString& name, QObject* owner, std::function<void()> done) {
    // Asking again for a scene that is still waiting replaces the earlier request, whose done is
    // then not called.
    delete tickets.take(name).Get();
    auto* ticket = new QObject(Top());
    tickets.insert(name, ticket);
    FrameLoop::NextFrame(ticket, [name, owner = Ref<QObject>(owner), done = std::move(done)] {
        delete tickets.take(name).Get();
        LoadNow(name);
        // The scene loads even if the owner has gone; only the callback is dropped.
        if (owner && done) done();
    });
}

Ref<SceneObject> Scenes::LoadNow(const QString& name) {
    return Add(name, LaterParts::Build);
}

Ref<SceneObject> Scenes::LoadStaged(const QString& name) {
    return Add(name, LaterParts::Leave);
}

Ref<SceneObject> Scenes::Add(const QString& name, LaterParts later) {
    Unload(name);
    // Read after Unload, which may have passed the active role to another scene. A reloaded active
    // scene therefore gets it back only if no other scene was loaded.
    const bool first = active.isEmpty();
    auto root = Spawn(
        "Scenes/" + name, Top(),
        [&](SceneObject* created) {
            // Registered while Spawn is still at work, so that code run during the rest of the
            // build can find the root. Listeners hear of the new active scene only after Spawn has
            // returned.
            roots.insert(name, created);
            if (first) active = name;
        },
        later);
    if (HasLaterParts(*root)) staged.push_back(name);
    if (first) onActiveChanged.Invoke(name);
    return root;
}

void Scenes::FinishLoading() {
    while (!staged.isEmpty()) {
        // Taken off the list before building, so that a scene whose parts fail is not tried again,
        // and the list may change meanwhile.
        const QString name = staged.takeFirst();
        if (const auto root = Root(name)) BuildLaterParts(*root);
    }
}

void Scenes::FinishLoadingOnceShown() {
    if (IsComplete() || finishing) return;
    const auto finish = [] {
        finishing = false;
        Guard("loading the rest of the scene", FinishLoading);
    };
    finishing = true;
    auto* window = Screen::Window();
    // A window that is not exposed may draw no frame at all, so waiting for one might not end.
    if (!window || !window->isExposed()) return FrameLoop::NextFrame(Top(), finish);

    // The renderer may have its own thread, where a frame that was synchronised before this call can still be swapped:
    // the frame to wait for is the first one synchronised after it.
    struct Watch {
        // Atomic, because the direct connections below run on the thread that emits, which may be
        // the renderer's.
        std::atomic_bool synchronised = false, swapped = false;
        QMetaObject::Connection onSynchronised, onSwapped;
    };
    const auto watch = std::make_shared<Watch>();
    auto* ticket = new QObject(Top());
    watch->onSynchronised = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [watch] { watch->synchronised = true; },
        Qt::DirectConnection);
    watch->onSwapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [watch, ticket, finish] {
            // More frames may be swapped before the connections are cut; the exchange lets only
            // the first one queue the work.
            if (!watch->synchronised || watch->swapped.exchange(true)) return;
            QMetaObject::invokeMethod(
                ticket,
                [watch, ticket, finish] {
                    QObject::disconnect(watch->onSynchronised);
                    QObject::disconnect(watch->onSwapped);
                    delete ticket;
                    finish();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // An idle window draws nothing by itself, so a frame is requested.
    window->update();
}

bool Scenes::IsComplete() {
    return staged.isEmpty();
}

void Scenes::Unload(const QString& name) {
    delete tickets.take(name).Get();
    staged.removeAll(name);
    // Taken out of the map before it is destroyed, so that hooks already find the scene unloaded
    // and ActiveRoot does not return a dying root.
    const auto root = roots.take(name);
    if (!root) return;
    root->DestroyNow();
    if (active != name) return;
    active.clear();
    // The successor is whichever scene the hash lists first, not the one loaded last.
    if (!roots.isEmpty()) SetActive(roots.begin().key());
}

void Scenes::UnloadAll() {
    // Everything is forgotten before Top is destroyed, so that hooks find no scene and none
    // becomes active in its place.
    active.clear();
    roots.clear();
    tickets.clear();
    staged.clear();
    finishing = false;
    if (top) top->DestroyNow();
    FrameLoop::FinishFrame();
}

bool Scenes::IsLoaded(const QString& name) {
    return bool(Root(name));
}

bool Scenes::IsLoading(const QString& name) {
    return bool(tickets.value(name));
}

Ref<SceneObject> Scenes::Root(const QString& name) {
    return roots.value(name);
}

QString Scenes::Active() {
    return active;
}

void Scenes::SetActive(const QString& name) {
    if (name == active || !IsLoaded(name)) return;
    active = name;
    onActiveChanged.Invoke(name);
}

void Scenes::KeepAcrossLoads(SceneObject* object) {
    // Load destroys the scenes' roots but not Top, so a direct child of Top stays. UnloadAll takes
    // it too.
    object->SetParent(Top());
}

Ref<SceneObject> Scenes::FindObject(const QString& name) {
    return FindLive(*Top(), name);
}
