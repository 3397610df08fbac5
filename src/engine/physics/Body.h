#pragma once

#include "engine/core/Component.h"

/// Moves its object at a velocity in fixed steps, and notices other bodies. Bodies pass through each other.
class Body : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QVector3D, velocity);
    /// A box around the object's position, along the world's axes.
    SETTING(QVector3D, size) = {1, 1, 1};
    EVENT(Event<Ref<Body>>, onEntered);
    EVENT(Event<Ref<Body>>, onLeft);

protected:
    void OnEnabled() override { everyRunning_.push_back(this); }
    void OnFixedStep() override;
    void OnDisabled() override;

private:
    bool Overlaps(const Body& other) const;

    static inline List<Ref<Body>> everyRunning_;
    List<Ref<Body>> touching_;
};
