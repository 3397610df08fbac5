#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class InputField;

/// Asks the game server to begin a raid with the given times, goal and number.
struct RaidCheatSend {
    bool raids = true;
    QString status = "cheats";
    int startTime = 0;
    int goalAmount = 0;
    int endTime = 0;
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(RaidCheatSend, (), (raids, status, startTime, goalAmount, endTime, id))

struct CampaignCheatRestartCampaign {
    bool campaign = true;
    bool restartCampaign = true;
};
BOOST_DESCRIBE_STRUCT(CampaignCheatRestartCampaign, (), (campaign, restartCampaign))

/// Asks the game server to put the campaign at a level.
struct SetCampaignLevel {
    bool campaign = true;
    bool setCampaignLevel = true;
    int stage = 0;
    int world = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(SetCampaignLevel, (), (campaign, setCampaignLevel, stage, world, level))

/// The campaign and raid cheats: each asks, and the map or the raid that comes back shows what the server did.
class CampaignCheats : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The stage, world and level, joined by "-".
    LINK(InputField, highestLevel);
    LINK(InputField, raidStartTimeInput);
    LINK(InputField, raidEndTimeInput);
    LINK(InputField, raidGoalAmountInput);
    LINK(InputField, raidIDInput);

    Q_INVOKABLE void _RestartCampaingChoice();
    Q_INVOKABLE void DebugRestartCampaign();
    Q_INVOKABLE void _SetCampaingLevelChoice();
    Q_INVOKABLE void DebugSetCampaignLevel();
    /// Reads the four raid fields; a field that is not a whole number sends nothing.
    Q_INVOKABLE void StartDebugRaid();
    static void StartRaidDebug(int startTime, int endTime, int goalAmount, int id);
};
