#pragma once

#include <QString>
#include <boost/describe/class.hpp>

#include "engine/core/List.h"
#include "engine/json/Json.h"

/// A campaign hero or hero expansion, and whether the player owns it (1).
struct CampaignHero {
    QString name;
    int owned = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignHero, (), (name, owned))

/// A daily quest or lifetime achievement. The status "completed" means done, with the reward still to claim.
struct Quest {
    int id = 0;
    int goalAmount = 0;
    int currentAmount = 0;
    QString description;
    QString reward;
    QString status;

    bool operator==(const Quest&) const = default;
};
BOOST_DESCRIBE_STRUCT(Quest, (), (id, goalAmount, currentAmount, description, reward, status))

/// A claim names a quest by its place in its list, so one that cannot be read keeps its place, as none.
using Quests = json::Slots<Quest>;

/// The account's settings. An opt-in is a number as text: above 0 is on, empty is not given.
struct ProfileSettings {
    QString email;
    QString emailOptin;
    QString pushOptin;
    int canSpectate = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileSettings, (), (email, emailOptin, pushOptin, canSpectate))

/// The career figures of a profile; on the wire they stand among its other keys.
struct CareerStats {
    int stat_total_vp = 0;
    int stat_highest_vp = 0;
    int stat_win = 0;
    int stat_lose = 0;
    int stat_cards_played = 0;
    int stat_bystanders_saved = 0;
    int stat_max_attack_combo = 0;
    int stat_max_recruit_combo = 0;
    int campaignVp = 0;
    int campaignRank = 0;
    int raidRank = 0;
    int raidScore = 0;
};
BOOST_DESCRIBE_STRUCT(CareerStats, (),
                      (stat_total_vp, stat_highest_vp, stat_win, stat_lose, stat_cards_played, stat_bystanders_saved,
                       stat_max_attack_combo, stat_max_recruit_combo, campaignVp, campaignRank, raidRank, raidScore))

/// The player's profile as the master server sends it.
struct profileStruct : CareerStats {
    QString displayname;
    /// "temp" until the player gives one.
    QString email;
    /// -1 until the player chooses a question.
    int securityQuestionIndex = 0;
    int canSpectate = 0;
    ProfileSettings settings;
    int totalLogin = 0;
    int consecutiveLogin = 0;

    int level = 0;
    int xp = 0;
    int next_level_xp = 0;
    int prestige = 0;
    bool canPrestige = false;
    int leagueTimer = 0;

    int gold = 0;
    int silver = 0;
    int gems = 0;

    int energy_timer = 0;
    int energy_available = 0;
    int max_energy = 0;
    /// When the next point of energy comes, in seconds since 1970.
    int nextEnergy = 0;
    int gauntletCost = 0;
    /// 1: nothing costs energy.
    int removedAllEnergy = 0;
    /// The campaign worlds that cost no energy.
    List<int> unlimitedCampaignEnergy;

    // The ids of the equipped items.
    int card_back = 0;
    int game_board = 0;
    int avatar = 0;
    int avatarFrames = 0;
    int attackEffects = 0;
    int recruitEffects = 0;
    List<int> emotes;
    List<int> equippedCards;

    // How many of each power-up the player holds.
    int plusOneAttack = 0;
    int plusOneRecruit = 0;
    int plusOneDraw = 0;
    int newHand = 0;

    List<int> heroPieces;
    /// Values of the catalogue's `expansion`.
    List<int> expansions;
    int amberfell = 0;
    List<CampaignHero> campaignHeroesOwned;
    QString campaignProgress;
    int highestServerLevel = 0;

    int playedTutorial = 0;
    /// One entry for each tutorial, by its place in the tutorial list; "1" is played. An entry that cannot be read
    /// keeps its place, empty, so that the marks after it stay on their own tutorials.
    json::Slots<QString> hasPlayedTutorial;
    /// Absent when the server left the list out, which it is told of.
    std::optional<Quests> dailyAchievements;
    std::optional<Quests> lifeTimeAchievements;
    bool newQuests = false;
};
BOOST_DESCRIBE_STRUCT(profileStruct, (CareerStats),
                      (displayname, email, securityQuestionIndex, canSpectate, settings, totalLogin, consecutiveLogin,
                       level, xp, next_level_xp, prestige, canPrestige, leagueTimer, gold, silver, gems, energy_timer,
                       energy_available, max_energy, nextEnergy, gauntletCost, removedAllEnergy,
                       unlimitedCampaignEnergy, card_back, game_board, avatar, avatarFrames, attackEffects,
                       recruitEffects, emotes, equippedCards, plusOneAttack, plusOneRecruit, plusOneDraw, newHand,
                       heroPieces, expansions, amberfell, campaignHeroesOwned, campaignProgress, highestServerLevel,
                       playedTutorial, hasPlayedTutorial, dailyAchievements, lifeTimeAchievements, newQuests))

/// The whole "profileData" message.
struct ProfileDataStruct {
    QString error;
    profileStruct profileData;
    int energyRefillTime = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileDataStruct, (), (error, profileData, energyRefillTime))

/// The answer to the question whether the player has the energy for the gauntlet.
struct energyData {
    bool energy = false;
};
BOOST_DESCRIBE_STRUCT(energyData, (), (energy))
