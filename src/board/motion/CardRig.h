#pragma once

#include "engine/stage/StageObject.h"

/// The root of a rig: what its keys need to know of the card and the board. Templates use CardRig.qml.
class CardRig : public StageObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardRigBase)
    /// The Gameboard, for its anchors; null outside a match.
    Q_PROPERTY(QObject* board READ Board NOTIFY liveChanged DESIGNABLE false)
    /// The card's pose in the world when it was taken, and its scale.
    Q_PROPERTY(QVector3D start MEMBER start_ NOTIFY cardTaken)
    Q_PROPERTY(QVector3D startAngles MEMBER startAngles_ NOTIFY cardTaken)
    Q_PROPERTY(float cardScale MEMBER cardScale_ NOTIFY cardTaken)
    /// The card outlives the clip, so an effect must leave it whole.
    Q_PROPERTY(bool spared MEMBER spared_ NOTIFY cardTaken)
public:
    QObject* Board() const;
    void Measure(const SceneObject& card);

signals:
    void cardTaken();

private:
    QVector3D start_, startAngles_{0, 180, 0};
    float cardScale_ = 1;
    bool spared_ = false;
};
