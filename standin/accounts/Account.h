#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <boost/describe/class.hpp>
#include <limits>

#include "standin/economy/Belongings.h"

namespace standin {

/// A password or a security answer, kept only as a salted hash.
struct Secret {
    static Secret Of(const QString& text, int rounds);
    /// An unset secret matches nothing.
    bool Matches(const QString& text) const;

    QString salt;
    QString hash;
    int rounds = 0;
};
BOOST_DESCRIBE_STRUCT(Secret, (), (salt, hash, rounds))

/// Whether a new account is led into the tutorial rather than to the main menu.
constexpr bool kNewcomersStartInTutorial = true;

/// What the profile says of an account without an e-mail address.
inline const QString kNoEmail = "temp";

/// The stored part of "profileData". It is sent as it stands, so the members are named as the keys are.
struct StoredProfile {
    QString displayname;
    QString email = kNoEmail;
    int totalLogin = 0;
    int canSpectate = 1;
    int securityQuestionIndex = -1;
    int playedTutorial = kNewcomersStartInTutorial ? 0 : 1;
    QStringList hasPlayedTutorial{"0", "0", "0", "0"};

    int level = 1;
    int xp = 0;
    int prestige = 0;
    int gold = 500;
    int silver = 500;
    int energy_available = 10;
    int max_energy = 10;
    int removedAllEnergy = 0;

    int stat_win = 0;
    int stat_lose = 0;
    int stat_total_vp = 0;
    int stat_highest_vp = 0;
    int stat_cards_played = 0;
    int stat_bystanders_saved = 0;
    int stat_max_attack_combo = 0;
    int stat_max_recruit_combo = 0;

    int card_back = 10000;
    int game_board = 30000;
    int avatar = 70000;
    int avatarFrames = 90000;
    int attackEffects = 120000;
    int recruitEffects = 130000;
    QList<int> emotes{60000, 60001, 60002, 60003, 60004, 60005};
    QList<int> equippedCards;

    int plusOneAttack = 1;
    int plusOneRecruit = 1;
    int plusOneDraw = 1;
    int newHand = 1;
};
BOOST_DESCRIBE_STRUCT(StoredProfile, (),
                      (displayname, email, totalLogin, canSpectate, securityQuestionIndex, playedTutorial,
                       hasPlayedTutorial, level, xp, prestige, gold, silver, energy_available, max_energy,
                       removedAllEnergy, stat_win, stat_lose, stat_total_vp, stat_highest_vp, stat_cards_played,
                       stat_bystanders_saved, stat_max_attack_combo, stat_max_recruit_combo, card_back, game_board,
                       avatar, avatarFrames, attackEffects, recruitEffects, emotes, equippedCards, plusOneAttack,
                       plusOneRecruit, plusOneDraw, newHand))

/// One player's complaint about another's chat.
struct ChatReport {
    QString from;
    QString reason;
    QString comments;
};
BOOST_DESCRIBE_STRUCT(ChatReport, (), (from, reason, comments))

/// A campaign level that the player has played: "<stage>-<world>-<level>", or "<hero>-1-<level>" for a hero's leg.
struct PlayedLevel {
    QString level;
    int bestVp = 0;
    int stars = 0;
    bool won = false;
};
BOOST_DESCRIBE_STRUCT(PlayedLevel, (), (level, bestVp, stars, won))

/// How far the player has gone with one quest.
struct QuestProgress {
    int id = 0;
    int progress = 0;
    bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(QuestProgress, (), (id, progress, claimed))

/// All that is remembered of a player. A member is stored once it is listed below the struct; older files then
/// read it as its default. Times are seconds since 1970.
struct Account {
    static constexpr qint64 kForever = std::numeric_limits<qint64>::max();

    const QString& Name() const { return profile.displayname; }

    /// A new sign-in token. Only its hash is kept, beside those of the last few devices.
    QString IssueToken();
    bool HasToken(const QString& token) const;

    StoredProfile profile;
    Belongings belongings;

    Secret password;
    Secret securityAnswer;
    QStringList tokenHashes;
    int wrongGuesses = 0;
    qint64 lockedUntil = 0;
    qint64 bannedUntil = 0;

    bool termsAccepted = true;  ///< Registering accepts them; when false the player is asked after signing in.
    bool emailOptin = false;
    bool pushOptin = false;
    qint64 askEmailOptinAt = kForever;

    qint64 nextEnergyAt = 0;
    qint64 leagueWeek = 0;
    int leagueXp = 0;

    QStringList friends;
    QStringList friendRequests;  ///< Those who asked this player.
    qint64 chatBannedUntil = 0;
    QList<ChatReport> reports;

    QList<PlayedLevel> campaign;
    int campaignStage = 1;
    int lootBoxes = 0;  ///< Left on the campaign's road by levels won.
    QList<QuestProgress> quests;
    qint64 questDay = 0;  ///< The day of the daily quests held.
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (profile, belongings, password, securityAnswer, tokenHashes, wrongGuesses, lockedUntil,
                       bannedUntil, termsAccepted, emailOptin, pushOptin, askEmailOptinAt, nextEnergyAt, leagueWeek,
                       leagueXp, friends, friendRequests, chatBannedUntil, reports, campaign, campaignStage, lootBoxes,
                       quests, questDay))

}  // namespace standin
