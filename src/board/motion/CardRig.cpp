#include "board/motion/CardRig.h"

#include "board/model/Gameboard.h"

QObject* CardRig::Board() const {
    return Gameboard::Reference;
}

void CardRig::Measure(const SceneObject& card) {
    // Of the angles that give the card's rotation, those nearest to face up, so that keys turn it the short way.
    const QVector3D angles = EulerAngles(card.Rotation());
    const auto below = [](float degrees, float limit) { return degrees > limit ? degrees - 360 : degrees; };
    startAngles_ = {below(angles.x(), 180), angles.y(), below(angles.z(), 270)};
    start_ = card.Position();
    cardScale_ = card.LocalScale().x();
    spared_ = Gameboard::Reference && Gameboard::Reference->mastermind == &card;
    emit cardTaken();
}
