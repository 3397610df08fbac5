#include "board/moments/TiltForBystander.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/core/Maths.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "prompts/gestures/Drag.h"
#include "prompts/selection/SelectionManager.h"

namespace {
/// From the pivot to the centre of a card of the board's size.
constexpr QVector3D kCornerToCentre(1.18f, 0, -1.672f);
}  // namespace

void TiltForBystander::OnStarted() {
    // Villagers can arrive faster than the card swings; then the new tilt starts from where the old one did.
    QVector3D home = Object()->Position();
    for (const auto& other : Object()->FindAll<TiltForBystander>()) {
        if (other->tiltForBystander) home = other->tiltForBystander->Position();
    }
    tiltForBystander = Spawn("Prefabs/TiltForBystander");
    tiltForBystander->SetPosition(home);
    tiltForBystander->SetRotation(Euler(0, 180, 0));
    parent = tiltForBystander->Descendant("Pivot");
    Object()->SetParent(parent);
    Object()->SetLocalPosition(kCornerToCentre);
    Object()->SetLocalRotation({});
    // A card on its way home from a close look would be carried out of the rig; the tilt sends it home at its end.
    if (const auto drag = Find<Drag>(); drag && !Platform::IsDebugBuild()) drag->returnToOrigin = false;
    anim = tiltForBystander->Find<ClipPlayer>();
    anim->Play();
}

void TiltForBystander::OnFrame() {
    if (!anim || anim->IsPlaying()) return;
    anim = nullptr;
    Destroy();
    if (!Object()->IsInside(tiltForBystander)) return;
    Object()->SetParent(nullptr);
    if (const auto selection = Find<SelectionManager>()) selection->ReturnToOrigin();
}

void TiltForBystander::OnDestroyed() {
    if (tiltForBystander) tiltForBystander->Destroy();
}

void AmbushCardPlacement::Initialize(const Sprite& cardBack) {
    cardBackTexture = cardBack;
    ambushPlacement = Scenes::FindObject("AmbushPlacement");
    anim = ambushPlacement->Find<ClipPlayer>();
    Object()->SetParent(ambushPlacement);
    Object()->SetLocalPosition({});
    Object()->SetLocalRotation(Euler(0, 0, 180));
    anim->Play();
}

void AmbushCardPlacement::OnFrame() {
    if (!anim || anim->IsPlaying()) return;
    Object()->SetParent(nullptr);
    std::exchange(anim, nullptr)->Rewind();
    Destroy();
}
