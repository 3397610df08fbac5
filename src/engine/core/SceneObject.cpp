/*
 * Keeps the tree of scene objects and works out which of them are live. An object is live when it
 * is active, joined, not destroyed, and under a live parent; any change to one of these goes
 * through RefreshLive, which updates the flags down the tree and then tells objects and
 * components. Joining creates the components before anything goes live, and destroying takes the
 * tree out of life before its components finish. Hooks can change the tree at nearly every step,
 * so the walks that call them use lists of Refs gathered beforehand and skip those that have
 * emptied.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scenes.h"

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {}

SceneObject::~SceneObject() {
    if (parent_) parent_->children_.Remove(this);
}

void SceneObject::SetName(const QString& name) {
    setObjectName(name);
    emit nameChanged();
}

void SceneObject::Join(SceneObject* parent) {
    parent_ = parent ? parent : Scenes::ActiveRoot();
    parent_->children_.push_back(this);
    setParent(parent_);
    OnAttached(false);

    List<Ref<SceneObject>> tree;
    CollectTree(tree);
    for (const auto& object : tree) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (component) component->Create();
        }
    }
    // Liveness needs this flag, so nothing in the new tree goes live until the components gathered
    // above have been created.
    joined_ = true;
    RefreshLive();
}

void SceneObject::Enlist(Component* component) {
    component->object_ = this;
    components_.push_back(component);
}

void SceneObject::Attach(Component* component) {
    component->setParent(this);
    // Enlisted before Create, so that the component's own hooks can already reach its object and
    // be found through it.
    Enlist(component);
    component->Create();
    component->Sync();
}

void SceneObject::CollectTree(List<Ref<SceneObject>>& objects) {
    objects.push_back(this);
    for (const auto& child : children_) child->CollectTree(objects);
}

void SceneObject::Destroy() {
    FrameLoop::AtEndOfFrame(this, [this] { DestroyNow(); });
}

void SceneObject::DestroyChildren() {
    // Destroy only queues the work, so children_ does not change under this loop.
    for (const auto& child : children_) child->Destroy();
}

void SceneObject::DestroyNow() {
    // A second request, such as Destroy called twice in one frame, ends here.
    if (destroyed_) return;
    List<Ref<SceneObject>> tree;
    CollectTree(tree);
    // The whole tree is marked before RefreshLive, so that it all stops being live while it still
    // hangs together and hooks can search it.
    for (const auto& object : tree) object->destroyed_ = true;
    RefreshLive();

    // A hook may have added to the tree, or taken something out of it, which then lives on.
    List<Ref<SceneObject>> remaining;
    CollectTree(remaining);
    for (const auto& object : tree) {
        if (object && !object->IsInside(this)) object->destroyed_ = false;
    }
    for (const auto& object : remaining) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (component) component->Finish();
        }
    }

    if (parent_) parent_->children_.Remove(this);
    setVisible(false);
    setParentItem(nullptr);
    setParent(nullptr);
    List<QObject*> retired;
    // Membership is tested again because the Finish hooks have run since the list was made.
    // Components are retired along with their objects.
    for (const auto& object : remaining) {
        if (!object || !object->IsInside(this)) continue;
        retired.push_back(object);
        for (const auto& component : object->components_) retired.push_back(component);
    }
    FrameLoop::Retire(this, retired);
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Called here as well as in RefreshLive, because under a hidden parent the flag changes while
    // liveness does not, and the item's visibility must still follow.
    OnShownChanged();
    emit activeChanged();
    RefreshLive();
}

// Flags first and hooks afterwards, so that a hook sees the whole tree as it now is and may change it again.
void SceneObject::RefreshLive() {
    List<Ref<SceneObject>> changed;
    SpreadLive(changed);
    for (const auto& object : changed) {
        if (!object) continue;
        object->OnShownChanged();
        emit object->liveChanged();
        // An object switched off and on again within one frame does not ease in: hidden and shown
        // in frame 120, it stays quiet; shown in frame 121, it emits appeared. The initial -1 lets
        // a new object appear the first time it goes live.
        if (!object->live_) object->hiddenInFrame_ = Clock::Frame();
        if (object->live_ && object->hiddenInFrame_ != Clock::Frame()) emit object->appeared();
    }
    // Components wait for a second pass, so that each hook finds the visibility of all the changed
    // objects already updated.
    for (const auto& object : changed) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (component) component->Sync();
        }
    }
}

void SceneObject::SpreadLive(List<Ref<SceneObject>>& changed) {
    const bool live = active_ && joined_ && !destroyed_ && (!parent_ || parent_->live_);
    // An unchanged object ends the descent, since what lies below it depends on its liveness and
    // on flags that have not changed. Switching off a panel thus stops at a child that was already
    // inactive.
    if (live == live_) return;
    live_ = live;
    changed.push_back(this);
    for (const auto& child : children_) child->SpreadLive(changed);
}

void SceneObject::OnShownChanged() {
    setVisible(active_);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (!parent) parent = Scenes::ActiveRoot();
    if (parent == parent_ || destroyed_) return;
    // A loop in the tree would make CollectTree and IsInside recurse without end.
    if (parent->IsInside(this)) throw StepError(Name() + " cannot be put inside itself");

    // The pose is read before the move, because it is worked out through the current parent. Scale
    // is not carried over: the object keeps its local scale, and so may change size in the world.
    const QVector3D position = keepWorldPose ? Position() : LocalPosition();
    const QQuaternion rotation = Rotation();
    if (parent_) parent_->children_.Remove(this);
    parent_ = parent;
    parent->children_.push_back(this);
    setParent(parent);
    OnAttached(false);

    // Inside a holder the layout decides the place, so the offset is dropped, even when the world
    // pose was to be kept.
    const bool laidOutByHolder = IsFlat() && parent->holder;
    if (laidOutByHolder) {
        SetAnchoredPosition({});
    } else if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    } else if (placement_ || !IsFlat()) {
        SetLocalPosition(position);
    }
    RefreshLive();
}

void SceneObject::OnAttached(bool declared) {
    // The holder becomes the visual parent only; in the tree the object remains a child of
    // parent_.
    if (!declared) setParentItem(parent_->holder ? parent_->holder.Get() : parent_.Get());
}

Ref<SceneObject> SceneObject::Child(const QString& path) const {
    const QString first = path.section('/', 0, 0);
    for (const auto& child : children_) {
        if (child->Name() == path) return child;
        if (child->Name() != first) continue;
        // A miss goes on to the next child of the same name: with two children called "Row",
        // "Row/Icon" is found even if only the second has an "Icon".
        if (auto found = child->Child(path.section('/', 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Descendant(const QString& name) const {
    // Depth comes first: a match deep inside the first child wins over a second child of that
    // name.
    for (const auto& child : children_) {
        if (child->Name() == name) return child;
        if (auto found = child->Descendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    return parent_ ? parent_->children_.IndexOf(this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.Remove(this);
    // The range is taken after the removal. With three children, MakeLastSibling passes 3, two
    // siblings remain, and the clamp gives 2, the end of the list.
    siblings.Insert(std::clamp(index, 0, siblings.size()), this);
    OnReordered();
}

void SceneObject::MakeLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void SceneObject::OnReordered() {
    const auto& siblings = parent_->children_;
    const int index = SiblingIndex();
    for (int i = index + 1; i < siblings.size(); ++i) {
        // Qt can only stack items that share a visual parent, and siblings may be split between
        // the holder and other items. So the nearest later sibling with the same one serves as the
        // mark, or failing that the nearest earlier one.
        if (siblings[i]->parentItem() == parentItem()) return stackBefore(siblings[i]);
    }
    for (int i = index - 1; i >= 0; --i) {
        if (siblings[i]->parentItem() == parentItem()) return stackAfter(siblings[i]);
    }
}

QObject* SceneObject::FindOf(const QMetaObject& type) {
    if (type.cast(this)) return this;
    for (const auto& component : components_) {
        if (type.cast(component.Get())) return component;
    }
    return nullptr;
}

List<QObject*> SceneObject::FindEveryOf(const QMetaObject& type, bool inDescendants) {
    List<QObject*> found;
    if (type.cast(this)) found.push_back(this);
    for (const auto& component : components_) {
        if (type.cast(component.Get())) found.push_back(component);
    }
    if (inDescendants) {
        for (const auto& child : children_) found.Append(child->FindEveryOf(type, true));
    }
    return found;
}

void SceneObject::SetPickable(bool pickable) {
    pickable_ = pickable;
    RefreshAcceptedInput();
}

void SceneObject::SetBlocking(bool blocking) {
    blocking_ = blocking;
    setAcceptHoverEvents(blocking);
    RefreshAcceptedInput();
}

void SceneObject::RefreshAcceptedInput() {
    // Worked out from both flags, so that clearing one does not cancel the other.
    setAcceptedMouseButtons(pickable_ || blocking_ ? Qt::AllButtons : Qt::NoButton);
}

void SceneObject::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(pickable_ || blocking_);
}

void SceneObject::wheelEvent(QWheelEvent* event) {
    // An object that is only pickable lets the wheel through, so that a list behind it can still
    // scroll.
    event->setAccepted(blocking_);
}

void SceneObject::hoverEnterEvent(QHoverEvent* event) {
    event->setAccepted(blocking_);
}

void SceneObject::hoverMoveEvent(QHoverEvent* event) {
    event->setAccepted(blocking_);
}
