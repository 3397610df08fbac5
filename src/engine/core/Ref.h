#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <concepts>

/// What every Ref shares, so that a header can hold a Ref to a class it only forward-declares.
class AnyRef {
public:
    explicit operator bool() const { return Untyped() != nullptr; }
    QObject* Untyped() const;
    /// For the field macros, which have checked the type by name.
    void SetUntyped(QObject* object) { object_ = object; }

protected:
    QObject* Required(const char* where) const;

    QPointer<QObject> object_;

private:
    friend class FrameLoop;
    /// Destroyed objects whose memory is kept until the end of the frame.
    static inline QSet<const QObject*> retired_;
};

/// Points to an object without owning it. It reads as empty once the object is destroyed, and using an empty one
/// throws. Keep and pass objects as Refs; a raw pointer is for what cannot be absent.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { object_ = object; }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Untyped()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Untyped() != nullptr; }
    T* operator->() const { return static_cast<T*>(Required(__PRETTY_FUNCTION__)); }
    T& operator*() const { return *operator->(); }

    /// The same object as another class; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return qobject_cast<Other*>(Untyped());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Untyped() == other.Untyped();
    }
    template <class Other>
    bool operator==(Other* other) const {
        return Untyped() == other;
    }
    bool operator==(std::nullptr_t) const { return Untyped() == nullptr; }
};
