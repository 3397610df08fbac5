/*
 * Runs a card animation by hanging the card in a rig and letting the rig's clip carry it. The
 * `Animate` overloads differ only in clip name, rig position and delay, and meet in `Start`, which
 * hangs the card, plays the clip and dresses the card backs. `OnFrame` then polls the player and
 * calls `Finished` once the clip has stopped. Unless a subclass overrides `OnFinished`, that leads
 * to `Release`, which frees the card before it destroys the rig. `finished_` is never reset, so
 * one component serves one animation.
 */
#include "board/motion/CardAnimation.h"

#include "board/model/Card.h"
#include "board/motion/AnimationManager.h"
#include "board/motion/CardRig.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Camera.h"
#include "foundation/audio/SoundController.h"
#include "foundation/scene/CameraEffects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/selection/SelectionManager.h"

void CardAnimation::OnCreated() {
    gState = GameState::Reference;
    player = Player::Reference;
    if (animationName.isEmpty()) animationName = ClassOf(this);
}

void CardAnimation::Initialize() {
    Animate();
}

// With a rig handed in, `HangInRig` spawns nothing, so the name only chooses the clip.
void CardAnimation::Initialize(const QString& animnName, SceneObject* obj) {
    animationName = animnName;
    cardAnimation = obj;
    Animate();
}

void CardAnimation::Animate() {
    Animate(Object()->Position());
}

void CardAnimation::Animate(QVector3D spawnpos) {
    Start(animationName, spawnpos);
}

void CardAnimation::Animate(int index) {
    Animate(QString::number(index));
}

void CardAnimation::Animate(const QString& appendedAnimationName) {
    // Only the clip takes the suffix: "Draw" with index 2 plays "Draw_2", but the rig still comes
    // from "Prefabs/Draw".
    Start(animationName + '_' + appendedAnimationName, Object()->Position());
}

Routine CardAnimation::Animate(int index, float waittime) {
    if (waittime > 0) co_await Seconds(waittime);
    Animate(index);
}

void CardAnimation::Start(const QString& clip, QVector3D rigPosition) {
    // A call that arrives after the end would otherwise hang the card in a rig again.
    if (finished_) return;
    HangInRig(rigPosition);
    anim = PlayClip(clip);
    SetCardBack();
}

void CardAnimation::HangInRig(QVector3D rigPosition) {
    if (!cardAnimation) {
        cardAnimation = Spawn("Prefabs/" + animationName);
        cardAnimation->SetPosition(rigPosition);
    }
    // The rig must measure the card before the lines below change its parent and zero its local
    // pose, or the starting pose would be lost.
    if (const auto rig = cardAnimation.As<CardRig>()) rig->Measure(*Object());
    Object()->SetParent(GetParent());
    Object()->SetLocalPosition({});
    Object()->SetLocalRotation({});
}

Ref<ClipPlayer> CardAnimation::PlayClip(const QString& clip) {
    const auto clips = cardAnimation->Find<ClipPlayer>();
    clips->speed = AnimationManager::Reference->animationSpeed;
    clips->Play(clip);
    return clips;
}

Ref<SceneObject> CardAnimation::GetParent() const {
    // The root of a rig may itself be the "Parent"; otherwise it is looked up among the
    // descendants.
    return cardAnimation->Name() == "Parent" ? cardAnimation : cardAnimation->Descendant("Parent");
}

void CardAnimation::SetCardBack() {
    if (!cardAnimation || !Player::Reference || !GameResourceManager::Reference) return;
    const Sprite sleeve = Object()->property("back") == board::kVillainBack
                              ? Sprite::Load(board::kVillainBack)
                              : GameResourceManager::Reference->cardBackList.ValueOr(Player::Reference->turn);
    // Without a sprite the parts keep the picture they have.
    if (!sleeve) return;
    for (const auto& part : cardAnimation->FindAll<SceneObject>(true)) {
        if (part->Name().toUpper() == "CARDBACK") Picture::Of(part)->SetSprite(sleeve);
    }
}

void CardAnimation::OnFrame() {
    // `anim` is null until `Start` has run, so an animation still waiting out its delay is not
    // taken for a finished one.
    if (anim && !anim->IsPlaying()) Finished();
}

// A card that is deselected or sent home meanwhile takes its place on the table for its place in the rig.
void CardAnimation::OnLateFrame() {
    // Once something else has moved the card out of this rig, its pose is no longer this
    // component's to reset.
    if (!cardAnimation || !Object()->Parent()->IsInside(cardAnimation)) return;
    Object()->SetLocalPosition({});
    Object()->SetLocalRotation({});
}

void CardAnimation::Finished() {
    // The flag is set before `OnFinished` runs, so a nested call returns here and the ending
    // happens once.
    if (std::exchange(finished_, true)) return;
    anim = nullptr;
    StopRoutines();
    CancelAllDelayed();
    OnFinished();
}

void CardAnimation::Release() {
    // Set here too, because a subclass can call `Release` without going through `Finished`.
    finished_ = true;
    // The card is a child of the rig and would be destroyed along with it if it were not detached
    // first.
    DetachCard();
    DestroyRig();
    Destroy();
}

// Another animation may have taken the card meanwhile.
void CardAnimation::DetachCard() {
    if (cardAnimation && Object()->IsInside(cardAnimation)) Object()->SetParent(nullptr);
}

void CardAnimation::DestroyRig() {
    if (cardAnimation) cardAnimation->Destroy();
}

// A step that closes early destroys its card, which must not leave an empty rig flying about.
void CardAnimation::OnDestroyed() {
    if (!cardAnimation) return;
    // The check waits for the end of the frame, when it is settled whether the card has gone too.
    // The lambda holds its own references, as this component is being destroyed. A card still
    // inside keeps the rig alive.
    FrameLoop::AtEndOfFrame(cardAnimation, [rig = cardAnimation, card = Ref<SceneObject>(Object())] {
        if (!card || !card->IsInside(rig)) rig->Destroy();
    });
}

Ref<SelectionManager> CardAnimation::Selection() const {
    return Find<SelectionManager>();
}

void CardAnimation::PlayEffectSound(const QString& name) {
    SoundController::Play(name, Mixers::cardFX());
}

void CardAnimation::PlayMovementSound(const QString& name) {
    SoundController::Play(name, Mixers::cardMovement());
}

void CardAnimation::ShakeView() {
    if (!Camera::Main) return;
    if (const auto shake = Camera::Main->Find<CameraShake>()) shake->Shake();
}
