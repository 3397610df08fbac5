/*
 * Copies the player's profile into the labels, pictures and managers of the menus. SetUI is the
 * full pass: it fills its own linked widgets through the small helpers below, then hands the
 * remaining figures to the other screens by their static Reference. Between full passes, balance
 * messages from the server go through the text forms of SetGold and SetSilver, which change both
 * the stored profile and the labels. The order inside SetUI matters, because some later steps read
 * or override what earlier ones have set. The remaining methods handle the chest selection, the
 * version text and the email error.
 */
#include "foundation/main/UpdateUI.h"

#include "campaign/energy/EnergyBar.h"
#include "campaign/energy/EnergyManager.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/map/EpicCampaignManager.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/rewards/QuestManager.h"
#include "campaign/rewards/UpdateUI_Prestige.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/SOData.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/MatchOptions.h"
#include "lobby/play/UpdateUI_Play.h"
#include "lobby/profile/UpdateUI_Profile.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/OptInManager.h"
#include "net/account/Profile.h"
#include "net/startup/ABDownloader.h"
#include "net/startup/Version.h"

namespace {

// Worlds are numbered from 1, so the loop in SetOwnedStates runs up to and including this number.
constexpr int kCampaignWorlds = 4;

struct GoldData {
    int goldUpdate = 0;
};
// The described member names are the keys looked for in the JSON, and SetGold asks for the same
// name as text. Renaming the member means changing both places.
BOOST_DESCRIBE_STRUCT(GoldData, (), (goldUpdate))

struct SilverData {
    int silver = 0;
    int silverUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(SilverData, (), (silver, silverUpdate))

void Write(const List<Ref<Label>>& labels, const QString& text) {
    // Links to widgets that are gone or were never set are null and are skipped, here and in Show
    // and Fill.
    for (const auto& label : labels) {
        if (label) label->SetText(text);
    }
}

void Write(const List<Ref<Label>>& labels, int number) {
    Write(labels, QString::number(number));
}

void Show(const List<Ref<Picture>>& pictures, const QString& folder, int id) {
    // The picture's source is the folder, a slash and the id: id 12 gives the folder's name
    // followed by "/12".
    for (const auto& picture : pictures) {
        if (picture) picture->SetSource(folder + '/' + QString::number(id));
    }
}

void Fill(const List<Ref<Picture>>& bars, float fraction) {
    for (const auto& bar : bars) {
        if (bar) bar->SetFill(fraction);
    }
}

void FillProfilePage(const profileStruct& profile) {
    UpdateUI_Profile& page = *UpdateUI_Profile::Reference;
    // Level 12 shows 13 as the next one. At the largest int the level stays as it is, because
    // adding one would overflow, which is undefined for signed numbers.
    const int nextLevel = profile.level < std::numeric_limits<int>::max() ? profile.level + 1 : profile.level;
    page.SetXPBar(profile.level, nextLevel, profile.xp, profile.next_level_xp);
    page.SetCareerStats(profile.stat_win, profile.stat_lose, profile.stat_total_vp, profile.stat_highest_vp,
                        profile.stat_max_attack_combo, profile.stat_max_recruit_combo, profile.stat_bystanders_saved);
    page.SetCanPrestige(profile.canPrestige);
    page.SetCampaignRank(profile.campaignRank);
    page.SetRaidRank(profile.raidRank);
}

/// The book's marks of what is worn, which a profile from anywhere may have changed.
void ShowEquippedInCollection(const profileStruct& profile) {
    // The collection screen may not exist, in which case there is nothing to mark.
    if (!UpdateUI_Collection::Reference) return;
    UpdateUI_Collection& book = *UpdateUI_Collection::Reference;
    // The pairs hold references to the folder names, not copies, so only strings that outlive this
    // array may be listed here.
    const std::pair<int, const QString&> worn[] = {
        {profile.avatar, Strings::folder_Avatars},         {profile.card_back, Strings::folder_CardBacks},
        {profile.game_board, Strings::folder_GameBoards},  {profile.avatarFrames, Strings::folder_AvatarFrames},
        {profile.attackEffects, Strings::folder_AttackFX}, {profile.recruitEffects, Strings::folder_RecruitFX}};
    for (const auto& [id, folder] : worn) book.UpdateEquipedImage(QString::number(id), folder);
}

}  // namespace

void UpdateUI::SetUI() {
    // A copy, so that the whole pass works from one set of figures even if a call below changes
    // the stored profile.
    const profileStruct profile = Profile::Data();
    FillLabels();
    SetGold(profile.gold);
    SetSilver(profile.silver);
    EnergyManager::Reference->SetEnergy(profile.energy_available, profile.max_energy, profile.nextEnergy);
    EnergyCountdown::Reference->SetCurrentTime(double(profile.nextEnergy));
    // The flag goes first, because the check on the next line reads it back from the preferences
    // to decide whether the mark is shown.
    UpdateUI_Main::Reference->SetNotificationFlag(profile.newQuests);
    UpdateUI_Main::Reference->DailyQuestsNotificationCheck();
    FillPictures();
    FillProfilePage(profile);
    ShowEquippedInCollection(profile);
    UpdateUI_Prestige::Reference->SetPrestige(profile.level, profile.prestige, profile.avatarFrames);
    UpdateUI_Play::Reference->EnergyCheck();
    // Has to come after the SetEnergy call above: for a profile with all energy costs removed it
    // overwrites those figures with zeros.
    RefreshWhatCostsEnergy();
    // The picker's lists are built again from the ownership of a new profile, which the catalogue takes after this.
    UpdateUI_MatchOptions::Reference->Set3DOwnedState();
    if (EpicCampaignManager::Reference) EpicCampaignManager::Reference->SetEpicButtonLock(true);
    OptInManager::Reference->UpdateSettings(profile.settings);
    if (TutorialManager::Reference) TutorialManager::Reference->SetTutorialChecks();
    soCanSpectate->ChangeData(profile.canSpectate);
    SetOwnedStates();
    QuestManager::Reference->OpenQuestsPage();
    Menu::Reference->OpenMainMenuOnLogin();
}

void UpdateUI::FillLabels() {
    const profileStruct& profile = Profile::Data();
    Write(nameTMP, profile.displayname);
    Write(levelText, profile.level);
    Write(prestigeText, "PRESTIGE: " + QString::number(profile.prestige));
    Write(vpText, profile.stat_total_vp);
    Write(highestVPText, profile.stat_highest_vp);
    Write(winText, profile.stat_win);
    Write(loseText, profile.stat_lose);
    Write(bystandersSavedText, profile.stat_bystanders_saved);
    Write(maxAttackComboText, profile.stat_max_attack_combo);
    Write(maxRecruitComboText, profile.stat_max_recruit_combo);
    Write(xpText, QString("%1 / %2").arg(profile.xp).arg(profile.next_level_xp));
    // A profile that gives no progress leaves the line empty rather than ending it in nothing.
    Write(campaignProgress,
          profile.campaignProgress.isEmpty() ? QString() : "LEVELS COMPLETED: " + profile.campaignProgress);
}

void UpdateUI::FillPictures() {
    const profileStruct& profile = Profile::Data();
    // The cast comes before the division, which would otherwise drop the fraction: 150 of 600
    // gives 0.25. A threshold of zero or less shows a full bar and avoids dividing by zero.
    Fill(xpBar, profile.next_level_xp > 0 ? float(profile.xp) / profile.next_level_xp : 1);
    Show(avatar, Strings::folder_Avatars, profile.avatar);
    Show(avatarFrames, Strings::folder_AvatarFrames, profile.avatarFrames);
}

// Reloads just the menu that is open, since what it shows depends on energy. With any other menu
// open, only the last step can have an effect.
void UpdateUI::RefreshWhatCostsEnergy() {
    Log::Test({Strings::feature_RemoveEnergy}, "menu: " + Menu::Reference->GetCurrentMenuState());
    const QString menu = Menu::Reference->GetCurrentMenuState();
    if (menu == Strings::menu_Campaign) CampaignManager::Reference->GetCampaignSetup(0);
    if (menu == Strings::menu_Play) UpdateUI_Play::Reference->ReopenCurrentState();
    if (menu == Strings::menu_Raids) RaidManager::Reference->GetRaidStatus();
    if (Profile::Reference->removedAllEnergy()) EnergyManager::Reference->SetEnergy(0, 0, 0);
}

void UpdateUI::SetOwnedStates() {
    if (!ownedStates) return;
    // Everything is closed first, so that a world left open by an earlier profile does not linger.
    // If worlds 1 and 3 charge nothing, exactly "1" and "3" end up open.
    ownedStates->CloseAll();
    for (int world = 1; world <= kCampaignWorlds; ++world) {
        if (Profile::Reference->removedEnergyForThisWorld(world)) ownedStates->AddOpenState(QString::number(world));
    }
}

// Empties the listed labels and the experience bar. The balances are not blanked but written again
// from the stored profile, so that has to hold the wanted figures before this is called.
void UpdateUI::ResetUI() {
    // The list holds pointers, so the label lists themselves are not copied.
    for (const auto* labels : {&nameText, &levelText, &vpText, &winText, &loseText, &bystandersSavedText,
                               &maxAttackComboText, &maxRecruitComboText, &xpText}) {
        Write(*labels, QString());
    }
    SetGold(Profile::Data().gold);
    SetSilver(Profile::Data().silver);
    EnergyCountdown::Reference->SetCurrentTime(double(Profile::Data().energy_timer));
    RefreshWhatCostsEnergy();
    Fill(xpBar, 0);
}

void UpdateUI::SetGold(const QString& message) {
    // A figure that cannot be read leaves the one on show: it is not the server's word for none.
    GoldData data;
    if (json::ReadInto(message, data).Has(u"goldUpdate")) return;
    SetGold(data.goldUpdate);
}

// Writes the stored profile as well as the labels, so a later ResetUI shows the same figure.
void UpdateUI::SetGold(int gold) {
    Write(goldText, gold);
    Profile::Data().gold = gold;
}

void UpdateUI::SetSilver(const QString& message) {
    SilverData data;
    // Only trouble with silverUpdate stops the update; trouble with the other field does not.
    if (json::ReadInto(message, data).Has(u"silverUpdate")) return;
    Profile::Data().silver = data.silverUpdate;
    SetSilver(Profile::Data().silver);
}

// Unlike SetGold(int), this changes the labels alone. A caller with a new balance must store it in
// the profile first, as the text form does, or the next refresh brings back the old one.
void UpdateUI::SetSilver(int silver) {
    Write(silverText, silver);
}

void UpdateUI::OnCreated() {
    Reference = this;
    // Version may not exist yet; the labels then stay as they are until somebody calls
    // SetVersionText.
    if (Version::Reference) SetVersionText(Version::Reference->version);
}

void UpdateUI::SetVersionText(int v) {
    Write(versionText, 'v' + QString::number(v));
}

// Hides the outline and takes it out of the cell it marked, back under this component's own
// object.
void UpdateUI::ResetSelectedOutline() {
    selectedChestOutline->SetActive(false);
    selectedChestOutline->SetParent(Object());
}

// The new parent is set first, because the scale and position that follow are relative to it. The
// outline is shown last, so that it does not appear at its former place or size.
void UpdateUI::SetSelectedOutline(Ref<SceneObject> cell) {
    selectedChestOutline->SetParent(cell, false);
    selectedChestOutline->SetSize(cell->Size());
    selectedChestOutline->SetLocalScale({1, 1, 1});
    selectedChestOutline->SetLocalPosition({});
    selectedChestOutline->SetActive(true);
}

void UpdateUI::DisplaySelectedChestItem(const QString& itemID, const QString& itemName) {
    Log::Test({Strings::feature_ItemViewer}, "itemID: " + itemID);
    const auto folder = Strings::GetFolderOfItemId(itemID);
    const bool fromBundle =
        folder == Strings::folder_GameBoards && DeviceInfo::Reference->platform == PlatformType::android;
    // An id that belongs to no known folder falls back to the rare thumbnails, which are looked up
    // by the item's name instead of its id. Game boards on Android ignore this path and take their
    // sprite from ABDownloader.
    const QString path = folder ? *folder + '/' + itemID : Strings::folder_RareThumbnails + '/' + itemName;
    selectedChestItem->SetSprite(fromBundle ? ABDownloader::Reference->GetSprite(itemID) : Sprite::Load(path));
    selectedChestItem->SetActive(true);
}

void UpdateUI::ShowAddEmailError(const QString& message) {
    addEmailErrorText->SetActive(true);
    addEmailErrorText->SetText(message);
}

void UpdateUI::HideAddEmailError() {
    addEmailErrorText->SetActive(false);
}
