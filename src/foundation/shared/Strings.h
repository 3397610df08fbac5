/*
 * Gives one spelling to each name that is otherwise passed around as plain text, grouped by a
 * prefix for its use. The constants are inline, so every source file that includes them shares one
 * object. The functions at the end work on item ids and ranks: GetFolderOfItemId takes the
 * category from GetCategory and answers with one of the folder constants. The values matter more
 * than the constants' names, since other code compares them or looks them up as text.
 */
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

/// The names that screens, resources and servers share, and what an item id says about its item.
namespace Strings {

// Menu screens
inline const QString menu_AddFriends = "AddFriends";
// The back button upper-cases the current menu state and looks it up in its table, so "Campaign"
// is found as "CAMPAIGN". A changed value here needs the same change in that table.
inline const QString menu_Campaign = "Campaign";
// The back button's table has no entry for this screen, nor for Disconnected, Loading,
// LostConnection, NoConnection or Reconnecting. A press there is reported as an error and leads
// nowhere.
inline const QString menu_CheckConnection = "CheckConnection";
inline const QString menu_ChestShop = "ChestShop";
inline const QString menu_ChestOpen = "ChestOpen";
// SilverShop leads back here when isSilverShop is false, and to Main when it is true.
inline const QString menu_ChestInventory = "ChestInventory";
inline const QString menu_Collection = "Collection";
inline const QString menu_Deals = "Deals";
inline const QString menu_Disconnected = "Disconnected";
inline const QString menu_Expansions = "Expansions";
inline const QString menu_Loading = "Loading";
// The back button does not leave this screen but switches it to its "signin" state. Register leads
// back here.
inline const QString menu_Login = "Login";
inline const QString menu_LostConnection = "LostConnection";
// Going back from here opens nothing; it hides the back button.
inline const QString menu_Main = "Main";
// The one screen where going back can keep the search for a match running, by way of the
// stayQueued flag.
inline const QString menu_MatchFinding = "MatchFinding";
inline const QString menu_MatchOptions = "MatchOptions";
inline const QString menu_NoConnection = "NoConnection";
// SoloMatch, Raids, MatchOptions and MatchFinding all lead back here.
inline const QString menu_Play = "Play";
// One screen with several pages. The back button decides by the page shown, not by this name
// alone.
inline const QString menu_PrivateMatch = "PrivateMatch";
inline const QString menu_Profile = "Profile";
inline const QString menu_Raids = "Raids";
inline const QString menu_Reconnecting = "Reconnecting";
inline const QString menu_Register = "Register";
inline const QString menu_ResetPassword = "ResetPassword";
// Leaving this screen by the back button is what applies the stored scroll sensitivity.
inline const QString menu_Settings = "Settings";
inline const QString menu_SilverShop = "SilverShop";
// The name for lookups only. The title that the player sees for it is "Training", from the back
// button's table of titles.
inline const QString menu_SoloMatch = "SoloMatch";
inline const QString menu_Splash = "Splash";
inline const QString menu_Spectator = "Spectator";
inline const QString menu_Shop = "Shop";
inline const QString menu_Update = "Update";
inline const QString menu_TournamentDev = "TournamentDev";
inline const QString menu_Library = "Library";

// Modals
inline const QString modal_BuyMasterMind = "BuyMasterMind";
inline const QString modal_BuyHero = "BuyHero";
inline const QString modal_Buy3D = "Buy3D";
inline const QString modal_BuySquireMuster = "BuySquireMuster";
inline const QString modal_BuyPacks = "BuyPacks";
inline const QString modal_ChooseChest = "ChooseChest";
inline const QString modal_Prestige = "Prestige";
inline const QString modal_Cheats = "Cheats";
inline const QString modal_DownloadAssets = "DownloadAssets";
inline const QString modal_Energy = "Energy";
inline const QString modal_UseEnergy = "UseEnergy";
inline const QString modal_DisplayText = "DisplayText";
inline const QString modal_CampaignLeaderboard = "CampaignLeaderboard";
inline const QString modal_ChestPercentages = "ChestPercentages";
inline const QString modal_ChestContents = "ChestContents";
// The back button opens this from the "SLIDES" state, with OpenModal rather than OpenMenu.
inline const QString modal_News = "News";
inline const QString modal_ReportPlayer = "ReportPlayer";
inline const QString modal_SecurityOptin = "SecurityOptin";
inline const QString modal_Slides = "Slides";
inline const QString modal_InputForms = "InputForms";
// The same text as menu_Spectator. Only the choice between OpenModal and OpenMenu tells the two
// apart.
inline const QString modal_Spectator = "Spectator";
inline const QString modal_AddEmail = "AddEmail";
inline const QString modal_ScoreTracker = "ScoreTracker";
inline const QString modal_ScoreCalculator = "ScoreCalculator";
inline const QString modal_FeatureInfo = "FeatureInfo";
inline const QString modal_ItemViewer = "ItemViewer";
// The value has no underscores, unlike the constant's name.
inline const QString modal_Raid_Reward_Rules = "RaidRewardRules";

// Resource folders
inline const QString folder_AttackFX = "AttackFX";
// Serves two categories: "70012" and "80012" both lead here, through "7" and "8".
inline const QString folder_Avatars = "Avatars";
// Category 9.
inline const QString folder_AvatarFrames = "AvatarFrames";
inline const QString folder_Emotes = "Emotes";
// Shared by categories 1 and 2.
inline const QString folder_CardBacks = "CardBacks";
inline const QString folder_GameBoards = "GameBoards";
// The same text as menu_Campaign, but a separate constant, so that the screen and the folder can
// be renamed independently.
inline const QString folder_Campaign = "Campaign";
inline const QString folder_CardTextures = "CardTextures";
inline const QString folder_Chests = "Chests";
inline const QString folder_HeroProfilePics = "HeroProfilePics";
inline const QString folder_Prefabs = "Prefabs";
inline const QString folder_RareThumbnails = "RareThumbnails";
inline const QString folder_Rewards = "Rewards";
// Category 13, which takes an id of six characters: "130001" gives "13".
inline const QString folder_RecruitFX = "RecruitFX";
inline const QString folder_UI = "UI";
inline const QString folder_Video = "Video";
// The value is spelled out in full, unlike the constant's name.
inline const QString folder_CampaignBGs = "CampaignBackgrounds";
// Category 10, so its ids also have six characters.
inline const QString folder_Physical = "PhysicalGames";
// A path through nested folders, where the other constants of this group are single names.
inline const QString folder_PackContentsIcon = "UI/Menu_Tutorial/PackContentsIcons";

// Sound clips
inline const QString sound_Ambush = "ambush_3";
inline const QString sound_Attack = "attack";
// The number has the form of an item id: GetCategory makes "12" of 120001, the category of
// folder_AttackFX. The numbers in the sound_Recruit names give "13" in the same way, for
// folder_RecruitFX.
inline const QString sound_Attack120001 = "attack_120001";
inline const QString sound_Attack120002 = "attack_120002";
inline const QString sound_Attack120003 = "attack_120003";
// Number 120004 has three clips and 120005 has two, told apart by a suffix, so a clip's name
// cannot be built from the number alone.
inline const QString sound_Attack120004_arrow1 = "attack_120004_arrow1";
inline const QString sound_Attack120004_arrow2 = "attack_120004_arrow2";
inline const QString sound_Attack120004_arrow3 = "attack_120004_arrow3";
inline const QString sound_Attack120005_fire1 = "attack_120005_fire1";
inline const QString sound_Attack120005_fire2 = "attack_120005_fire2";
inline const QString sound_Attack120006 = "attack_120006";
inline const QString sound_AttackFinal = "attack_final";
inline const QString sound_BadActionMessage = "bad_action_message";
inline const QString sound_ButtonClick = "buttonClick";
// Played by the back button after a way back has run.
inline const QString sound_ButtonNegative = "buttonNegative";
// The value names the clip and need not resemble the constant, as here and in sound_StartGame.
inline const QString sound_CardKO = "card_ko_low";
inline const QString sound_CardPlay = "cardSlide";
// This and the next two constants name the same clip. Changing one of them leaves the other two as
// they are.
inline const QString sound_CardPlace = "cardSlide3";
inline const QString sound_CardPlaceHero = "cardSlide3";
inline const QString sound_CardPlaceVillain = "cardSlide3";
inline const QString sound_CardRecruit = "card_recruit";
inline const QString sound_CardSelect = "selectCard";
inline const QString sound_CardShuffle = "card_shuffle";
inline const QString sound_ChestStep1 = "chestStep1";
inline const QString sound_ChestStep2 = "chestStep2";
inline const QString sound_ChestStep3 = "chestStep3";
inline const QString sound_EndTurn = "endTurn";
inline const QString sound_Feast = "feast";
inline const QString sound_FocusSuccess = "focusSuccess";
inline const QString sound_GainRecruit = "gain_recruit";
inline const QString sound_GainAttack = "gain_attack_3";
inline const QString sound_GameOverDefeat = "laugh_";
inline const QString sound_StartGame = "ui_button_press";
inline const QString sound_LevelUp = "level_up_2";
inline const QString sound_MasterStrike = "master_strike_3";
inline const QString sound_PlayButton = "playButton";
inline const QString sound_PrestigeUp = "prestigeUp";
inline const QString sound_PromptConfirm = "promptConfirm";
inline const QString sound_PromptCancel = "promptDeny";
inline const QString sound_Raid = "startRaid";
inline const QString sound_RefreshEnergy = "ui_energy_refill";
inline const QString sound_Recruit130001 = "recruit_130001";
inline const QString sound_Recruit130002 = "recruit_130002";
inline const QString sound_Recruit130003 = "recruit_130003";
inline const QString sound_Recruit130004 = "recruit_130004";
inline const QString sound_Recruit130005_cage1 = "recruit_130005_cage1";
inline const QString sound_Recruit130005_cage2 = "recruit_130005_cage2";
inline const QString sound_Recruit130006 = "recruit_130006";
inline const QString sound_SchemeTwist = "scheme_twist_3";
inline const QString sound_VillainEscape = "villain_escaped";
inline const QString sound_Villager = "villager";
inline const QString sound_VillainDraw = "villain_draw";
inline const QString sound_WoundKO = "wound_ko";
inline const QString sound_YourTurn = "startTurn_2";
inline const QString sound_buyConfirm = "buyConfirm";
inline const QString sound_PackOpen = "pack_open";

// Game modes
inline const QString gameMode_Campaign = "campaign";
// The modes do not share one style of capitals: "campaign", "training" and "raids" are lower-case,
// the others are not. QString compares case-sensitively, so gameMode_Campaign does not equal
// menu_Campaign.
inline const QString gameMode_Coop = "Co-Op";
inline const QString gameMode_Gauntlet = "Gauntlet";
inline const QString gameMode_Training = "training";
inline const QString gameMode_Raid = "raids";
// Written without a space, so it is not the "VS Friends" that the back button shows as a title.
inline const QString gameMode_VsFriends = "Vs.Friends";

// Tags for diagnostic lines
inline const QString feature_AttackFX = "attackFX:";
// The colon belongs to each tag.
inline const QString feature_Spectator = "spectator:";
inline const QString feature_Reconnect = "reconnect:";
inline const QString feature_UpdateScore = "updateScore:";
inline const QString feature_powerUps = "powerUps:";
inline const QString feature_setupBonus = "setupBonus:";
inline const QString feature_slides = "slides:";
inline const QString feature_featureInfo = "featureInfo:";
inline const QString feature_Tutorial = "tutorial:";
inline const QString feature_GlobalChat = "globalChat:";
inline const QString feature_RemoveEnergy = "removeEnergy:";
inline const QString feature_Transition = "transition:";
// Passed to Log::Test by the back button when it leaves a campaign page.
inline const QString feature_CampaignStages = "campaignStages:";
inline const QString feature_ItemViewer = "itemViewer:";
inline const QString feature_Allies = "allies:";
inline const QString feature_Tournament = "tournament:";

// Power-ups
inline const QString name_PowerUp1 = "+1 Attack";
inline const QString name_PowerUp2 = "+1 Recruit";
inline const QString name_PowerUp3 = "+1 Draw";
inline const QString name_PowerUp4 = "Replace Hand";

/// Each slide topic with its description, in display order.
extern const std::vector<std::pair<QString, QString>> slides_Description;

/// The category that an item id starts with; empty when the id has no known length.
QString GetCategory(const QString& id);

/// The resource folder of a cosmetic item; none for the categories that have no folder of their own.
std::optional<QString> GetFolderOfItemId(const QString& itemId);

/// A rank in `pattern` ("Rank: %1"); nothing for a player without one, which the servers write -1.
QString RankText(int rank, const QString& pattern = "%1");

}  // namespace Strings
