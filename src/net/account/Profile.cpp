/*
 * Asks the master server for the player's profile and energy, and takes in what it sends back.
 * Requests go out through `Network`; the handlers write most answers into `profileDataStruct`,
 * which `Data()` opens to the rest of the program, and refresh the screens that show them.
 * `GetEnergy` and `SetEnergy` work as a pair through `openGauntlet`. Some handlers ask for the
 * whole profile again, so that the server's figures replace the local ones. The queries at the end
 * only read that shared data, and `Data()` needs `Reference` to be set.
 */
#include "net/account/Profile.h"

#include "campaign/energy/EnergyManager.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/shop/Shop.h"
#include "engine/json/Json.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/SOData.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/AndroidPushNotifications.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"

namespace {

// The value travels as text whatever the field, so `ProfileUpdate` has to parse it.
struct ProfileUpdateData {
    QString name;
    QString value;
};
// Reflection sees only the members listed here, so a new field must be added to this list as well.
BOOST_DESCRIBE_STRUCT(ProfileUpdateData, (), (name, value))

struct EnergyResetData {
    int gold = 0;
};
BOOST_DESCRIBE_STRUCT(EnergyResetData, (), (gold))

struct DebugEnergyTimer {
    int energy_timer = 0;
    int refillTime = 0;
};
BOOST_DESCRIBE_STRUCT(DebugEnergyTimer, (), (energy_timer, refillTime))

struct UpgradeExpansionSuccess {
    QString expansionName;
    QString expansionType;
};
BOOST_DESCRIBE_STRUCT(UpgradeExpansionSuccess, (), (expansionName, expansionType))

/// The fields that a "profileUpdate" may change, by the name it gives.
const QHash<QString, int profileStruct::*> kUpdatableFields = {
    {"xp", &profileStruct::xp},
    {"level", &profileStruct::level},
    {"gold", &profileStruct::gold},
    {"silver", &profileStruct::silver},
    {"plusOneAttack", &profileStruct::plusOneAttack},
    {"plusOneRecruit", &profileStruct::plusOneRecruit},
    {"plusOneDraw", &profileStruct::plusOneDraw},
    {"newHand", &profileStruct::newHand},
    {"drawNewHand", &profileStruct::newHand},
};

}  // namespace

// Any platform but Windows is reported as "android". The sign-in state goes to `TryGetProfile`
// here and on to `HasProfile` once `SetProfileData` gets the answer.
void Profile::GetProfile() {
    const QString os = DeviceInfo::Reference->platform == PlatformType::windows ? "windows" : "android";
    Network::Reference->Send(Network::BuildSendData({"profile", "status", "os"}, {"true", "self", os}));
    Login::Reference->UpdateLoginStates(LoginStatesEnum::TryGetProfile, true);
}

// The answer says nothing of who asked, so the flag is stored before the request goes out, and
// `SetEnergy` reads it. It keeps its value until the next call.
void Profile::GetEnergy(bool showGauntlet) {
    openGauntlet = showGauntlet;
    Network::Reference->Send(R"({"profile": "true", "status": "gauntlet", "energy": "true"})");
}

void Profile::GetEnergyTime() {
    Network::Reference->Send(R"({"shop": "true", "status": "useEnergy"})");
}

void Profile::EnergyRefillAccept() {
    if (Shop::Reference) Shop::Reference->BuyItem("100", "gold", "bronze_pack");
    MessageWindow::Dismiss();
}

void Profile::SetProfileData(const QString& message) {
    Login::Reference->UpdateLoginStates(LoginStatesEnum::HasProfile, true);
    // A whole profile replaces the old one, but a figure in it that cannot be read keeps the one it had.
    json::ReadInto(message, profileDataStruct);
    // From here on the steps use `Data()`, so they must follow the read above; run earlier, they
    // would work from the previous profile.
    UpdateUI::Reference->SetUI();
    CardDataBase::SetOwnedCards(Data());
    totalLoginData->ChangeData(Data().totalLogin);
    AndroidPushNotifications::Reference->Register();
}

// Changes one field by name and replaces its value rather than adding to it: the name "gold" with
// the value "250" sets `gold` to 250.
void Profile::ProfileUpdate(const QString& message) {
    const auto update = json::Read<ProfileUpdateData>(message);
    LogLine("ProfileUpdate: " + update.name);
    bool isNumber = false;
    // A text such as "12x", or an empty one, gives 0, so only `isNumber` keeps it from wiping the
    // field.
    const int value = update.value.toInt(&isNumber);
    // An unknown name gives a null member pointer, which must not be applied; such an update is
    // logged and otherwise ignored.
    const auto field = kUpdatableFields.value(update.name, nullptr);
    if (field && isNumber) Data().*field = value;
}

// Without energy the button changes to "needenergy" unless gold is 0, when it stays as it was.
// With energy, a request from the gauntlet shows "normal", and any other fetches a fresh profile.
void Profile::SetEnergy(const energyData& answer) {
    if (!answer.energy) {
        if (Data().gold != 0) OpenGauntletButton("needenergy");
    } else if (openGauntlet) {
        OpenGauntletButton("normal");
    } else {
        GetProfile();
    }
}

// The link to the button is optional; without it the state is simply dropped.
void Profile::OpenGauntletButton(const QString& state) {
    if (guantletButtonStates) guantletButtonStates->OpenState(state);
}

// Shows full energy at once from the maximum already held, without waiting for the server. The
// energy fields in `Data()` are not changed here; the profile requested further down brings them.
void Profile::EnergyReset(const QString& message) {
    const int full = Data().max_energy;
    if (EnergyManager::Reference) EnergyManager::Reference->SetEnergy(full, full, 0);
    // The level panel asks again, so that its play button no longer waits for energy.
    if (Menu::Reference->GetCurrentMenuState() == Strings::menu_Campaign && CampaignManager::Reference)
        CampaignManager::Reference->GetCurrentLevelSetup();
    OpenGauntletButton("Play");
    EnergyResetData reset;
    if (!json::ReadInto(message, reset).Has(u"gold")) UpdateUI::Reference->SetGold(reset.gold);
    if (UpdateUI_Raids::Reference) UpdateUI_Raids::Reference->SetEnergyState(full);
    GetProfile();
    SoundController::Play(Strings::sound_RefreshEnergy, Mixers::menuSFX());
}

// The two times land in different places: `energy_timer` inside the profile, the refill time
// beside it in the outer struct.
void Profile::EnergyDebugCallback(const QString& message) {
    const auto timer = json::Read<DebugEnergyTimer>(message);
    Data().energy_timer = timer.energy_timer;
    profileDataStruct.energyRefillTime = timer.refillTime;
    UpdateUI::Reference->SetUI();
}

// What follows depends on the kind of purchase and on the open menu. An expansion fetches the
// profile on every menu, a hero's leg only where heroes are chosen. On the campaign menu both may
// ask for the map again. Any other type gets just the message and the sound.
void Profile::ExpansionsPurchaseSuccessful(const QString& message) {
    const auto purchase = json::Read<UpgradeExpansionSuccess>(message);
    const bool heroLeg = purchase.expansionType == "heroesExpansion";
    const bool expansion = purchase.expansionType == "expansion";
    const QString screen = Menu::Reference->GetCurrentMenuState();
    const Ref<CampaignManager> campaign = CampaignManager::Reference;
    // A map asked for a moment ago answers with what was bought; the flag is set only for a map that is asked for,
    // so that no later map is taken for the answer to a purchase.
    if ((heroLeg || expansion) && screen == Strings::menu_Campaign && campaign && !campaign->lockSendGetCampaignSetup) {
        // After a hero's leg, the map that answers only refreshes the hero legs.
        campaign->purchasedHero = heroLeg;
        campaign->GetCampaignSetup(0);
    }
    const bool choosingHeroes = screen == Strings::menu_SoloMatch || screen == Strings::menu_PrivateMatch ||
                                screen == Strings::menu_MatchOptions;
    if (expansion || (heroLeg && choosingHeroes)) GetProfile();
    Menu::Reference->CloseModals();

    // "Squire Muster" gives "Enjoy SQUIRE MUSTER's Levels", while a title ending in a small s gets
    // a bare apostrophe. The ending is tested before the title is put in capitals.
    const QString title = purchase.expansionName == "threeD" ? "The Curse Of Zembrith" : purchase.expansionName;
    MessageWindow::Reference->DisplayMessage(
        "Purchase Successful!", "Enjoy " + title.toUpper() + (title.endsWith('s') ? "' Levels" : "'s Levels"));
    SoundController::Play(Strings::sound_buyConfirm, Mixers::menuSFX());
}

// The largest of the four counts is above 0 as soon as one of them is: 0, 0, 2 and 0 give 2, so
// true.
bool Profile::anyPowerUpsOwned() const {
    return std::max({Data().plusOneAttack, Data().plusOneRecruit, Data().plusOneDraw, Data().newHand}) > 0;
}

// A list that the server left out counts as having nothing to claim.
bool Profile::AreAnyQuestsClaimable() const {
    const auto isClaimable = [](const Quest& quest) { return quest.status == "completed"; };
    const auto anyClaimable = [&](const std::optional<Quests>& quests) {
        return quests && std::ranges::any_of(*quests, isClaimable);
    };
    return anyClaimable(Data().dailyAchievements) || anyClaimable(Data().lifeTimeAchievements);
}

// The id alone is compared, not the kind of item, so the answer relies on ids being distinct
// between kinds.
bool Profile::IsEquipped(int itemId) const {
    const profileStruct& data = Data();
    const List<int> singles = {data.card_back,  data.avatarFrames,   data.avatar,
                               data.game_board, data.recruitEffects, data.attackEffects};
    return singles.Contains(itemId) || data.emotes.Contains(itemId) || data.equippedCards.Contains(itemId);
}

bool Profile::removedAllEnergy() const {
    return Data().removedAllEnergy == 1;
}

// The flag for the whole account comes first, so the worlds need not be listed when it is set.
bool Profile::removedEnergyForThisWorld(int world) const {
    return removedAllEnergy() || Data().unlimitedCampaignEnergy.Contains(world);
}

bool Profile::IsCharacterOwned(const QString& name) const {
    Log::Test({Strings::feature_RemoveEnergy}, "IsCharacterOwned: " + name);
    return GetExpansionData(name).owned;
}

// The name must match exactly, and `owned` must be 1. The result is a copy; without a match its
// `owned` is 0, so callers can read that field directly as yes or no.
CampaignHero Profile::GetExpansionData(const QString& name) const {
    for (const CampaignHero& hero : Data().campaignHeroesOwned) {
        if (hero.name == name && hero.owned == 1) return hero;
    }
    return {};
}

// All three conditions must hold: level 2 with the tutorial unplayed gives false.
// `securityQuestionIndex` is logged but plays no part in the result.
bool Profile::GoToTutorialAfterRegistration() const {
    const profileStruct& data = Data();
    const bool fresh = data.playedTutorial == 0 && data.level == 1 && data.prestige == 0;
    Log::Test({Strings::feature_featureInfo},
              QString("playedTutorial: %1 level: %2 prestige: %3 securityQuestionIndex: %4 ")
                      .arg(data.playedTutorial)
                      .arg(data.level)
                      .arg(data.prestige)
                      .arg(data.securityQuestionIndex) +
                  (fresh ? "return true: " : "return false: "));
    return fresh;
}
