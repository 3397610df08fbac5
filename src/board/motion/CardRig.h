#pragma once

#include "engine/stage/StageObject.h"

/// The root of a rig: what its keys need to know of the card and the board. Templates use CardRig.qml.
class CardRig : public StageObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardRigBase)
    /// The card's pose in the world when it was taken, and its scale.
    Q_PROPERTY(QVector3D start MEMBER start_ NOTIFY cardTaken)
    Q_PROPERTY(QVector3D startAngles MEMBER startAngles_ NOTIFY cardTaken)
    Q_PROPERTY(float cardScale MEMBER cardScale_ NOTIFY cardTaken)
    /// The card outlives the clip, so an effect must leave it whole.
    Q_PROPERTY(bool spared MEMBER spared_ NOTIFY cardTaken)
public:
    /// Where the Gameboard's anchor of that name stands; the origin when there is no such anchor.
    Q_INVOKABLE QVector3D placeOf(const QString& anchor, int index = 0) const;
    void Measure(const SceneObject& card);

signals:
    void cardTaken();

private:
    QVector3D start_, startAngles_{0, 180, 0};
    float cardScale_ = 1;
    bool spared_ = false;
};
