#pragma once

#include "engine/core/List.h"

/// What the catalogue's board-dependent queries need to know of a running match. Lists are by slot.
struct BoardSnapshot {
    /// The title of the card in each slot; empty where there is none.
    List<QString> city;
    List<QString> hq;
    /// The title of the hero that the villain in each slot holds.
    List<QString> cityHeroes;
    List<QString> capturedHq;
    /// By city slot: 1 where a dark portal is open, and the number of bystanders held.
    List<int> darkPortals;
    List<int> bystanders;
};
