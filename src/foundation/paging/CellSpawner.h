#pragma once

#include "engine/core/Component.h"

class Paging;
class QQmlComponent;
class ReturnInt;

/// Fills the pager that it is declared in with one cell for each element of a list, when it is shown.
class CellSpawner : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A component that implements ReturnInt.
    OPTIONAL_LINK(Component, intScript);
    /// A cell's TextCells are told its index, and so is a property `index` of its root.
    LINK(QQmlComponent, cell);
    /// By default the parent of the pager's pages.
    OPTIONAL_LINK(SceneObject, cellParent);
    /// Clear it to have the cells rebuilt when they are next shown.
    SETTING(bool, bSpawned) = false;
    SETTING(bool, solo) = false;
    Ref<Paging> paging;
    List<Ref<SceneObject>> cells;

    Q_INVOKABLE void Spawn();
    Q_INVOKABLE void DeleteContent();
    Q_INVOKABLE void GoToStartPage();

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
