/*
 * Settles villain deck cards after their flights: into the city, forward for a strike or twist, or
 * out of the city. A card that comes to rest gets its new place as its SelectionManager's origin,
 * so that a later return leads there. Clip events trigger the shaking and sounds along the way.
 */
#include "board/flights/VillainAnimations.h"

#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "engine/stage/Space.h"
#include "prompts/selection/SelectionManager.h"

void CardDrawVillain::OnFinished() {
    Release();
    CanAttackRecruit::Reference->CanAttack(Object());
}

void CardAmbush::OnFinished() {
    PlayEffectSound("ambush_3");
    // Detaching the card and destroying the rig stands in for Release, which would end the
    // component's role as a mark.
    DetachCard();
    DestroyRig();
}

void CardAmbushCornerToCity::OnFinished() {
    Release();
    Selection()->originalPos = Gameboard::Reference->citySlots[0]->Position();
}

void CardPlaceAmbush::Initialize() {
    Animate();
    PlayMovementSound("card_Play_01");
}

void CardAmbushToCity::Initialize() {
    // Scale and resting pose are set before the flight, as the card was being shown in another
    // pose.
    Object()->SetLocalScale(Uniform(board::kCardScale));
    Selection()->originalRotation = board::kFaceUp;
    Selection()->originalScale = Uniform(board::kCardScale);
    Animate();
    PlayMovementSound("card_Play_01");
}

void CardAmbushToCity::OnFinished() {
    Release();
    Selection()->originalPos = Gameboard::Reference->citySlots[0]->Position();
    Gameboard::Reference->cityList[0] = Card{Object(), false, Object()->Name()};
}

void CardMasterStrikeDraw::Initialize() {
    Selection()->Deselect(false);
    Animate(QVector3D());
}

void CardMasterStrikeDraw::AnimationEvent(int i) {
    if (i == 1) ShakeView();
}

void CardSchemeTwistDraw::Initialize() {
    Animate(QVector3D());
}

void CardSchemeTwistDraw::OnFinished() {
    Release();
    Selection()->ReturnToOrigin();
}

void CardVillainEscape::AnimationEvent(int i) {
    if (i == 1) {
        ShakeView();
        PlayEffectSound("villain_escaped");
    } else if (i == 2 && Selection()) {
        // Event 2 comes while the villain is still there, since OnFinished destroys the card.
        Selection()->BystandersEscapeWithVillain();
    }
}

void CardVillainEscape::OnFinished() {
    DestroyRig();
    Object()->Destroy();
}

void CardVillainEscapeBystander::Initialize(float startTime) {
    // The villager borrows the villain's clip, starting startTime later so that it trails behind.
    animationName = "CardVillainEscape";
    After(
        startTime, [this] { Animate(); }, "Animate");
}
