/*
 * Moves a body each fixed step, then compares the bodies it overlaps now with those of its last
 * step and raises an event for each difference. Every enabled body stands in one shared list,
 * which is what the others search.
 */
#include "engine/physics/Body.h"

void Body::OnFixedStep() {
    if (!velocity.isNull()) Object()->SetPosition(Object()->Position() + velocity * Clock::kFixedStepSeconds);

    auto now = everyRunning_;
    now.RemoveIf([this](const Ref<Body>& other) { return !other || other == this || !Overlaps(*other); });
    const auto before = std::exchange(touching_, now);
    for (const auto& other : now) {
        if (other && !before.Contains(other)) onEntered.Invoke(other);
    }
    for (const auto& other : before) {
        if (other && !now.Contains(other)) onLeft.Invoke(other);
    }
}

void Body::OnDisabled() {
    everyRunning_.Remove(this);
    touching_.clear();
}

bool Body::Overlaps(const Body& other) const {
    // Boxes 1 and 3 wide have a reach of 2: centres exactly 2 apart still count as touching.
    const QVector3D gap = other.Object()->Position() - Object()->Position(), reach = (size + other.size) / 2;
    return std::abs(gap.x()) <= reach.x() && std::abs(gap.y()) <= reach.y() && std::abs(gap.z()) <= reach.z();
}
