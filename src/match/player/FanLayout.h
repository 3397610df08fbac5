#pragma once

#include <QVector3D>

/// Spreads cards in a shallow arch, the first on the right and on top.
struct FanLayout {
    int count;
    float spacing;
    int stepDegrees;

    /// A hand grows a unit wider with each card, and always spans the same angle.
    static FanLayout ForHand(int count) {
        constexpr int kSpanDegrees = 36;
        const int gaps = std::max(count - 1, 1);
        return {count, count > 1 ? float(count) / gaps : 1, kSpanDegrees / gaps};
    }

    float HalfWidth() const { return (count - 1) * spacing / 2; }
    int Angle(int index) const { return 180 + stepDegrees * (count - 1) / 2 - stepDegrees * index; }

    /// From where the first card would lie in a straight row.
    QVector3D Offset(int index) const {
        constexpr float kLayer = 0.01f, kDrop = 0.15f;
        const int middle = (count - 1) / 2;
        const int fromTop = index <= middle ? middle - index : index - middle - 1;
        return {-spacing * index, -kLayer * index, -kDrop * fromTop};
    }
};
