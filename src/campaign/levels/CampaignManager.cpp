/*
 * Keeps the player's place in the campaign and turns the server's answers into the map and the
 * level panel. GetCampaignSetup and the level requests only send; SetCampaignMap takes in a stage
 * and works out the highest world and level, and SetLevelSetup takes in one level and fills the
 * panel through the Show methods. These read currentLevel together with myBest, leaders and
 * starInfos, lists that SetCampaignMap filled, so a map has to arrive before a level can show its
 * scores. receivedCampaignSetup is false from a request or a level start until the next map, and
 * GetCurrentLevelSetup does nothing meanwhile.
 */
#include "campaign/levels/CampaignManager.h"

#include "campaign/energy/EnergyBar.h"
#include "campaign/energy/EnergyManager.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/levels/HeroManager.h"
#include "campaign/map/EpicCampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/rewards/LootManager.h"
#include "campaign/rewards/RewardManager.h"
#include "campaign/story/StoryManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/Character.h"
#include "devtools/debug/DebugScripts.h"
#include "economy/shop/Shop.h"
#include "economy/store/PieceMealManager.h"
#include "engine/core/Scenes.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

using namespace Strings;

namespace {

// The panel has a fixed number of numbered portrait parts, which LevelSetupCharacters looks up by
// name; a larger number here needs matching parts, or Part throws.
constexpr int kShownPortraits = 3;
constexpr int kShownAllies = 2;
/// Masterminds of the first worlds come with the game; later ones may be bought from the level panel.
constexpr int kLastFreeWorld = 4;
constexpr int kEpicStage = 2;
const QString kPowerUpsUsed = "MY BEST: 0\nPower Ups Used";

void Trace(const QString& tag, const QString& text) {
    Log::Test({tag}, text);
}

// A score of -1 marks a win with power ups, which shows 0 and says why.
QString Best(int vp) {
    return vp == -1 ? kPowerUpsUsed : "MY BEST: " + QString::number(vp);
}

}  // namespace

// Looks up a named part of the panel and throws when it is absent, so callers can use the result
// without a null check and the error names the part.
Ref<SceneObject> CampaignManager::Part(const Ref<States>& group, const QString& name) const {
    const Ref<SceneObject> part = group->GetObject(name);
    if (!part) throw StepError("The level panel has no " + name);
    return part;
}

// A stage of 0 asks for the current one, which itself falls back to 1 before any map has arrived.
// Calls made while the lock holds are dropped, not queued; the timer frees it after
// kSendLockSeconds, whether or not an answer came.
void CampaignManager::GetCampaignSetup(int stage) {
    if (lockSendGetCampaignSetup) return;
    lockSendGetCampaignSetup = true;
    After(kSendLockSeconds, [this] { UnlockSend(); });

    if (currentSetup.stage == 0) currentSetup.stage = 1;
    Network::Reference->SendToGameServer(
        json::Write(GetCampaignSetupData{.stage = stage != 0 ? stage : currentSetup.stage}));
    loading->SetActive(true);
    if (Shop::Reference) Shop::Reference->GetEnergyStatus();
    receivedCampaignSetup = false;
}

// The level comes as "world-level" and the stage is put in front: "2-3" on stage 1 is sent as
// "1-2-3". "0-0" stands for no level and sends nothing. The lock is shared with GetHeroLevelSetup,
// so a quick second tap on either kind of level is dropped.
void CampaignManager::GetLevelSetup(const QString& level) {
    if (level == "0-0" || lockSendGetLevelSetup) return;
    lockSendGetLevelSetup = true;
    After(kSendLockSeconds, [this] { UnlockGetLevelSetup(); });
    Network::Reference->SendToGameServer(
        json::Write(GetLevelSetupData{.level = QString::number(currentSetup.stage) + '-' + level}));
}

void CampaignManager::GetNodeSetup(const QString& node) {
    if (node == "0-0") return;
    Network::Reference->SendToGameServer(
        json::Write(GetNodeSetupData{.node = QString::number(currentSetup.stage) + '-' + node}));
}

// The part before the first dash names the hero. A hero not owned sends no request: the panel
// closes, and a tap on the level, unlike a call from code, also offers the hero for sale.
void CampaignManager::GetHeroLevelSetup(const QString& level, const Ref<SceneObject>& node, bool tappedOnLevel) {
    const QString hero = level.section('-', 0, 0);
    if (!HeroManager::Reference->IsHeroLegOwned(hero)) {
        currentLevel.heroWorld = hero;
        Character* character = CardDataBase::GetHero(hero);
        if (tappedOnLevel && character && PieceMealManager::Reference) PieceMealManager::Reference->BuyHero(character);
        levelUIStateTrigger->SetActive(false);
        return;
    }
    const Ref<States> states = node ? node->Find<States>() : Ref<States>();
    if (!states || lockSendGetLevelSetup) return;
    // A node whose states show neither "current" nor "completed" cannot be opened, and it is
    // turned away before the lock is taken.
    if (!states->IsStateOn("current") && !states->IsStateOn("completed")) return;
    lockSendGetLevelSetup = true;
    After(kSendLockSeconds, [this] { UnlockGetLevelSetup(); });
    Network::Reference->SendToGameServer(json::Write(GetHeroLevelSetupData{.level = level}));
}

// Asks again for the level last chosen, and only when the map has arrived and a world and level
// are set, since the request needs the stage.
void CampaignManager::GetCurrentLevelSetup() {
    if (receivedCampaignSetup && currentLevel.world != 0 && currentLevel.level != 0)
        GetLevelSetup(currentLevel.GetLevelString());
}

// The two kinds of level are named differently: level 3 of a hero leg goes out as the hero's name
// followed by "-1-3", while world 2, level 3 on stage 1 goes out as "1-2-3". StoryManager keeps
// the hero name in full, but the other without its stage.
void CampaignManager::StartLevel() {
    StartLevelData start;
    if (currentLevel.heroLeg) {
        start.level = QString("%1-1-%2").arg(currentLevel.heroWorld).arg(currentLevel.level);
        start.levelSetup = "hero";
        StoryManager::Reference->lastPlayedLevel = start.level;
    } else {
        StoryManager::Reference->lastPlayedLevel = currentLevel.GetLevelString();
        start.level = QString("%1-%2").arg(currentSetup.stage).arg(currentLevel.GetLevelString());
        start.levelSetup = "mastermind";
    }
    Network::Reference->SendToGameServer(json::Write(start));
    // The map held is out of date once a level starts, so level requests through
    // GetCurrentLevelSetup wait for the next one.
    receivedCampaignSetup = false;
}

void CampaignManager::_UnlimitedEnergyStartLevel() {
    EnergyManager::Reference->UseEnergyCampaignConfirmation();
}

// Index 0 of mastermindPaths is not a world, so size - 1 is the last one. A player past it has no
// path to go to and gets the final level of the last world instead: with 5 entries, world 5 opens
// world 4 at kLevelsPerWorld.
void CampaignManager::GoToCurrentLevel() {
    currentLevel.world = currentSetup.highestWorld;
    currentLevel.level = currentSetup.highestLevel;
    if (currentSetup.highestWorld < mastermindPaths.size())
        return GetLevelSetup(QString("%1-%2").arg(currentSetup.highestWorld).arg(currentSetup.highestLevel));
    GetLevelSetup(QString("%1-%2").arg(mastermindPaths.size() - 1).arg(kLevelsPerWorld));
}

// 0 shows the mastermind paths and 1 the hero paths; another index changes nothing. The shared
// parent of the paths is switched, reached through path 1, so one call hides or shows the whole
// group.
void CampaignManager::QuestTypeToggle(int index) {
    const List<Ref<SceneObject>>& heroPaths = HeroManager::Reference->heroPaths;
    if (index != 0 && index != 1) return;
    if (mastermindPaths.size() > 1) mastermindPaths[1]->Parent()->SetActive(index == 0);
    if (heroPaths.size() > 1) heroPaths[1]->Parent()->SetActive(index == 1);
    if (index == 1) return HeroManager::Reference->GetFirstHeroPosition();
    currentLevel.world = currentLevel.level = 1;
    GoToCurrentLevel();
}

void CampaignManager::_SetCurrentLevelArt(SceneObject* rect) {
    if (!currentLevelArt || !currentLevelArtParent || !rect) return;
    // The position is set while the art hangs under rect, so it is measured from that node. Only
    // afterwards does the art move to its lasting parent, where it becomes the first child.
    currentLevelArt->SetParent(rect, false);
    currentLevelArt->SetAnchoredPosition({0, -5});
    currentLevelArt->SetParent(currentLevelArtParent, true);
    currentLevelArt->SetSiblingIndex(0);
    currentLevelArt->SetActive(true);
}

// Entries that could not be read are passed over, so they cannot raise the result; an empty list
// gives 0.
int CampaignManager::GetHighestWorld(const LevelSlots<World>& world) {
    int highest = 0;
    for (const World& entry : world)
        if (!entry.unread) highest = std::max(highest, entry.mm);
    Trace(feature_CampaignStages, "highest: " + QString::number(highest));
    return highest;
}

// The result is the level to play next, one above the highest finished in that world: finished
// levels 1 and 2 give 3, and a world with none finished gives 1. It depends on GetHighestWorld
// having run first.
int CampaignManager::GetHighestLevel(const LevelSlots<World>& world, int highestWorld) {
    int highest = 0;
    for (const World& entry : world)
        if (!entry.unread && entry.mm == highestWorld) highest = std::max(highest, entry.lv);
    return highest + 1;
}

// Everything before the current level counts as completed. With 3-2 current, 2-5 and 3-1 are
// "completed" and 3-3 is "locked".
QString CampaignManager::GetLevelState(int world, int level) const {
    const int hw = currentSetup.highestWorld, hl = currentSetup.highestLevel;
    if (world < hw || (world == hw && level < hl)) return "completed";
    return world == hw && level == hl ? "current" : "locked";
}

QString CampaignManager::GetLevelState(const QString& level) const {
    return GetLevelState(level.section('-', 0, 0).toInt(), level.section('-', 1, 1).toInt());
}

void CampaignManager::SetCampaignMap(const CampaignSetup& setup) {
    UpdateUI_Campaign& map = *UpdateUI_Campaign::Reference;
    map.InitializeStage(setup.stageData, setup.stage, -1);
    HeroManager::Reference->heroLegData = setup.campaignHeroes;
    // After a hero purchase only the hero nodes are redrawn. The flag is cleared as it is read, so
    // the next map is taken in full; the rest of the state, currentSetup included, stays as it
    // was.
    if (std::exchange(purchasedHero, false)) {
        receivedCampaignSetup = true;
        loading->SetActive(false);
        return map.SetHeroStates(setup.campaignHeroes);
    }

    myBest.clear();
    // An entry that could not be read may have been a finished level's: it keeps that place, so that the bests after
    // it stay on their own levels.
    for (const World& entry : setup.world) {
        // Entries with level 0 stand for no finished level and take no place. Three entries with
        // level 1, unread and level 3 give a score, an empty place and a score, so the third level
        // still finds its own best at index 2.
        if (entry.unread) {
            myBest.push_back(std::nullopt);
        } else if (entry.lv != 0) {
            myBest.push_back(entry.vp);
        }
    }
    leaders = setup.leaderVp;
    starInfos = setup.starInfo;

    // Another stage is a new map: its levels are not those listed, so it opens on its first page.
    if (setup.stage != currentSetup.stage && !returnedFromGame) map.expansionStates->OpenState(0);
    // The stage comparison above needs the old setup, so the overwrite comes after it. The two
    // highest values are worked out from the list, world before level, and the steps below read
    // them from currentSetup.
    currentSetup = setup;
    currentSetup.highestWorld = GetHighestWorld(setup.world);
    currentSetup.highestLevel = GetHighestLevel(setup.world, currentSetup.highestWorld);
    UnitTest_Campaign::Apply(currentSetup);
    map.ChangeExpansionState(0);
    epicCampaign = setup.stage == kEpicStage;
    if (EpicCampaignManager::Reference) EpicCampaignManager::Reference->ToggleEpicCampaign(epicCampaign);

    currentLevel.stage = setup.stage;
    currentLevel.world = currentSetup.highestWorld;
    currentLevel.level = currentSetup.highestLevel;
    loading->SetActive(false);
    if (const Ref<CampaignLeaderboard> board = CampaignLeaderboard::Reference) {
        board->SetTierThresholds(setup.threshold);
        board->SetTierRewards(setup.tierReward);
        // A rank that cannot be read leaves the leaderboard's own line, and not the map, unfinished.
        Guard("Campaign rank", [&] { board->SetTierAndRank(setup.tier, setup.rank); });
    }

    // Set before the nodes are drawn, so that anything asking for the current level from here on
    // is let through.
    receivedCampaignSetup = true;
    map.SetMastermindsActive(currentSetup.highestServerLevel);
    map.SetMastermindStates(currentSetup.highestWorld);
    map.SetHeroStates(setup.campaignHeroes);
    map.SetPathStates();

    if (LootManager::Reference) LootManager::Reference->ReceiveLoot({setup.lootAvailable, {}});
    // returnedFromGame is read above to keep the map on its page and may be cleared only here, its
    // last use; cleared sooner, a return from a match would not reopen the levels.
    if (std::exchange(returnedFromGame, false)) map.ReopenLevels();
    FeatureInfoManager::Reference->StartShowFeatures(menu_Campaign);
}

// currentLevel must be set first, because the methods called below take the level from it and not
// from a parameter. The panel is made visible last, once its parts are filled, so it does not show
// a mixture of two levels.
void CampaignManager::SetLevelSetup(const LevelSetup& setup) {
    currentLevel = setup;
    StoryManager::Reference->SetTransition(currentLevel);

    Part(levelInfo, "level_Text")
        .As<Label>()
        ->SetText(setup.heroLeg ? QString("%1 - %2").arg(setup.heroWorld).arg(setup.level)
                                : QString("Level: %1 - %2").arg(setup.world).arg(setup.level));
    // One index serves the best, leader and star lists, which hold a place per level across the
    // worlds; hero legs look up their values by hero and level.
    const int index = PanelIndex(currentLevel.world, currentLevel.level);
    ShowBest(index);
    ShowLeader(index);
    ShowStars(index);
    ShowEnergy();
    SetPlayState(EnergyToPlayCheck());
    ShowMastermindOffer();
    LevelSetupCharacters();
    LevelSetupRewards();

    levelUIStateTrigger->SetActive(true);
    UpdateUI_Campaign::Reference->ShowLevelInfo();
}

void CampaignManager::ShowBest(int index) {
    QString text = "MY BEST: ???";
    if (currentLevel.heroLeg) {
        if (index < myBest.size())
            text = Best(HeroManager::Reference->GetMyBestVp(currentLevel.heroWorld, currentLevel.level));
    } else if (myBest.HasIndex(index) && myBest[index]) {
        text = Best(*myBest[index]);
    }
    Part(levelScores, "myBest_vp").As<Label>()->SetText(text);
}

void CampaignManager::ShowLeader(int index) {
    Leader leader{"???", 0, -1};
    QString avatar = "bot";
    if (currentLevel.heroLeg) {
        leader = HeroManager::Reference->GetLeader(currentLevel.heroWorld, currentLevel.level);
        if (leader.name.isEmpty()) leader.vp = 0;
        if (!leader.name.isEmpty()) avatar = QString::number(leader.avatar);
    } else if (leaders.HasEntry(index)) {
        // An entry that could not be read leaves the level unknown, as a level without one does.
        leader = leaders[index];
        // A level that nobody has won yet has no face to show.
        if (!leader.name.isEmpty()) avatar = QString::number(leader.avatar);
    }
    Part(levelScores, "leader_vp")
        .As<Label>()
        ->SetText("BEST: " + (leader.vp == -1 ? "???" : QString::number(leader.vp)));
    Part(levelScores, "leader_name").As<Label>()->SetText(leader.name);
    Part(levelScores, "leader_avatar").As<Picture>()->SetSource(folder_Avatars + '/' + avatar);
}

// A level whose record could not be read shows no thresholds rather than another level's.
void CampaignManager::ShowStars(int index) {
    int stars = 0;
    Figures thresholds;
    const Figures unknown(3, Figures::None());
    if (currentLevel.heroLeg) {
        if (const auto info = HeroManager::Reference->GetStarInfo(currentLevel.heroWorld, currentLevel.level)) {
            stars = info->starCount;
            thresholds = info->unread ? unknown : info->Vp;
        }
    } else if (starInfos.HasEntry(index)) {
        stars = starInfos[index].starCount;
        thresholds = starInfos[index].starVPs;
    } else if (starInfos.HasIndex(index)) {
        // The place exists but its record was not read: three empty thresholds are used, so that
        // the loop below blanks the labels.
        thresholds = unknown;
    }
    Part(levelScores, "StarGroup")->Find<States>()->OpenState(stars);
    for (int k = 0; k < thresholds.size() && k < 3; ++k) {
        const auto text = Part(levelScores, "text_vp_value_" + QString::number(k)).As<Label>();
        // A threshold that could not be read shows no number rather than another level's.
        if (Figures::IsNone(thresholds[k])) {
            text->SetText("");
        } else {
            text->SetNumber(thresholds[k]);
        }
    }
}

void CampaignManager::ShowEnergy() {
    // A world freed from energy and the epic campaign both show the level as free, matching the
    // cases in which EnergyToPlayCheck answers "unlimitedEnergy".
    const bool free = Profile::Reference->removedEnergyForThisWorld(currentLevel.world) || epicCampaign;
    Trace(feature_RemoveEnergy, "RemovedEnergyCheck: " + QString::number(currentLevel.world));
    Trace(feature_RemoveEnergy, free ? "removed energy for this world" : "did not remove energy");
    Part(levelInfo, "energy_Text")
        .As<Label>()
        ->SetText(free ? "ENERGY COST: FREE" : "ENERGY COST: " + QString::number(currentLevel.energyRequired));
    if (campaignEnergyBar) return campaignEnergyBar->SetCost(currentLevel.energyRequired);
    if (const auto bar = Scenes::FindObject("EnergyBar_campaign")) campaignEnergyBar = bar->Find<EnergyBar>();
}

void CampaignManager::ShowEnergyCost() {
    if (campaignEnergyBar && currentLevel.energyRequired > 0) campaignEnergyBar->SetCost(currentLevel.energyRequired);
}

// The order decides the answer. An account without energy costs passes first, even on a hero leg;
// a hero leg then depends on ownership or the epic campaign and does not look at energy. Other
// levels are free by world or epic campaign, and only then does energyToPlay count: with enough
// energy the level's own state is returned, otherwise "needEnergy".
QString CampaignManager::EnergyToPlayCheck() const {
    Trace(feature_RemoveEnergy, "EnergyToPlayCheck");
    if (Profile::Reference->removedAllEnergy()) return "unlimitedEnergy";
    if (currentLevel.heroLeg)
        return HeroManager::Reference->IsHeroLegOwned(currentLevel.heroWorld) || epicCampaign ? "unlimitedEnergy"
                                                                                              : "locked";
    if (Profile::Reference->removedEnergyForThisWorld(currentLevel.world) || epicCampaign) return "unlimitedEnergy";
    if (currentLevel.energyToPlay) return GetLevelState(currentLevel.world, currentLevel.level);
    return "needEnergy";
}

void CampaignManager::SetPlayState(const QString& state) {
    Trace(feature_RemoveEnergy, "SetPlayState: " + state);
    // A finished level can be played again, so "completed" and "current" share the "play" look.
    // The others, such as "locked" and "needEnergy", are names of looks themselves, and an empty
    // state leaves the group as it is.
    const QString shown = state == "completed" || state == "current" ? "play" : state;
    if (shown.isEmpty()) return;
    Part(levelInfo, "PlayGroup")->Find<States>()->OpenState(shown);
}

// The offer starts at world 5 and needs a named mastermind the player does not own. Hero legs and
// the epic stage make none.
void CampaignManager::ShowMastermindOffer() {
    const Ref<SceneObject> button = Part(levelInfo, "Button_GetUnlimitedEnergy");
    // A level that names no mastermind has none to offer.
    const bool offered = !currentLevel.heroLeg && currentSetup.stage != kEpicStage &&
                         currentLevel.world > kLastFreeWorld && !currentLevel.mastermind.isEmpty() &&
                         !Profile::Reference->IsCharacterOwned(currentLevel.mastermind);
    button->SetActive(offered);
    if (!offered) return;
    if (const auto label = button->Descendant("Text_Offer").As<Label>())
        label->SetText("GET " + currentLevel.mastermind.toUpper());
}

void CampaignManager::LevelSetupCharacters() {
    Part(levelSetup, "mm_avatar").As<Picture>()->SetSource(folder_Campaign + '/' + currentLevel.mastermind);
    Part(levelSetup, "scheme_avatar").As<Picture>()->SetSource(folder_Campaign + '/' + currentLevel.scheme);
    // Each numbered portrait is switched on or off, because the panel is reused: two villains show
    // portraits 0 and 1 and hide 2, which may be left from the level before. Names beyond the
    // number shown are ignored, and the picture's file is the character's name without spaces.
    const auto portraits = [this](const QString& prefix, const Names& names, int shown) {
        for (int k = 0; k < shown; ++k) {
            const Ref<SceneObject> portrait = Part(levelSetup, prefix + QString::number(k));
            portrait->SetActive(names.HasIndex(k));
            if (!names.HasIndex(k)) continue;
            const QString member = ToText(CardDataBase::GetNameOfCharacter(names[k])).remove(' ');
            portrait.As<Picture>()->SetSource(folder_HeroProfilePics + '/' + member);
        }
    };
    portraits("villain_avatar_", currentLevel.villains, kShownPortraits);
    portraits("hero_avatar_", currentLevel.heroes, kShownPortraits);
    // The spacer goes with the allies, so a level without them leaves no gap.
    Part(levelSetup, "allies spacer")->SetActive(!currentLevel.allies.empty());
    portraits("allies_avatar_", currentLevel.allies, kShownAllies);
}

void CampaignManager::LevelSetupRewards() {
    // A level already won has nothing left to win, which the server writes "Owned", as it does at a match's end; read
    // as an item id it would show a heading over an empty picture.
    const bool toWin = !currentLevel.reward.isEmpty() && currentLevel.reward != "Owned";
    // Hidden first and shown again only when the reward has been read, so that an early return
    // leaves no reward from the level before.
    Part(levelInfo, "RewardGroup")->SetActive(false);
    if (!toWin) return;
    // A reward that cannot be read is not shown; the level can still be played.
    RewardData reward;
    // Only a StepError is caught here; it is logged with the level, and the group stays hidden.
    try {
        reward = RewardManager::GetRewardData(currentLevel.reward);
    } catch (const StepError& error) {
        return LogLine(
            QString("Level %1: %2: left out").arg(currentLevel.GetLevelString(), QString::fromUtf8(error.what())));
    }
    Part(levelInfo, "RewardGroup")->SetActive(true);
    Part(levelInfo, "reward_Image").As<Picture>()->SetSprite(reward.rewardImage);
    // A reward in two parts, split at the space, carries an amount and shows it, such as "x5"; one
    // in a single part shows no number.
    const bool counted = currentLevel.reward.split(' ').size() == 2;
    Part(levelInfo, "reward_amount").As<Label>()->SetText(counted ? "x" + QString::number(reward.rewardAmount) : "");
}
