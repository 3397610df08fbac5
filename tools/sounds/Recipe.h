#pragma once

#include "tools/sounds/Wave.h"

#include <QJsonObject>

namespace sounds {

/// Plays a recipe (see data/sounds/README.md) on the instruments and masters the result.
/// Throws on an unknown instrument, a note that cannot be read or a layer that overruns its loop.
Wave Render(const QJsonObject& recipe, const QJsonObject& instruments);

bool Loops(const QJsonObject& recipe);

}  // namespace sounds
