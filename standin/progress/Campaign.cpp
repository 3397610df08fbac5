/*
 * Runs the solo campaign: it works out levels from their names, answers requests about the map,
 * levels, energy, loot and the leaderboard, starts a level as a match and records how it ended.
 * What a level contains is not stored; Named derives it from the catalogue each time, and the
 * account keeps results under the key that KeyOf gives. StartLevel notes that key in playing_
 * under the account, and OnMatchPlayed takes it out again to tie the finished match to its level.
 * Scores, tiers and ranks are computed from the stored results when they are asked for.
 */
#include "standin/progress/Campaign.h"

#include "standin/Server.h"
#include "standin/economy/Expansions.h"
#include "standin/lobby/Lobbies.h"
#include "standin/lobby/Scenarios.h"
#include "standin/match/MatchOutcome.h"
#include "standin/progress/Energy.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

// The boss world is numbered after the ordinary ones, so IsOpen treats it like the rest: it opens
// once the last level of the world before it is won.
constexpr int kBossWorld = Campaign::kWorlds + 1;
constexpr int kEpicStage = 2;
// Below any recorded points, so that a record of 0 still beats it in Describe. It is also the `vp`
// sent for a level without a record.
constexpr int kNobody = -1;
constexpr int kFirstShownWorld = 2;
// A name's position decides the world its leg borrows in Named, so inserting or reordering names
// changes the mastermind, scheme and groups of existing legs.
const QStringList kLegs = {"Sorrelin",           "Kiyora",  "Fennick Slipcloak", "Ravindel Starmarked", "Harlowe",
                           "Thaddock",           "Hoshia",  "Tikka Moanui",      "Brannoc Wardmantle",  "Wendle",
                           "Tiberon Stoutheart", "Mirelle", "Special Villagers"};
// Named walks through these by seed. The first word is the count and the rest the kind, which
// OnMatchPlayed must know to pay it out.
const QStringList kRewards = {"25 gold", "50 silver", "1 plusOneAttack", "40 silver", "1 plusOneDraw", "50 gold"};
const QStringList kLoot = {"25 silver",     "10 gold",   "energy_available",
                           "1 bronze_pack", "40 silver", "1 hero_piece_Strength"};
const QStringList kStageNames = {"The Eight", "The Eight, Epic", "The Squire's Road"};
/// What the campaign leaderboard's tiers need and give.
const QList<int> kThresholds = {0, 40, 120, 240, 400, 600, 850};
const QStringList kTierRewards = {"25 silver", "50 silver", "25 gold", "50 gold", "100 gold", "1 random_chest"};
// A tier starts at the threshold of the same index, so silver starts at 120 and legend, the last,
// at 600.
const QStringList kTierNames = {"unranked", "bronze", "silver", "gold", "platinum", "legend"};
constexpr int kNeighbours = 5;
constexpr int kLeaderboardRefreshSeconds = 300;

// The results point into the catalogue and keep its order, which Pick and Named index into.
// Changing that order changes what existing levels contain.
QList<const json::object*> Entries(const char* list, const char* key, const QString& value) {
    QList<const json::object*> found;
    for (const json::value& entry : CatalogueFile().at(list).as_array()) {
        const json::object& object = entry.as_object();
        if (Text(object, key) == value) found.append(&object);
    }
    return found;
}

// The epic version is told by the ending of its name. An ordinary world needs both versions in the
// catalogue, because a missing one throws and takes the whole request with it.
const json::object& Mastermind(int world, bool epic) {
    for (const json::object* entry : Entries("characters", "cardType", "Mastermind")) {
        if (Number(*entry, "campaignWorld") == world && Text(*entry, "name").endsWith(" Epic") == epic) return *entry;
    }
    throw std::out_of_range("no mastermind for a world");
}

QList<const json::object*> SoloSchemes() {
    QList<const json::object*> schemes = Entries("cards", "cardType", "Scheme");
    // The presence of the key drops a scheme; its value is not read.
    schemes.removeIf([](const json::object* scheme) { return scheme->contains("playableInSolo"); });
    return schemes;
}

QStringList Pick(const char* type, int from, int count) {
    const QList<const json::object*> all = Entries("characters", "cardType", type);
    QStringList names;
    // Goes through the list in steps of 3 and wraps round: from 7 in a list of 10, three names are
    // entries 7, 0 and 3. Nothing here is random, so a level looks the same on each request. The
    // type needs at least one entry.
    for (int k = 0; k < count; ++k) names.append(Text(*all[(from + k * 3) % all.size()], "name"));
    return names;
}

// Results are stored under this text and Named reads it back, so a new format would cut accounts
// off from their old results. The middle of a leg's key is 1 whatever world it borrows.
QString KeyOf(const Campaign::Level& level) {
    if (level.heroLeg) return QString("%1-1-%2").arg(level.hero).arg(level.level);
    return QString("%1-%2-%3").arg(level.stage).arg(level.world).arg(level.level);
}

// Text that does not begin with a number, such as "energy_available", gives 0.
int RewardCount(const QString& reward) {
    return reward.section(' ', 0, 0).toInt();
}

}  // namespace

// Reads "stage-world-level" or "hero-1-level" and derives the rest. The name comes from the
// client, so numbers are clamped into range, and a name that makes no sense gives a blank Level,
// which callers tell by its world of 0 or its unset heroLeg.
Campaign::Level Campaign::Named(const QString& name) {
    const QStringList parts = name.split('-');
    Level level;
    if (parts.size() != 3) return level;
    bool numbered = false;
    const int first = parts[0].toInt(&numbered);
    // Text that is no number becomes 0, as do negative numbers, and the check on 0 further down
    // turns them away. Clamping them to 1 instead would let bad names through as the first level.
    level.level = std::clamp(parts[2].toInt(), 0, kLevels);
    if (numbered) {
        level.stage = std::clamp(first, 1, kStages);
        level.world = std::clamp(parts[1].toInt(), 0, kBossWorld);
    } else {
        // A leg may have fewer levels than a world, so the clamp above does not suffice for it.
        if (!kLegs.contains(parts[0]) || level.level > kHeroLevels) return {};
        level.heroLeg = true;
        level.hero = parts[0];
        level.world = kLegs.indexOf(parts[0]) % kWorlds + 1;
    }
    if (level.world == 0 || level.level == 0) return {};

    const bool boss = level.world == kBossWorld;
    // Levels run from 1 to kLevels, so no two pairs of world and level share a seed. The stage is
    // not part of it: the same level in another stage has the same scheme, villains, heroes and
    // reward.
    const int seed = level.world * kLevels + level.level;
    // The boss world has no mastermind of its own and borrows the epic ones of ordinary worlds.
    // Its level 1 takes that of world 3, and the numbers wrap round after the last world.
    const int world = boss ? (level.level + 1) % kWorlds + 1 : level.world;
    level.mastermind = Text(Mastermind(world, boss || level.stage == kEpicStage), "name");
    const QList<const json::object*> schemes = SoloSchemes();
    level.scheme = Text(*schemes[seed % schemes.size()], "cardName");
    level.villains = Pick("Villain", seed, boss ? 3 : 2);
    level.heroes = level.heroLeg ? QStringList{level.hero} + Pick("Hero", seed, 2) : Pick("Hero", seed, 3);
    level.reward = kRewards[(seed - 1) % kRewards.size()];
    // Targets rise by one step per level and per world. World 1, level 1 has step 1 and asks for
    // 10, 19 and 30 points; world 2, level 3 has step 4 and asks for 16, 28 and 42.
    const int step = level.level + (boss ? kWorlds : level.world - 1);
    level.stars = {8 + 2 * step, 16 + 3 * step, 26 + 4 * step};
    // Legs and the epic stage cost nothing, even against the boss, since that test comes first.
    level.energy = level.heroLeg || level.stage == kEpicStage ? 0 : boss ? kEnergyPerLevel + 1 : kEnergyPerLevel;
    return level;
}

// Both ways of creating a match lead to StartLevel, because the level's name already tells a leg
// from a world's level.
std::vector<Route> Campaign::Routes() const {
    return {
        {Link::Game, "campaign setup", &Campaign::SendMap},
        {Link::Game, "campaign levelSetup", &Campaign::SendLevel},
        {Link::Game, "campaign heroLevelSetup", &Campaign::SendHeroLevel},
        {Link::Game, "campaign nodeSetup", &Campaign::SendNodes},
        {Link::Game, "campaign loot", &Campaign::OpenLoot},
        {Link::Game, "campaign campaignLeaderboard", &Campaign::SendLeaderboard},
        {Link::Game, "privateMatch create levelSetup=mastermind", &Campaign::StartLevel},
        {Link::Game, "privateMatch create levelSetup=hero", &Campaign::StartLevel},
        {Link::Master, "newShop status=campaignEnergy campaignEnergy=check", &Campaign::QuoteEnergy},
        {Link::Master, "newShop status=campaignEnergy campaignEnergy=buy", &Campaign::BuyEnergy},
    };
}

// Null when the account has no record of the level. The pointer leads into the account's own list,
// so it must not be kept across the adding of a record.
PlayedLevel* Campaign::Played(Account& account, const QString& key) {
    const auto found = std::ranges::find(account.campaign, key, &PlayedLevel::level);
    return found == account.campaign.end() ? nullptr : &*found;
}

// A level opens when the one before it is won: "1-3-2" needs "1-3-1", which needs the last level
// of world 2 in the same stage. World 1 starts open in each stage, and a leg starts open once its
// hero is owned.
bool Campaign::IsOpen(const Account& account, const Level& level) {
    if (level.world == 0) return false;
    if (level.heroLeg && !Expansions::Owns(account, level.hero)) return false;
    if (level.level == 1 && (level.heroLeg || level.world == 1)) return true;
    // Working on a copy keeps the stage or the hero, so KeyOf gives the key of the neighbour in
    // the same row of levels.
    Level before = level;
    if (level.level > 1) {
        --before.level;
    } else {
        --before.world;
        before.level = kLevels;
    }
    // Played takes a writable account because OnMatchPlayed changes what it finds. The record is
    // merely read here.
    Account& self = const_cast<Account&>(account);
    const PlayedLevel* played = Played(self, KeyOf(before));
    return played && played->won;
}

// Goes through all accounts to find the best result for one level. SendMap calls it for each level
// of a stage and of the legs, so work added here is multiplied there.
json::object Campaign::Describe(const Level& level, const Account& account) const {
    Account& self = const_cast<Account&>(account);
    const PlayedLevel* own = Played(self, KeyOf(level));
    const Account* leader = nullptr;
    int best = kNobody;
    for (Account* other : server_.accounts.All()) {
        // A tie does not replace the leader, so the account that comes first in the server's list
        // keeps the place.
        if (const PlayedLevel* played = Played(*other, KeyOf(level)); played && played->bestVp > best) {
            best = played->bestVp;
            leader = other;
        }
    }
    // A leg is sent with world 0, since its world is only borrowed. The reward reads "Owned" after
    // a win because it is paid once.
    return Object({{"heroLeg", level.heroLeg},
                   {"stage", level.stage},
                   {"world", level.heroLeg ? 0 : level.world},
                   {"heroWorld", level.hero},
                   {"level", level.level},
                   {"mastermind", level.mastermind},
                   {"scheme", level.scheme},
                   {"villains", level.villains},
                   {"heroes", level.heroes},
                   {"players", QStringList{account.Name()}},
                   {"avatars", QStringList{QString::number(account.profile.avatar)}},
                   {"allies", json::array()},
                   {"reward", own && own->won ? QString("Owned") : level.reward},
                   {"energyToPlay", server_.Get<Energy>().CanAfford(self, level.energy)},
                   {"energyRequired", level.energy},
                   {"personalBestVp", own ? own->bestVp : 0},
                   {"playerWithBestVP", Object({{"username", leader ? leader->Name() : QString()},
                                                {"avatar", leader ? leader->profile.avatar : 0},
                                                {"vp", best}})}});
}

void Campaign::SendMap(const Request& request) {
    Account& account = request.account;
    const int asked = Number(request.body, "stage");
    // A valid stage is remembered in the account, and a number out of range shows the stage
    // remembered before.
    if (asked >= 1 && asked <= kStages) account.campaignStage = asked;
    const int stage = account.campaignStage;

    // Leaders and stars get an entry for each level, by world and then by level, and carry no
    // level number, so their order is what identifies them. The world list holds won levels and
    // names them.
    json::array world, leaders, stars;
    int reached = 1;
    for (int w = 1; w <= kBossWorld; ++w) {
        for (int l = 1; l <= kLevels; ++l) {
            Level level = Named(QString("%1-%2-%3").arg(stage).arg(w).arg(l));
            const PlayedLevel* played = Played(account, KeyOf(level));
            if (played && played->won) {
                world.push_back(Object({{"mm", w}, {"lv", l}, {"vp", played->bestVp}}));
                // Winning a world's last level reaches the next world; after the boss world the
                // number stays where it is.
                if (l == kLevels) reached = std::min(w + 1, kBossWorld);
            }
            // Taken by value, because the object that Describe returns is gone at the end of this
            // statement.
            const json::object best = Describe(level, account).at("playerWithBestVP").as_object();
            leaders.push_back(
                Object({{"name", best.at("username")}, {"avatar", best.at("avatar")}, {"vp", best.at("vp")}}));
            stars.push_back(Object({{"starCount", played ? played->stars : 0}, {"starVPs", level.stars}}));
        }
    }
    // The world reached but not begun has no level to its name, and would unlock nothing without this.
    world.push_back(Object({{"mm", reached}, {"lv", 0}, {"vp", 0}}));

    json::array legs, stages;
    for (const QString& hero : kLegs) {
        json::array starVPs, globals;
        int current = 1;
        for (int l = 1; l <= kHeroLevels; ++l) {
            const Level level = Named(QString("%1-1-%2").arg(hero).arg(l));
            const PlayedLevel* played = Played(account, KeyOf(level));
            // Counts wins in a row from level 1. Wins on levels 1 and 2 give 3, and a win on 3
            // without one on 2 would add nothing. A finished leg gives kHeroLevels + 1.
            if (played && played->won && current == l) ++current;
            starVPs.push_back(Object({{"starCount", played ? played->stars : 0},
                                      {"Vp", level.stars},
                                      {"myHighestVp", played ? played->bestVp : 0}}));
            const json::object best = Describe(level, account).at("playerWithBestVP").as_object();
            globals.push_back(
                Object({{"name", best.at("username")}, {"avatar", best.at("avatar")}, {"vp", best.at("vp")}}));
        }
        legs.push_back(Object({{"name", hero},
                               {"owned", int(Expansions::Owns(account, hero))},
                               {"currentLevel", current},
                               {"starVPs", starVPs},
                               {"globalHighestVp", globals}}));
    }
    for (int s = 1; s <= kStages; ++s) {
        const QString prefix = QString::number(s) + '-';
        // Legs fall out of the count because their keys begin with a hero's name and not with a
        // stage number.
        const int won = std::ranges::count_if(
            account.campaign, [&](const PlayedLevel& played) { return played.won && played.level.startsWith(prefix); });
        stages.push_back(
            Object({{"name", kStageNames[s - 1]}, {"progress", QString("%1/%2").arg(won).arg(kBossWorld * kLevels)}}));
    }
    // Ranked leaves out accounts without a score, and indexOf then gives -1, so such an account is
    // sent rank 0.
    request.Reply(Message("campaignSetup", {{"stage", stage},
                                            {"world", world},
                                            {"leaderVp", leaders},
                                            {"highestWorld", reached},
                                            {"highestLevel", 1},
                                            {"lootAvailable", account.lootBoxes},
                                            {"starInfo", stars},
                                            {"rank", QString::number(Ranked(stage).indexOf(&account) + 1)},
                                            {"tier", TierOf(Score(account, stage))},
                                            {"threshold", kThresholds},
                                            {"tierReward", kTierRewards},
                                            {"highestServerLevel", kWorlds},
                                            {"campaignHeroes", legs},
                                            {"stageData", stages}}));
}

void Campaign::SendLevel(const Request& request) {
    const Level level = Named(Text(request.body, "level"));
    if (level.world == 0 || level.heroLeg) return request.Explain("Error:", "There is no such level.");
    json::object message = Message("levelSetup");
    for (const auto& [key, value] : Describe(level, request.account)) message[key] = value;
    request.Reply(message);
}

void Campaign::SendHeroLevel(const Request& request) {
    const Level level = Named(Text(request.body, "level"));
    // A name that could not be read leaves heroLeg unset, so this one test covers it as well.
    if (!level.heroLeg) return request.Explain("Error:", "There is no such level.");
    json::object message = Message("heroLevelSetup");
    for (const auto& [key, value] : Describe(level, request.account)) message[key] = value;
    request.Reply(message);
}

void Campaign::SendNodes(const Request& request) {
    // Just the part before the first dash is used. Text that is no number gives 0 and is raised to
    // stage 1.
    const int stage = std::clamp(Text(request.body, "node").section('-', 0, 0).toInt(), 1, kStages);
    QStringList masterminds;
    for (int l = 1; l <= kLevels; ++l)
        masterminds.append(Named(QString("%1-%2-%3").arg(stage).arg(kBossWorld).arg(l)).mastermind);
    request.Reply(Message("nodeSetup", {{"levelMasterminds", masterminds}}));
}

void Campaign::StartLevel(const Request& request) {
    Account& account = request.account;
    Level level = Named(Text(request.body, "level"));
    // An unreadable name is turned away here too. After this line the level has a mastermind and a
    // scheme taken from the catalogue, which the two lookups below rely on when they take the
    // first hit.
    if (!IsOpen(account, level)) return request.Explain("Locked:", "Complete a previous level to unlock this level");

    const json::object& mastermind = *Entries("characters", "name", level.mastermind).constFirst();
    const json::object& scheme = *Entries("cards", "cardName", level.scheme).constFirst();
    // A level is free for an account whose energy cost is removed, and from world 5 on for one
    // that owns the mastermind's expansion. The " Epic" ending is cut off so that both versions
    // look for the same expansion. Legs do not profit from the second rule.
    const bool free =
        account.profile.removedAllEnergy == 1 ||
        (!level.heroLeg && Expansions::Owns(account, level.mastermind.section(" Epic", 0, 0)) && level.world > 4);
    MatchSetup setup;
    // A level is started as a private match, and its results say so.
    setup.lobbyType = LobbyType::Private;
    setup.gameType = "campaign";
    setup.mastermind = Number(mastermind, "mmServerValue");
    setup.scheme = Number(scheme, "schemeIntValue");
    setup.heroes = level.heroes;
    setup.villains = level.villains;
    setup.campaign = true;
    setup.energy = free ? 0 : level.energy;
    setup.starScores = level.stars;
    // Checked before playing_ is touched, so a refused start leaves an earlier note as it was. The
    // cost itself travels on in the setup.
    if (!server_.Get<Energy>().CanAfford(account, setup.energy)) return request.Refuse("Insufficient energy");
    // One note is kept per account, and starting another level replaces it. The key is the
    // account's address, so the account has to stay in place until its match is over.
    playing_[&account] = KeyOf(level);
    server_.Get<Lobbies>().OpenSolo(request, setup);
}

void Campaign::QuoteEnergy(const Request& request) {
    const QString level = Text(request.body, "level");
    // Whatever is neither "raid" nor "gauntlet" is quoted as a campaign level. Those two share one
    // cost, and the refill price is the same for all.
    const bool campaign = level != "raid" && level != "gauntlet";
    request.Reply(Message("specificEnergy", {{"refillPrice", kRefillPrice},
                                             {"energyNeeded", campaign ? kEnergyPerLevel : Energy::kGauntletCost},
                                             {"gameMode", campaign ? QString("campaign") : level}}));
}

void Campaign::BuyEnergy(const Request& request) {
    StoredProfile& profile = request.account.profile;
    // Tested before anything changes, so a refusal costs nothing. Gold equal to the price is
    // enough and leaves 0.
    if (profile.gold < kRefillPrice) return request.Explain("Purchase Error:", "You need more gold for that.");
    profile.gold -= kRefillPrice;
    // Fills up to the maximum however much was left, for the same price.
    profile.energy_available = profile.max_energy;
    request.account.nextEnergyAt = 0;
    server_.accounts.Save(request.account);
    const QString level = Text(request.body, "level");
    request.Reply(Message("energyReset", {{"gold", profile.gold}}));
    request.Reply(Message("purchasedProRatedEnergy",
                          {{"gameMode", level == "raid" || level == "gauntlet" ? level : QString("campaign")}}));
}

void Campaign::OpenLoot(const Request& request) {
    Account& account = request.account;
    if (account.lootBoxes <= 0) return request.Explain("Loot:", "There is no loot box left to open.");
    --account.lootBoxes;
    const QString loot = kLoot[server_.Roll(kLoot.size())];
    StoredProfile& profile = account.profile;
    const int count = RewardCount(loot);
    // "energy_available" has no second word, so its kind is empty and none of the tests on the
    // kind match it. That is why it is compared as a whole further down.
    const QString kind = loot.section(' ', 1);
    if (kind == "silver") profile.silver += count;
    if (kind == "gold") profile.gold += count;
    if (kind == "bronze_pack") ++account.belongings.packs[0];
    if (loot == "energy_available")
        profile.energy_available = std::min(profile.energy_available + 1, profile.max_energy);
    server_.accounts.Save(account);
    request.Reply(Message("recievedLoot", {{"lootAvailable", account.lootBoxes}, {"loot", loot}}));
    // Balances change only by their own messages.
    if (kind == "silver")
        server_.Send(account, Link::Master, Message("silverUpdate", {{"silverUpdate", profile.silver}}));
    // The loot request comes in on the game link, while balances go out on the master link, hence
    // Send in place of Reply.
    if (kind == "gold") server_.Send(account, Link::Master, Message("goldUpdate", {{"goldUpdate", profile.gold}}));
}

// Adds the best points of the stage's won levels. Wins at 12 and 20 points and a loss at 30 give
// 32. The dash in the prefix keeps stage 1 apart from a number that merely begins with 1.
int Campaign::Score(const Account& account, int stage) {
    const QString prefix = QString::number(stage) + '-';
    int score = 0;
    for (const PlayedLevel& played : account.campaign)
        if (played.won && played.level.startsWith(prefix)) score += played.bestVp;
    return score;
}

// Climbs while the next threshold is met: 130 passes 40 and 120 but not 240, which makes it
// silver.
QString Campaign::TierOf(int score) {
    int tier = 0;
    while (tier + 1 < kTierNames.size() && score >= kThresholds[tier + 1]) ++tier;
    return kTierNames[tier];
}

QList<const Account*> Campaign::Ranked(int stage) const {
    QList<const Account*> ranked;
    for (const Account* account : server_.accounts.All())
        if (Score(*account, stage) > 0) ranked.append(account);
    // Highest score first. The stable sort leaves equal scores in the order of the server's list,
    // so they do not trade ranks from one request to the next while that order holds.
    std::ranges::stable_sort(ranked, std::greater(),
                             [stage](const Account* account) { return Score(*account, stage); });
    return ranked;
}

void Campaign::SendLeaderboard(const Request& request) {
    const int stage = std::clamp(Number(request.body, "stage", 1), 1, kStages);
    const QString tier = Text(request.body, "tier");
    const QList<const Account*> ranked = Ranked(stage);
    json::array rows;
    const auto row = [&](int place) {
        const int score = Score(*ranked[place], stage);
        rows.push_back(Object({{"rank", place + 1}, {"name", ranked[place]->Name()}, {"xp", score}, {"maxVp", score}}));
    };
    if (tier == "self") {
        const int own = int(ranked.indexOf(&request.account));
        // Starts five places above the asker and shows up to 11 rows: index 12 gives 7 to 17, and
        // index 2 gives 0 to 10. An account without a score counts as standing just past the end
        // and sees the last five.
        const int from = std::max(0, (own < 0 ? int(ranked.size()) : own) - kNeighbours);
        for (int place = from; place < ranked.size() && place <= from + 2 * kNeighbours; ++place) row(place);
    } else {
        // Walks the whole ranking, so rows keep their overall rank and are not numbered anew
        // within the tier.
        for (int place = 0; place < ranked.size(); ++place)
            if (TierOf(Score(*ranked[place], stage)) == tier) row(place);
    }
    request.Reply(Message(
        "campaignLeaderboard",
        {{"leaderBoard", rows}, {"stage", stage}, {"tier", tier}, {"refreshTimer", kLeaderboardRefreshSeconds}}));
}

void Campaign::CompleteProfile(Account& account, json::object& profile) {
    // The world reached; the client sets no level's look below 2, and the first four worlds unlock nothing else.
    int reached = 1;
    // Looks at stage 1 alone. The last level is enough, because IsOpen lets it be started only
    // after the ones before it.
    const auto finished = [&account](int world) {
        const PlayedLevel* last = Played(account, QString("1-%1-%2").arg(world).arg(kLevels));
        return last && last->won;
    };
    while (reached < kBossWorld && finished(reached)) ++reached;
    profile["highestServerLevel"] = std::max(kFirstShownWorld, reached);
    // Counts wins of all stages and legs, unlike the world above.
    profile["campaignProgress"] =
        QString::number(std::ranges::count_if(account.campaign, &PlayedLevel::won)).toStdString();
}

// Runs when a match is over, with the message about to tell the player so. The message must
// already hold "win" and "tie", which are read here, and it gains the level and its reward.
void Campaign::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    if (!played.setup.campaign) return;
    // Taking the note out means that a second report for the same start finds no key and pays
    // nothing.
    const QString key = playing_.take(&played.account);
    if (key.isEmpty()) return;
    Account& account = played.account;
    const Level level = Named(key);
    const int vp = std::max(0, played.outcome.seats.at(played.seat).victoryPoints);
    // A tie is no win here, even if the message sets both flags.
    const bool won = Flag(gameOver, "win") && !Flag(gameOver, "tie");

    PlayedLevel* record = Played(account, key);
    // A lost level gets a record as well. Its points count for the best result in Describe, but
    // Score and IsOpen pass over it until it is won.
    if (!record) record = &account.campaign.emplace_back(PlayedLevel{key});
    record->bestVp = std::max(record->bestVp, vp);
    // Must be worked out before the record is marked as won below, or the reward would not be paid
    // at all.
    const bool firstWin = won && !record->won;
    if (won) {
        // A win is worth one star at least. With targets of 10, 19 and 30, 20 points give two
        // stars and 5 points still give one.
        const int stars = std::max<int>(1, std::ranges::count_if(level.stars, [vp](int need) { return vp >= need; }));
        record->stars = std::max(record->stars, stars);
        record->won = true;
    }
    // Named as the story names its levels: a world's level without its stage, a hero's leg in full.
    const QString playedLevel = level.heroLeg ? key : QString("%1-%2").arg(level.world).arg(level.level);
    gameOver["campaignLevel"] = playedLevel.toStdString();
    gameOver["campaignReward"] = firstWin ? level.reward.toStdString() : "Owned";
    if (!firstWin) return;
    // At the limit the extra box is lost, while the level's reward below is still paid.
    account.lootBoxes = std::min(account.lootBoxes + 1, kMostLootBoxes);
    StoredProfile& profile = account.profile;
    const int count = RewardCount(level.reward);
    const QString kind = level.reward.section(' ', 1);
    if (kind == "gold") profile.gold += count;
    if (kind == "silver") profile.silver += count;
    if (kind == "plusOneAttack") profile.plusOneAttack += count;
    if (kind == "plusOneDraw") profile.plusOneDraw += count;
}

}  // namespace standin
