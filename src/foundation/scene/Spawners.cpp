/*
 * Places copies of templates and destroys objects whose effect has ended.
 */
#include "foundation/scene/Spawners.h"

#include <QQmlComponent>

#include "engine/clips/ClipPlayer.h"
#include "engine/core/Maths.h"
#include "engine/core/Templates.h"
#include "engine/picture/Particles.h"
#include "engine/stage/Camera.h"

void Spawner::SpawnAt(int index, const SceneObject& place, QVector3D offset) {
    ::Spawn(objects[index], nullptr, [&](SceneObject* copy) {
        // A flat copy takes the place's own position, and another the world position that the
        // camera gives for it.
        copy->SetPosition((copy->IsFlat() ? place.Position() : Camera::WorldPositionOf(place)) + offset);
    });
}

void SpawnRandom::Spawn(SceneObject* spawnArea) {
    if (!spawnArea) return;
    // A scale of 4 reaches 2 either way from the centre.
    const QVector3D reach = spawnArea->LocalScale() / 2;
    SpawnAt(0, *spawnArea, {RandomBetween(-reach.x(), reach.x()), RandomBetween(-reach.y(), reach.y()), 0});
}

void DestroyParticles::OnFrame() {
    // Looked up anew each frame, so particles added later count too; with none, the object stays.
    const auto particles = Object()->FindBelow<Particles>();
    if (particles && !particles->IsPlaying()) Object()->Destroy();
}

void DestroyAnimations::OnStarted() {
    anim = Find<ClipPlayer>();
}

void DestroyAnimations::OnFrame() {
    // Without a clip player the object stays.
    if (anim && !anim->IsPlaying()) Object()->Destroy();
}
