#pragma once

// A long scroll list is made of empty placeholders, which borrow their content only while they can be seen.

#include "engine/core/Component.h"

class QQmlComponent;

/// The base of what a list cell shows. One object serves many elements in turn, so `Initialize` sets everything.
class CellContent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// `itemId` is whatever text identifies the element.
    virtual void Initialize(const QString& /*itemId*/) {}
};

/// The content objects of one list.
class Pool : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its root carries a CellContent.
    LINK(QQmlComponent, contentTemplate);
    /// The parent of the placeholders.
    LINK(SceneObject, contentParent);
    /// Where free objects are parked; by default the object named "NotUsedPoolObjects".
    OPTIONAL_LINK(SceneObject, poolParent);
    /// The free objects, as a stack.
    List<Ref<SceneObject>> pool;
    List<Ref<SceneObject>> allObjects;

    Ref<SceneObject> GetObject();
    void AddObjectToPool(const Ref<SceneObject>& obj);

private:
    SceneObject* Parking();
};

enum class poolDirection { horizontal, vertical, all, none };

/// A placeholder. Its content goes with it when it is destroyed.
class PoolObject : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<Pool> pool;
    /// The list's visible window.
    Ref<SceneObject> maskRect;
    /// Where the cell was last found: "top", "bottom", "left", "right" or "center".
    QLatin1String status;
    Ref<SceneObject> content;
    QString itemId;
    poolDirection direction = poolDirection::none;

    void Initialize(const Ref<Pool>& pl, const Ref<SceneObject>& mask, const QString& id, poolDirection dir);
    /// Also destroys the content that the cell holds.
    void InitializeRemoveContent(const Ref<Pool>& pl, const Ref<SceneObject>& mask, const QString& id,
                                 poolDirection dir);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    QRectF RectInMask() const;
    QLatin1String Locate() const;
    void Borrow();
};

/// Makes a list's placeholders, for a screen that has nothing to add to them.
class PooledCells : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Pool, pool);
    LINK(SceneObject, mask);
    LINK(QQmlComponent, placeholder);
    List<Ref<SceneObject>> cells;

    /// Replaces the list's elements.
    Q_INVOKABLE void Show(const QStringList& itemIds);
    /// Appends an element and returns its placeholder.
    Ref<SceneObject> AddCell(const QString& itemId);
};
