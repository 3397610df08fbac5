#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

/// A record that scenes declare inside a component, with links, settings and events of its own but no behaviour.
class SceneData : public QObject, public EventOwner {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<QObject> nested READ Nested)
    Q_CLASSINFO("DefaultProperty", "nested")
public:
    /// As SceneObject::linkedTo.
    SETTING(QString, linkedTo);

    using QObject::QObject;

    QQmlListProperty<QObject> Nested() { return {this, &nested_}; }

private:
    QList<QObject*> nested_;
};

/// Behaviour attached to a scene object. It runs while it is enabled and its object is live.
class Component : public SceneData {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)
public:
    /// Puts off OnCreated until the object is first shown, for an instance whose creation has a visible effect.
    SETTING(bool, createWhenShown) = false;

    Component();
    ~Component() override;

    SceneObject* Object() const { return object_; }
    bool IsEnabled() const { return enabled_; }
    bool IsRunning() const { return running_; }
    Q_INVOKABLE void SetEnabled(bool enabled);
    /// Removes the component, not its object, at the end of the frame.
    void Destroy();

    /// A component on the same object.
    template <class T>
    Ref<T> Find() const {
        return object_->Find<T>();
    }
    /// The oldest instance in any scene, shown or not.
    template <class T>
    static Ref<T> FindAny() {
        return static_cast<T*>(FindAnyOf(T::staticMetaObject));
    }
    template <class T>
    static List<Ref<T>> FindEvery() {
        List<Ref<T>> found;
        for (Component* component : FindEveryOf(T::staticMetaObject)) found.push_back(static_cast<T*>(component));
        return found;
    }
    static Component* FindAnyOf(const QMetaObject& type);
    static List<Component*> FindEveryOf(const QMetaObject& type);

    /// Calls later, whether or not the component still runs, unless it is destroyed. A tag lets it be cancelled.
    void After(float seconds, std::function<void()> call, const QString& tag = {});
    void Every(float firstSeconds, float thenSeconds, std::function<void()> call, const QString& tag = {});
    bool IsDelayed(const QString& tag) const;
    void CancelDelayed(const QString& tag);
    void CancelAllDelayed();
    void StopRoutines() { Routine::StopAllOf(this); }

    /// The console has changed one of the fields.
    virtual void OnEdited() {}

protected:
    /// Before any component of the scene is created: for completing the component's own data, and nothing else.
    virtual void OnLinked() {}
    /// Once, when the scene has loaded and every link is set, even on a hidden object. Set `Reference` here.
    virtual void OnCreated() {}
    /// A part of the scene that was built later (see Later) has added children to the object, whose components are
    /// yet to be created.
    virtual void OnChildrenAdded() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame in which the component runs.
    virtual void OnStarted() {}
    /// An override must not call these three: they take the component off the list for that step.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnFixedStep();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    // What the primary pointer does to the object, which must be `pickable`.
    virtual void OnPointerPressed() {}
    /// Ends a press that began on the object, wherever the pointer is now.
    virtual void OnPointerReleased() {}
    /// After a release that has hardly moved; `count` rises with quick successive clicks.
    virtual void OnPointerClicked(int /*count*/) {}
    /// Each frame of a press that began on the object.
    virtual void OnPointerDragged() {}
    virtual void OnPointerEntered() {}
    /// Each frame while the pointer is over the object.
    virtual void OnPointerOver() {}
    virtual void OnPointerExited() {}

private:
    friend class FrameLoop;
    friend class Pointer;
    friend class SceneObject;
    friend class TemplateLoad;

    enum Step { Start, Frame, LateFrame, FixedStep, StepCount };

    void Create();
    /// Fires the enabled or disabled hook if the flags call for it.
    void Sync();
    void Finish();
    void Run(void (Component::*hook)());
    void LeaveStep(Step step);
    static void RunStep(Step step);
    static void RunDelayedCalls();

    SceneObject* object_ = nullptr;
    long long serial_;
    unsigned steps_ = (1 << StepCount) - 1;
    bool enabled_ = true, created_ = false, running_ = false, finished_ = false;
};
