#pragma once

#include "campaign/levels/CampaignRecords.h"
#include "engine/core/Component.h"

/// The hero legs of the map on show.
class HeroManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<HeroManager> Reference;

    static constexpr int kLevelsPerLeg = 3;

    /// The buttons of the hero paths on the map, each named "Character_<display name>"; child 1 is its first node.
    LINKS(SceneObject, heroPaths);

    List<HeroLeg> heroLegData;

    bool IsHeroLegOwned(const QString& name) const;
    int GetCurrentLevelForHero(const QString& name) const;
    int GetMyBestVp(const QString& name, int level) const;
    Leader GetLeader(const QString& name, int level) const;
    std::optional<HeroStarVP> GetStarInfo(const QString& name, int level) const;
    bool AnyHeroesOwned() const;
    static bool AnyHeroesAvailable(int count) { return count != 0; }
    Q_INVOKABLE void GetFirstHeroPosition();

protected:
    void OnCreated() override { Reference = this; }

private:
    const HeroLeg* Leg(const QString& name) const;
};
