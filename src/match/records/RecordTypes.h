#pragma once

// What the records of the match are made of. A "Maybe" field is one whose readers tell absent from empty.

#include <QString>
#include <optional>

#include "engine/core/List.h"
#include "engine/json/Json.h"

/// Card names as the servers send them. An empty name is an empty space.
using Names = List<QString>;
using Numbers = List<int>;
using Flags = List<bool>;

using MaybeText = std::optional<QString>;
using MaybeNames = std::optional<Names>;
using MaybeNumbers = std::optional<Numbers>;
using MaybeFlags = std::optional<Flags>;

/// Lists with an entry for each space of the city or the HQ, or for each seat. An entry that cannot be read keeps its
/// place, empty, so that the others stay where they are.
using SpaceNames = json::Slots<QString>;
/// 0 is nothing there.
using SpaceNumbers = json::Slots<int>;
using SpaceFlags = json::Slots<bool>;
/// A figure for each space or seat; -1 is one not given, which leaves the one on show.
using Figures = json::Slots<int, -1>;

/// The hand, the played row and the piles whose cards later messages or answers name by their place. An entry that is
/// no card's name (a number is none either) keeps its place, empty: it holds no card, and the ones after keep theirs.
using CardRow = json::OnlyTexts<SpaceNames>;
/// A pile that nothing names by place: an entry that is no card's name is left out.
using PileNames = json::OnlyTexts<Names>;

using MaybeSpaceNames = std::optional<SpaceNames>;
using MaybeCardRow = std::optional<CardRow>;
using MaybePileNames = std::optional<PileNames>;
using MaybeSpaceNumbers = std::optional<SpaceNumbers>;
using MaybeSpaceFlags = std::optional<SpaceFlags>;
using MaybeFigures = std::optional<Figures>;

/// The names of the villagers held at one place, villager k's at index k. A name that cannot be read (a number is
/// none) keeps its place, empty: that villager is a plain one, and the ones after it keep their own names.
using VillagerNames = json::OnlyTexts<SpaceNames>;

/// The villagers held at one space, in order.
struct VillagerTypeArray {
    VillagerNames villagerTypeArray;
};
BOOST_DESCRIBE_STRUCT(VillagerTypeArray, (), (villagerTypeArray))

/// One entry for each space of the city or the HQ.
using VillagerTypes = json::Slots<VillagerTypeArray>;

/// Who holds which villagers; part of every message that can move one.
struct HeldVillagers {
    VillagerTypes villagerTypes, villagerTypesHQ;
    VillagerNames villagerTypesMM;
};
BOOST_DESCRIBE_STRUCT(HeldVillagers, (), (villagerTypes, villagerTypesHQ, villagerTypesMM))
