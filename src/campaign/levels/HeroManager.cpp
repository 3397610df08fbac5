/*
 * Answers questions about the hero legs in heroLegData by linear search, and requests the first
 * level of the first leg. Levels count from 1 in the calls, while the per-level lists are read at
 * level - 1. A hero or level that isn't found gives a fallback value, not an error.
 */
#include "campaign/levels/HeroManager.h"

#include "campaign/levels/CampaignManager.h"
#include "foundation/log/Log.h"

// The pointer leads into heroLegData itself, so don't keep it across a change to that list.
const HeroLeg* HeroManager::Leg(const QString& name) const {
    const auto found = std::ranges::find(heroLegData, name, &HeroLeg::name);
    return found == heroLegData.end() ? nullptr : &*found;
}

bool HeroManager::IsHeroLegOwned(const QString& name) const {
    const HeroLeg* leg = Leg(name);
    return leg && leg->owned > 0;
}

// -1 means that there is no leg by that name.
int HeroManager::GetCurrentLevelForHero(const QString& name) const {
    const HeroLeg* leg = Leg(name);
    return leg ? leg->currentLevel : -1;
}

int HeroManager::GetMyBestVp(const QString& name, int level) const {
    const auto stars = GetStarInfo(name, level);
    return stars ? stars->myHighestVp : 0;
}

Leader HeroManager::GetLeader(const QString& name, int level) const {
    for (const HeroLeg& leg : heroLegData)
        if (leg.name == name && leg.globalHighestVp.HasIndex(level - 1)) return leg.globalHighestVp[level - 1];
    return {};
}

// Empty for an unknown leg, a leg without a star list, or a level outside it; GetMyBestVp turns
// that into 0.
std::optional<HeroStarVP> HeroManager::GetStarInfo(const QString& name, int level) const {
    for (const HeroLeg& leg : heroLegData)
        if (leg.name == name && leg.starVPs && leg.starVPs->HasIndex(level - 1)) return (*leg.starVPs)[level - 1];
    Log::Test({"campaignStages:"}, "STAR INFO NOT FOUND: " + name);
    return {};
}

bool HeroManager::AnyHeroesOwned() const {
    return std::ranges::any_of(heroLegData, [](const HeroLeg& leg) { return leg.owned == 1; });
}

void HeroManager::GetFirstHeroPosition() {
    if (heroLegData.empty()) return;
    const QString name = heroLegData.front().name;
    Ref<SceneObject> node;
    // The count must exceed 1 because child 1 is the node taken.
    for (const Ref<SceneObject>& path : heroPaths)
        if (path->Name() == "Character_" + name && path->ChildCount() > 1) node = path->Child(1);
    if (!node) return Log::Test({"campaignStages:"}, "RECT IS NULL");
    CampaignManager::Reference->GetHeroLevelSetup(name + "-1-1", node, false);
}
