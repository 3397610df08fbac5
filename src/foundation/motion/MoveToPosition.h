#pragma once

#include "engine/core/Component.h"

/// Keeps a card gliding back to its home place and turn, and remembers its earlier homes.
class MoveToPosition : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D originalPos READ OriginalPos WRITE SetOriginalPos)
public:
    List<QVector3D> previousPositions;
    List<QQuaternion> previousRotations;

    QVector3D OriginalPos() const { return originalPos; }
    QQuaternion OriginalRot() const { return originalRot; }
    void SetOriginalPos(QVector3D home) { previousPositions.push_back(std::exchange(originalPos, home)); }
    /// The component's start replaces a rotation set before it with upright and face up.
    void SetOriginalRot(QQuaternion home) { previousRotations.push_back(std::exchange(originalRot, home)); }
    /// Repeated calls switch between the last two homes.
    Q_INVOKABLE void GoToLastPosition();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    QVector3D originalPos;
    QQuaternion originalRot;
};
