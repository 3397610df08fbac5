/*
 * Turns raid values handed in by callers into labels, pictures and named looks on the raids screen
 * and on the raid buttons of other menus. The countdown lowers `countdownSeconds` and asks
 * `RaidManager` for the status again when it runs out. A reward is taken in order:
 * `InitializeReward` closes the chests and clears the last choice, `ChooseRaidReward` marks one
 * chest and asks for the reward, and `DisplayRaidRewards` opens the three chests around the index
 * kept in `chosenChestInt`. A silver reward skips the chests and ends in the look "silverClaimed".
 * The energy methods compare with `energyNeeded` in `RaidManager`, so that has to be current
 * before they run.
 */
#include "campaign/raids/UpdateUI_Raids.h"

#include "campaign/energy/EnergyBar.h"
#include "campaign/energy/EnergyManager.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/raids/RaidNotices.h"
#include "campaign/rewards/RewardManager.h"
#include "economy/inventory/ItemLooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/StateSequence.h"
#include "foundation/states/States.h"
#include "lobby/play/ButtonManager_Play.h"
#include "net/account/Profile.h"
#include "net/startup/ABDownloader.h"

using namespace Strings;

namespace {

// The index sums in `DisplayRaidRewards` hold for exactly this many chests.
constexpr int kChests = 3;
// Stands in for the tactics of a listed player. Being above the silver threshold, it gives listed
// rows past index 50 silver and never the "no reward" picture.
constexpr int kListedTactics = 100;
constexpr int kSilverFromTactics = 10;

// The keys are also the list of accepted statuses: `SetRaidStatus` throws for one that is missing
// here.
const QHash<QString, QString> kRaidButtonPictures = {
    {"noRaid", "UI/Button_Raids_Off"},   {"pending", "UI/Button_Raids_Pending"},
    {"live", "UI/Button_Raids_Live"},    {"pendingRewards", "UI/Button_Raids_pendingRewards"},
    {"raidFinished", "UI/Button_Raids"},
};

// A row with fewer children, or with something other than a label at that place, is left as it is.
void Write(const Ref<SceneObject>& row, int child, const QString& text) {
    if (row->ChildCount() > child)
        if (const auto label = row->Child(child).As<Label>()) label->SetText(text);
}

}  // namespace

// The check comes before any change, so an unknown status throws and leaves the screen as it was.
void UpdateUI_Raids::SetRaidStatus(const QString& status, bool victory) {
    if (!kRaidButtonPictures.contains(status)) throw StepError("this is not a raid status: " + status);
    if (raidImage) raidImage->SetSource(kRaidButtonPictures[status]);
    // A finished raid still counts as live for the play menu's button, while the main menu's
    // banner below goes by "live" alone.
    const bool live = status == "live" || status == "raidFinished";
    if (ButtonManager_Play::Reference) ButtonManager_Play::Reference->SetRaidButton(live ? "live" : "off");
    // The main menu's banner offers a raid only while one is live; once it is not, the banner leads elsewhere.
    if (UpdateUI_Main::Reference && status != "live") UpdateUI_Main::Reference->DisplayCallToAction(false);
    if (UpdateUI_Main::Reference && status == "live" && Menu::Reference->GetCurrentMenuState() == menu_Main)
        UpdateUI_Main::Reference->DisplayCallToAction(true);
    if (status == "live") raidMenuStates->OpenState(raidMenu_live);
    // `victory` matters only here. The statuses without a line of their own leave the raid menu in
    // the look it had.
    if (status == "raidFinished") raidMenuStates->OpenState(victory ? raidMenu_victory : raidMenu_evilwins);
    // The status doubles as the name of the look, so the two sets of names have to stay the same.
    if (raidButtonStates) raidButtonStates->OpenState(status);
}

void UpdateUI_Raids::SetClaimReward(bool value, const QString& reward) {
    claimRewardChest->SetActive(reward.isEmpty() && value);
    claimRewardSilver->SetActive(!reward.isEmpty());
    // Without a claim the button keeps the look it has. With one, the lines below replace what
    // `SetRaidStatus` put there, so a later call of that method would hide the claim again.
    if (!value) return;
    if (ButtonManager_Play::Reference) ButtonManager_Play::Reference->SetRaidButton("claim");
    if (raidImage) raidImage->SetSource("UI/Button_Raids_Claim");
}

void UpdateUI_Raids::SetPlayerPlacement(int raidScore, int raidPosition) {
    if (scoreText) scoreText->SetText("Score: " + QString::number(raidScore));
    if (positionText) positionText->SetText(RankText(raidPosition, "Rank: %1"));
}

// `currentProgress` is the damage done, not the health left: 120 of 500 shows "380 / 500" and
// fills the bar to 0.76. Progress beyond the goal shows 0 left.
void UpdateUI_Raids::SetHealthbar(int currentProgress, int maxHealth) {
    // `std::clamp` is undefined when its upper bound lies below its lower one, so a negative
    // maximum is raised to 0 first.
    const int health = std::max(maxHealth, 0);
    const int left = health - std::clamp(currentProgress, 0, health);
    healthBarText->SetText(QString("%1 / %2").arg(left).arg(maxHealth));
    healthBarImage->SetFill(health > 0 ? float(left) / health : 0);
}

// Shows the new time at once; `CountDown` goes on from the value stored here.
void UpdateUI_Raids::SetTime(double seconds) {
    countdownSeconds = seconds;
    UpdateTime(seconds);
}

// Cuts fractions, takes negative time as 0 and leaves out leading units that are 0: 3725 gives
// "01h:02m:05s", 65 gives "01m:05s" and 9 gives "09s".
QString UpdateUI_Raids::TimeText(double seconds) {
    const qint64 whole = qint64(std::max(0.0, seconds));
    const qint64 hours = whole / 3600 % 24, minutes = whole / 60 % 60, rest = whole % 60;
    const auto two = [](qint64 value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    if (hours > 0) return QString("%1h:%2m:%3s").arg(two(hours), two(minutes), two(rest));
    if (minutes > 0) return QString("%1m:%2s").arg(two(minutes), two(rest));
    return two(rest) + 's';
}

void UpdateUI_Raids::UpdateTime(double seconds) {
    const QString text = TimeText(seconds);
    for (const Ref<Label>& label : timeText) label->SetText(text);
    // The label "Text_Time" belongs to a look of the raids button, so it is fetched from the
    // current look each time instead of being kept.
    if (!raidButtonStates || Menu::Reference->GetCurrentMenuState() != menu_Play) return;
    if (const auto time = raidButtonStates->GetObjectFromCurrentState("Text_Time").As<Label>())
        time->SetText("Next Raid In: " + text);
}

void RaidCountdown::OnFrame() {
    if (UpdateUI_Raids::Reference) UpdateUI_Raids::Reference->CountDown();
}

// Frame times add up in `timer_` until they pass one second, so the labels are rewritten about
// once a second and not each frame. `updateRaidStatus` is the switch: while it is false, the time
// stands still.
void UpdateUI_Raids::CountDown() {
    if (!RaidManager::Reference || !RaidManager::Reference->updateRaidStatus) return;
    timer_ += Clock::FrameTime();
    if (timer_ <= 1) return;
    timer_ = 0;
    countdownSeconds -= 1;
    // The request goes out one step after zero is shown: from 2 the steps show 1 and 0, and the
    // third asks.
    if (countdownSeconds < 0) {
        countdownSeconds = 0;
        // Without this, the status would be asked for again at every further second spent at zero.
        RaidManager::Reference->updateRaidStatus = false;
        RaidManager::Reference->GetRaidStatus();
    }
    UpdateTime(countdownSeconds);
}

void UpdateUI_Raids::SetEnergyCost(int cost) {
    const bool off = Profile::Reference->removedAllEnergy();
    // The text is emptied, not hidden, both for a free raid and for a player whose energy is
    // switched off.
    energyCostText->SetText(off || cost <= 0 ? QString() : "ENERGY COST: " + QString::number(cost));
    if (raidEnergyBar) {
        if (raidEnergyBar->Object()->ChildCount() > 0) raidEnergyBar->Object()->Child(0)->SetActive(cost > 0);
        raidEnergyBar->SetCost(cost);
    }
    // The play button goes by `energyNeeded` in `RaidManager`, not by `cost`, so that field has to
    // be set before this method is called.
    SetEnergyState(Profile::Data().energy_available);
}

void UpdateUI_Raids::SetEnergyState(int energyAvailable) {
    const int needed = RaidManager::Reference->energyNeeded;
    if (needed != 0 && !Profile::Reference->removedAllEnergy()) {
        // Having exactly what is needed is enough: with 5 needed, 4 opens "NeedEnergy" and 5 opens
        // "Play".
        playButtonEnergyStates->OpenState(energyAvailable < needed ? energyState_NeedEnergy : energyState_Play);
        return;
    }
    playButtonEnergyStates->OpenState(energyState_Play);
    // Fault mended: a raid that costs nothing leaves the bars as they are; only energy switched off empties them.
    if (Profile::Reference->removedAllEnergy()) EnergyManager::Reference->SetEnergy(0, 0, 0);
}

// The pictures are found by name, so the files have to follow it: "Iron Queen" would take the
// background "Iron" and the portrait "IronQueen".
void UpdateUI_Raids::SetSetup(const QString& mm, const QString& scheme) {
    mmBigImage->SetSource(folder_CampaignBGs + '/' + mm.section(' ', 0, 0));
    // `remove` changes the string it is called on, so it works on a copy.
    mmImage->SetSource(folder_HeroProfilePics + '/' + QString(mm).remove(' '));
    schemeImage->SetSource(folder_Campaign + '/' + scheme);
}

// The bounds are inclusive: 0 to 10, 11 to 25 and 26 to 50 give chests. Beyond 50, and for -1, the
// tactics decide: 10 earn silver, 9 earn nothing. Anything below -1 gives an empty path.
QString UpdateUI_Raids::GetLeaderboardRewardImage(int i, int tactics) {
    if (i < -1) return {};
    if (i >= 0 && i <= 10) return "Chests/rare";
    if (i >= 11 && i <= 25) return "Chests/uncommon";
    if (i >= 26 && i <= 50) return "Chests/common";
    return tactics > kSilverFromTactics - 1 ? "Rewards/silver" : "Rewards/Raid_No_Reward";
}

void UpdateUI_Raids::SetLeaderBoard(const List<RaidLeaderboard>& leaderboards) {
    // Comes before the check for an empty list, so that an empty leaderboard also clears the old
    // rows.
    leaderboardParent->DestroyChildren();
    if (leaderboards.empty()) return;
    // Stops one short, because the last entry is the player's own: a list of 4 makes 3 rows. The
    // own entry goes to a fixed row after the loop.
    for (int i = 0; i + 1 < leaderboards.size(); ++i) {
        const RaidLeaderboard& entry = leaderboards[i];
        const Ref<SceneObject> row = Spawn(leaderboardRow, leaderboardParent);
        Write(row, 0, RankText(entry.rank));
        Write(row, 1, entry.name);
        Write(row, 2, QString::number(entry.xp));
        if (row->ChildCount() > 3)
            if (const auto picture = row->Child(3).As<Picture>())
                picture->SetSource(GetLeaderboardRewardImage(i, kListedTactics));
    }
    SetPlayerPlacement(leaderboards.back());
}

void UpdateUI_Raids::SetPlayerPlacement(const RaidLeaderboard& leaderboard) {
    const Ref<SceneObject>& row = userLeaderboardPlacement;
    // The text "-1" is still written to this child; hiding the child keeps it from being seen.
    if (row->ChildCount() > 0) row->Child(0)->SetActive(leaderboard.rank != -1);
    Write(row, 0, QString::number(leaderboard.rank));
    Write(row, 1, Profile::Reference ? Profile::Data().displayname : leaderboard.name);
    Write(row, 2, QString::number(leaderboard.xp));
    // Here the player's own xp counts as tactics: without a rank, 12 xp show silver and 9 show no
    // reward.
    if (row->ChildCount() > 3)
        if (const auto picture = row->Child(3).As<Picture>())
            picture->SetSource(GetLeaderboardRewardImage(leaderboard.rank, leaderboard.xp));
}

void UpdateUI_Raids::InitializeReward() {
    // Until this is cleared, `MarkChosen` turns down every choice, so each new claim has to start
    // with this method.
    chooseReward = false;
    for (const Ref<States>& chest : rewardChestStates) chest->OpenState(rewardChest_closed);
    Menu::Reference->OpenModal(modal_ChooseChest);
    const QString silver = RaidManager::Reference->reward;
    if (silver.isEmpty()) return chooseChestStates->OpenState("chests");
    chooseChestStates->OpenState("silver");
    // A reward that cannot be read shows no amount, rather than the one of the last claim.
    QString amount;
    // `GetRewardData` throws when the first of two words is no number. Catching it here lets the
    // labels below be cleared all the same.
    try {
        amount = "x" + QString::number(RewardManager::GetRewardData(silver).rewardAmount);
    } catch (const StepError& error) {
        LogLine("Raid reward: " + QString::fromUtf8(error.what()) + ": left out");
    }
    for (const Ref<Label>& text : silverAmountTexts) text->SetText(amount);
}

// Only the choice that was accepted asks for the reward, so a second tap sends no second request.
void UpdateUI_Raids::ChooseRaidReward(int value) {
    if (MarkChosen(value)) RaidManager::Reference->GetReward();
}

void UpdateUI_Raids::ChooseRaidRewardTest(int value) {
    MarkChosen(value);
}

bool UpdateUI_Raids::MarkChosen(int value) {
    // The index is checked before it is stored, so `chosenChestInt` can be used later to pick a
    // chest.
    if (chooseReward || !rewardChestStates.HasIndex(value)) return false;
    chooseReward = true;
    chosenChestInt = value;
    rewardChestStates[value]->OpenState(rewardChest_selected);
    return true;
}

void UpdateUI_Raids::DisplaySilverReward() {
    chooseChestStates->OpenState("silverClaimed");
}

void UpdateUI_Raids::DisplayRaidRewards(const RaidRewards& rewards) {
    if (!RaidManager::Reference->reward.isEmpty()) return chooseChestStates->OpenState("silverClaimed");
    if (rewards.rewards.size() != kChests) return Log::SendToServer("Rewards Length Not 3");
    const int c = chosenChestInt;
    const int b = c == 0 ? 1 : 0;
    // The three indices add up to 0 + 1 + 2 = 3, so the last one is what remains. Choosing 0 gives
    // b = 1 and a = 2; choosing 1 gives 0 and 2; choosing 2 gives 0 and 1.
    const int a = 3 - b - c;
    sequence->AddSpacer("time before first chest", 0.25f);
    // The steps run later, when `rewards` may be gone, so each keeps its own copy of its item. The
    // chosen chest is queued last, though its item is first in the list.
    sequence->AddObject([this, b, item = rewards.rewards[1]] { OpenChest({b, item, false}); }, 0.25f);
    sequence->AddObject([this, a, item = rewards.rewards[2]] { OpenChest({a, item, false}); }, 1);
    sequence->AddObject([this, c, item = rewards.rewards[0]] { OpenChest({c, item, true}); }, 0);
}

void UpdateUI_Raids::OpenChest(const OpenChestData& data) {
    States& chest = *rewardChestStates[data.index];
    // The look has to be opened first: the name and the picture below are looked up in the current
    // one.
    chest.OpenState(data.chosenChest ? rewardChest_openedReward : rewardChest_opened);
    // The item's name stands under its picture, so that what was passed by can be told apart too.
    if (const auto name = chest.GetObjectFromCurrentState("Text_Reward").As<Label>())
        name->SetText(data.reward.itemName);
    const auto image = chest.GetObjectFromCurrentState(rewardChest_Image_Reward).As<Picture>();
    if (!image) return;
    const QString id = data.reward.Id();
    const std::optional<QString> folder = GetFolderOfItemId(id);
    // An Android build carries its play-mats in the downloaded bundles, not in its resource pack. Only card art is
    // found by its card's name: an id of no kind named like a card is not that card.
    if (folder == folder_GameBoards && DeviceInfo::Reference->platform == PlatformType::android)
        image->SetSprite(ABDownloader::Reference->GetSprite(id));
    else if (folder)
        image->SetSource(*folder + '/' + id);
    else
        image->SetSource(ItemLooks::IsCardArt(id) ? "RareThumbnails/" + data.reward.itemName : QString());
    if (data.chosenChest) SoundController::Play(sound_ChestStep3, Mixers::menuSFX());
}

// The open modal is the sign that the silver belongs to the raid; silver arriving at other times
// changes nothing here.
void RaidNotices::SilverArrived() {
    if (UpdateUI_Raids::Reference && Menu::Reference->GetCurrentModalState() == modal_ChooseChest)
        UpdateUI_Raids::Reference->DisplaySilverReward();
}

void ButtonManager_Raids::StartRaid() {
    const int needed = RaidManager::Reference->energyNeeded;
    // With nothing to pay there is nothing to ask, so the confirmation is called directly;
    // otherwise the player is asked first.
    if (needed == 0 || Profile::Reference->removedAllEnergy()) {
        EnergyManager::Reference->UseEnergyRaidConfirmation();
    } else {
        EnergyManager::Reference->ShowUseEnergyModal(
            menu_Raids, 1, QString("Do you want to use %1 energy to play this raid?").arg(needed));
    }
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}

void ButtonManager_Raids::GetNeededEnergy() {
    EnergyManager::Reference->GetEnergyCostToPlay("raid");
}

void ButtonManager_Raids::ShowEnergyModal() {
    Menu::Reference->OpenModal(modal_Energy);
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}

// The labels are looked up in the modal's current look, so the modal has to be opened before they
// are filled.
void ButtonManager_Raids::ShowAdditionalRulesModal() {
    Menu::Reference->OpenModal("DisplayText");
    // The modal that shows a news entry's words serves here too, under a title of its own.
    if (const auto title = Menu::Reference->modalStates->GetObjectFromCurrentState("Text_Title").As<Label>())
        title->SetText("The raid's rules");
    if (const auto text = Menu::Reference->modalStates->GetObjectFromCurrentState("Text").As<Label>())
        text->SetText(RaidManager::Reference->additionalSetupInfo);
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}

void ButtonManager_Raids::ViewChestContents() {
    Menu::Reference->OpenModal(modal_ChestContents);
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}

void ButtonManager_Raids::ViewRaidRewardRules() {
    Menu::Reference->OpenModal(modal_Raid_Reward_Rules);
    SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
}
