#pragma once

/// What other topics' messages mean to the raid, for callers that keep apart from its records.
namespace RaidNotices {

/// Silver has arrived; while the reward is being chosen, it is the raid's silver claimed.
void SilverArrived();

}  // namespace RaidNotices
