/*
 * Writes figures that callers pass in straight to the labels of the profile screen, keeping no
 * copy, so a label shows its last value until its setter is called again.
 */
#include "lobby/profile/UpdateUI_Profile.h"

#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"

void UpdateUI_Profile::SetXPBar(int level, int nextLevel, int xp, int nextLevelXp) {
    currentLevelText->SetNumber(level);
    nextLevelText->SetText("Next: " + QString::number(nextLevel));
    // With 250 of 1000 points this reads "250/1000".
    xpProgressText->SetText(QString("%1/%2").arg(xp).arg(nextLevelXp));
}

void UpdateUI_Profile::SetCareerStats(int wins, int losses, int totalVP, int highestVP, int attackCombo,
                                      int recruitCombo, int villagersSaved) {
    winsStatText->SetNumber(wins);
    lossesStatText->SetNumber(losses);
    totalVPStatText->SetNumber(totalVP);
    highestVPStatText->SetNumber(highestVP);
    largestAttackComboStatText->SetNumber(attackCombo);
    largestRecruitComboStatText->SetNumber(recruitCombo);
    villagersSavedStatText->SetNumber(villagersSaved);
}

void UpdateUI_Profile::SetCanPrestige(bool canPrestige) {
    // One state or the other is opened on each call, so a player who can no longer prestige gets
    // the next frame back.
    canPrestigeStates->OpenState(canPrestige ? canPrestige_ShowPrestigeButton : canPrestige_ShowNextFrame);
}

void UpdateUI_Profile::SetCampaignRank(int rank) {
    // Goes through RankText, as the league table's ranks do, where -1 means no rank.
    campaignLeaderboardText->SetText(Strings::RankText(rank, "Rank: %1"));
}

void UpdateUI_Profile::SetRaidRank(int rank) {
    raidLeaderboardText->SetText(Strings::RankText(rank, "Rank: %1"));
}
