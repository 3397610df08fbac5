#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

class MoveToPosition;

/// What becomes of the villager cards under a villain that is attacked or escapes.
namespace villagers {

using Movers = List<Ref<MoveToPosition>>;

/// Adds the villagers of a city space to `fanned` and spreads them out.
void Fan(Movers& fanned, int space);
/// Sends them back under the villain and empties `fanned`.
void TakeBack(Movers& fanned, int space);
void Escape(const Movers& fanned);
/// Replaces them with a victory-point marker.
void Score(Movers& fanned, bool showCount);

}  // namespace villagers
