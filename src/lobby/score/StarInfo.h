#pragma once

#include "match/records/RecordTypes.h"

/// The stars of a level.
struct StarInfo {
    int starCount = 0;
    /// The three thresholds, ascending; -1 is one that could not be read.
    Figures starVPs;
};
BOOST_DESCRIBE_STRUCT(StarInfo, (), (starCount, starVPs))
