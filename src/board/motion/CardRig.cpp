#include "board/motion/CardRig.h"

#include <QQmlListReference>

#include "board/model/Gameboard.h"
#include "engine/stage/Camera.h"

QVector3D CardRig::placeOf(const QString& anchor, int index) const {
    Gameboard* table = Gameboard::Reference;
    if (!table) return {};
    QObject* linked = table->property(anchor.toUtf8()).value<QObject*>();
    if (const QQmlListReference row(table, anchor.toUtf8()); index >= 0 && index < row.count()) linked = row.at(index);
    const auto* object = qobject_cast<SceneObject*>(linked);
    return object ? Camera::WorldPositionOf(*object) : QVector3D();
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
