#pragma once

#include <QQuaternion>
#include <QQuickItem>
#include <QVector2D>
#include <QVector3D>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

class Component;
class Placement;

/// A named node of a scene that code can show, hide, move and search, and that carries components. Plain QML items
/// between scene objects are decoration: code never sees them, and they do not count as children.
///
/// In QML, switch a scene object with `active`, never with `visible`.
class SceneObject : public QQuickItem, public EventOwner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(bool live READ IsLive NOTIFY liveChanged)
    /// Takes the pointer from what lies behind, and reports it to its components.
    Q_PROPERTY(bool pickable READ IsPickable WRITE SetPickable)
    /// Takes the pointer, the wheel and hovering from what lies behind, as a panel or a dimmer must.
    Q_PROPERTY(bool blocking READ IsBlocking WRITE SetBlocking)
public:
    /// The item that receives children added at run time, such as a Column; by default the object itself.
    OPTIONAL_LINK(QQuickItem, holder);
    SETTING(QString, tag);
    /// Leaves a label or picture of a skin out of the tree, as if it were a plain item. Switch it with `visible`.
    SETTING(bool, decoration) = false;
    /// "Class.field": puts this object into a link of a manager that is declared in another file. Several are
    /// separated by commas.
    SETTING(QString, linkedTo);

    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    /// A new, empty object. Without a parent it joins the active scene.
    template <class T = SceneObject>
    static Ref<T> Make(const QString& name, SceneObject* parent = nullptr) {
        auto* object = new T;
        object->SetName(name);
        object->Join(parent);
        return object;
    }
    /// Destroys the object and its children at the end of the frame.
    Q_INVOKABLE void Destroy();
    void DestroyChildren();
    /// Hooks fire and every Ref empties at once; the memory goes at the end of the frame, so a caller inside it is
    /// safe.
    void DestroyNow();

    QString Name() const { return objectName(); }
    void SetName(const QString& name);
    /// The object's own flag.
    bool IsActive() const { return active_; }
    Q_INVOKABLE void SetActive(bool active);
    /// Active, as are all its ancestors.
    bool IsLive() const { return live_; }
    /// Placed in a tree that is shown. Unlike IsLive, this holds for an item that is not one of its scene's own
    /// objects, and not for one that is still being built and has no parent yet.
    bool IsOnScreen() const { return parentItem() && isVisible(); }
    bool IsPickable() const { return pickable_; }
    Q_INVOKABLE void SetPickable(bool pickable);
    bool IsBlocking() const { return blocking_; }
    void SetBlocking(bool blocking);

    // The tree.
    Ref<SceneObject> Parent() const { return parent_; }
    /// Without a parent the object goes to the top of the active scene. It becomes the last child.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    List<Ref<SceneObject>> Children() const { return children_; }
    int ChildCount() const { return children_.size(); }
    Ref<SceneObject> Child(int index) const { return children_[index]; }
    /// A child by name, or a descendant by a path of names joined with "/"; empty when there is none.
    Ref<SceneObject> Child(const QString& path) const;
    /// The first descendant of that name, at any depth.
    Ref<SceneObject> Descendant(const QString& name) const;
    bool IsInside(const SceneObject* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    // Components. The object itself is found too, so Find<Label>() works on a label. Hidden objects are searched.
    template <class T>
    Ref<T> Find() {
        return static_cast<T*>(FindOf(T::staticMetaObject));
    }
    /// Here or in a descendant, depth first.
    template <class T>
    Ref<T> FindBelow() {
        return static_cast<T*>(FindEveryOf(T::staticMetaObject, true).ValueOr(0));
    }
    /// Here or in an ancestor.
    template <class T>
    Ref<T> FindAbove() {
        for (SceneObject* object = this; object; object = object->parent_) {
            if (auto found = object->Find<T>()) return found;
        }
        return {};
    }
    template <class T>
    List<Ref<T>> FindAll(bool inDescendants = false) {
        List<Ref<T>> found;
        for (QObject* one : FindEveryOf(T::staticMetaObject, inDescendants)) found.push_back(static_cast<T*>(one));
        return found;
    }
    /// Its created and enabled hooks have run when this returns.
    template <class T>
    Ref<T> Add() {
        auto* component = new T;
        Attach(component);
        return component;
    }
    List<Ref<Component>> Components() const { return components_; }
    QObject* FindOf(const QMetaObject& type);
    List<QObject*> FindEveryOf(const QMetaObject& type, bool inDescendants);

    // The pose. A flat object is placed by its centre, in canvas pixels with y up: from the screen's bottom left
    // corner, or locally from its parent's centre. Board objects override these with their pose in the world.
    virtual bool IsFlat() const { return true; }
    virtual QVector3D Position() const;
    virtual void SetPosition(QVector3D position);
    virtual QVector3D LocalPosition() const;
    virtual void SetLocalPosition(QVector3D position);
    virtual QQuaternion Rotation() const;
    virtual void SetRotation(const QQuaternion& rotation);
    virtual QQuaternion LocalRotation() const;
    virtual void SetLocalRotation(const QQuaternion& rotation);
    virtual QVector3D LocalScale() const;
    virtual void SetLocalScale(QVector3D scale);
    /// How far a flat object stands from where its anchors or layout put it, with y up.
    QVector2D AnchoredPosition() const;
    void SetAnchoredPosition(QVector2D offset);
    QVector2D Size() const { return QVector2D(width(), height()); }
    void SetSize(QVector2D size) { setSize(QSizeF(size.x(), size.y())); }
    /// The bounds on the screen, in canvas pixels with y up: top() is the lower edge.
    QRectF ScreenRect() const;

signals:
    void nameChanged();
    void activeChanged();
    void liveChanged();
    /// It has become live after being hidden for a frame or more: the moment to ease in.
    void appeared();

protected:
    /// The object has got a parent: `declared` when that is from nesting in QML, where it is drawn already.
    virtual void OnAttached(bool declared);
    /// The object's place among its siblings has changed.
    virtual void OnReordered();
    /// The active flag or liveness has changed; components hear of it afterwards. Sets the item's visibility.
    virtual void OnShownChanged();

    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    friend class Component;
    friend class Scenes;
    friend class TemplateLoad;

    /// Puts a new tree under its parent, creates its components, and then enables them.
    void Join(SceneObject* parent);
    void Enlist(Component* component);
    void Attach(Component* component);
    void RefreshLive();
    void SpreadLive(List<Ref<SceneObject>>& changed);
    void CollectTree(List<Ref<SceneObject>>& objects);
    void RefreshAcceptedInput();
    Placement& Placed();

    Ref<SceneObject> parent_;
    List<Ref<SceneObject>> children_;
    List<Ref<Component>> components_;
    Placement* placement_ = nullptr;
    long long hiddenInFrame_ = -1;
    bool active_ = true, live_ = false, pickable_ = false, blocking_ = false;
    /// Has a parent or is the root of all scenes, and has not been destroyed.
    bool joined_ = false;
    bool destroyed_ = false;
};
