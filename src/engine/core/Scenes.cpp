#include "engine/core/Scenes.h"

#include <QHash>

#include "engine/core/FrameLoop.h"
#include "engine/core/ScreenLayer.h"
#include "engine/core/Templates.h"

namespace {

Ref<SceneObject> top;
QHash<QString, Ref<SceneObject>> roots;
/// A load under way lasts as long as its ticket.
QHash<QString, Ref<QObject>> tickets;
QString active;

Ref<SceneObject> FindLive(const SceneObject& parent, const QString& name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsLive()) continue;
        if (child->Name() == name) return child;
        if (auto found = FindLive(*child, name)) return found;
    }
    return {};
}

}  // namespace

SceneObject* Scenes::Top() {
    if (!top) {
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
        active.clear();
        for (const QString& loaded : roots.keys() + tickets.keys()) Unload(loaded);
        LoadNow(name);
    });
}

void Scenes::LoadAdditive(const QString& name, QObject* owner, std::function<void()> done) {
    delete tickets.take(name).Get();
    auto* ticket = new QObject(Top());
    tickets.insert(name, ticket);
    FrameLoop::NextFrame(ticket, [name, owner = Ref<QObject>(owner), done = std::move(done)] {
        delete tickets.take(name).Get();
        LoadNow(name);
        if (owner && done) done();
    });
}

Ref<SceneObject> Scenes::LoadNow(const QString& name) {
    Unload(name);
    const bool first = active.isEmpty();
    auto root = Spawn("Scenes/" + name, Top(), [&](SceneObject* created) {
        roots.insert(name, created);
        if (first) active = name;
    });
    if (first) onActiveChanged.Invoke(name);
    return root;
}

void Scenes::Unload(const QString& name) {
    delete tickets.take(name).Get();
    const auto root = roots.take(name);
    if (!root) return;
    root->DestroyNow();
    if (active != name) return;
    active.clear();
    if (!roots.isEmpty()) SetActive(roots.begin().key());
}

void Scenes::UnloadAll() {
    active.clear();
    roots.clear();
    tickets.clear();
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
    object->SetParent(Top());
}

Ref<SceneObject> Scenes::FindObject(const QString& name) {
    return FindLive(*Top(), name);
}
