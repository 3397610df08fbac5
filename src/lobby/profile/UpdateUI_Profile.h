/*
 * Declares a passive view of the player's progress: other code reaches it through the shared
 * reference and pushes figures in, and nothing here fetches or computes them.
 */
#pragma once

#include "engine/core/Component.h"

class Label;
class States;

/// The figures on the profile screen.
class UpdateUI_Profile : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    // Set by OnCreated, so it is empty until the component has been created.
    static inline Ref<UpdateUI_Profile> Reference;
    // Both names must match states of `canPrestigeStates`, which SetCanPrestige opens by name.
    static inline const QString canPrestige_ShowNextFrame = "showNextFrame";
    static inline const QString canPrestige_ShowPrestigeButton = "showPrestigeButton";

    LINK(Label, currentLevelText);
    LINK(Label, nextLevelText);
    LINK(Label, xpProgressText);
    LINK(Label, campaignLeaderboardText);
    LINK(Label, raidLeaderboardText);
    LINK(Label, winsStatText);
    LINK(Label, lossesStatText);
    LINK(Label, totalVPStatText);
    LINK(Label, highestVPStatText);
    LINK(Label, largestAttackComboStatText);
    LINK(Label, largestRecruitComboStatText);
    LINK(Label, villagersSavedStatText);
    LINK(States, canPrestigeStates);

    void SetXPBar(int level, int nextLevel, int xp, int nextLevelXp);
    // All seven are plain ints, so the compiler does not notice two that are swapped; keep callers
    // in this order.
    void SetCareerStats(int wins, int losses, int totalVP, int highestVP, int attackCombo, int recruitCombo,
                        int villagersSaved);
    void SetCanPrestige(bool canPrestige);
    void SetCampaignRank(int rank);
    void SetRaidRank(int rank);

protected:
    void OnCreated() override { Reference = this; }
};
