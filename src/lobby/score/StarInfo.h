#pragma once

#include "match/records/RecordTypes.h"

/// The stars that a level has given the player, and the points that each star needs.
struct StarInfo {
    int starCount = 0;
    /// The three thresholds, ascending; -1 is one that could not be read.
    Figures starVPs;
    /// Not on the wire: the record could not be read (see MarkedSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(StarInfo, (), (starCount, starVPs))
