#pragma once

#include <span>

#include "Canvas.h"

namespace art {

/// The sign of a class, a team or a kind of points: the same on card faces, in rules text and in labels.
struct Emblem {
    const char* name;  ///< As the catalogue spells it.
    const char* title;
    const char* icon;
    const char* palette;
    const char* rim;

    void Paint(Canvas& canvas, QPointF centre, double radius) const;

    static const Emblem& Named(const QString& name);
    /// In the order of the numbers that `<sprite=N>` uses.
    static std::span<const Emblem> All();
};

}  // namespace art
