#pragma once

// Components that make short-lived effects from templates, and those that clear them away.

#include "engine/core/Component.h"

class ClipPlayer;
class QQmlComponent;

class Spawner : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    LINKS(QQmlComponent, objects);

protected:
    /// The copy has no parent, and keeps the template's rotation.
    void SpawnAt(int index, const SceneObject& place, QVector3D offset = {});
};

class SpawnObject : public Spawner {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Spawn(int index = 0) { SpawnAt(index, *Object()); }
};

class SpawnObjectAtPosition : public Spawner {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(SceneObject, positions);

    Q_INVOKABLE void Spawn(int pos) { Spawn(0, pos); }
    Q_INVOKABLE void Spawn(int index, int pos) { SpawnAt(index, *positions[pos]); }
};

class SpawnRandom : public Spawner {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Anywhere in the rectangle that the area's local scale spans around it.
    Q_INVOKABLE void Spawn(SceneObject* spawnArea);
    Q_INVOKABLE void Spawn(int index) { SpawnAt(index, *Object()); }
};

/// Destroys its object once the particles on it or below it are not playing.
class DestroyParticles : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFrame() override;
};

/// Destroys its object once the clip player on it is not playing.
class DestroyAnimations : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Ref<ClipPlayer> anim;

protected:
    void OnStarted() override;
    void OnFrame() override;
};
