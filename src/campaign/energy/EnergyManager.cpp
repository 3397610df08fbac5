/*
 * Spreads the player's energy over the bars and texts, shows what refills and slots cost, and
 * leads a player from spending energy to the start of a campaign level, raid or gauntlet. A status
 * message ends in SetEnergy, which redraws the bars and asks for both prices again, with their
 * buttons waiting until an answer comes. Buying energy in order to play takes two trips to the
 * server: a check that brings back a price to confirm, then a purchase whose confirmation names
 * the mode to start. The modal's confirm button leads to the same three starts without those
 * trips.
 */
#include "campaign/energy/EnergyManager.h"

#include "campaign/energy/EnergyBar.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/story/StoryManager.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/play/UpdateUI_Play.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

using namespace Strings;

namespace {

// The member's name is also the key in the message, so it has to stay the same as the one passed
// to ReadPrice.
struct EnergyRefillData {
    int refillPrice = 0;
};
BOOST_DESCRIBE_STRUCT(EnergyRefillData, (), (refillPrice))

struct EnergyPriceData {
    int energyPrice = 0;
};
BOOST_DESCRIBE_STRUCT(EnergyPriceData, (), (energyPrice))

struct CheckEnergyCostSend {
    // SendEnergyCost leaves this and the status at their defaults and fills in the rest;
    // campaignEnergy carries the action, such as "check" or "buy".
    bool newShop = true;
    QString status = "campaignEnergy";
    QString campaignEnergy;
    QString level;
    QString os;
};
BOOST_DESCRIBE_STRUCT(CheckEnergyCostSend, (), (newShop, status, campaignEnergy, level, os))

const QString kWaiting = "waiting", kShowPrice = "showprice", kFull = "full";
const QString kButtonPress = "ui_button_press";

// The buttons' states may be unlinked, in which case nothing happens.
void Open(const Ref<States>& states, const QString& state) {
    if (states) states->OpenState(state);
}

/// Reads `record` from `message` and says whether its `price`, under `key`, was given: a price left out, unreadable
/// or below 0 is none, rather than 0 gold.
template <class Record>
bool ReadPrice(const QString& message, Record& record, int& price, QStringView key) {
    // The price must be a member of the record, since it is read through the record and tested
    // here. Starting from -1 keeps a price that was not read from passing as 0. ReadInto reports
    // the keys it could not fill, hence the negation: a given 0 is accepted, a given -5 is not.
    price = -1;
    return !json::ReadInto(message, record, json::Missing::Keep).Has(key) && price >= 0;
}

void CloseEverything() {
    MessageWindow::Dismiss();
    Menu::Reference->CloseModals();
}

}  // namespace

void EnergyManager::SetEnergy(int availableEnergy, int maxEnergy, qint64 refillTime) {
    const bool off = Profile::Reference->removedAllEnergy();
    Log::Test({feature_RemoveEnergy},
              QString("SetEnergy: %1/%2, off: %3").arg(availableEnergy).arg(maxEnergy).arg(off));
    // When the profile has energy removed, the bars are hidden and keep their last figures, and
    // the text shows the infinity sign instead of a count.
    for (const Ref<EnergyBar>& bar : EnergyBar::All) {
        bar->Object()->SetActive(!off);
        // A cost of 0 clears the marks for energy about to be spent, so the level panel has to put
        // its own back after this loop, not before it.
        if (!off) bar->SetEnergy(availableEnergy, maxEnergy, refillTime, 0);
    }
    // The level panel keeps marking what its level would spend.
    if (const Ref<CampaignManager> campaign = CampaignManager::Reference; campaign && !off) campaign->ShowEnergyCost();
    if (energyText) energyText->SetText(off ? "∞" : QString("%1/%2").arg(availableEnergy).arg(maxEnergy));
    RefreshEnergyMenu();
}

// Without a shop no price is asked for, and both buttons simply stay in their waiting state.
void EnergyManager::RefreshEnergyMenu() {
    if (Shop::Reference) {
        Shop::Reference->GetEnergyRefillPrice();
        Shop::Reference->GetEnergyPrice();
    }
    Open(refillButtonStates, kWaiting);
    Open(upgradeButtonStates, kWaiting);
}

// A price that is not given is not offered: the button keeps waiting for one.
void EnergyManager::SetRefillPrice(const QString& message) {
    EnergyRefillData data;
    if (!ReadPrice(message, data, data.refillPrice, u"refillPrice")) return;
    for (const Ref<Label>& text : refillCostText) text->SetText(QString::number(data.refillPrice) + 'g');
    Open(refillButtonStates, kShowPrice);
}

void EnergyManager::SetEnergyPrice(const QString& message) {
    EnergyPriceData data;
    if (!ReadPrice(message, data, data.energyPrice, u"energyPrice")) return;
    for (const Ref<Label>& text : upgradeCostText) text->SetText(QString::number(data.energyPrice) + 'g');
    Open(upgradeButtonStates, kShowPrice);
}

void EnergyManager::ShowFullRefill() {
    Open(refillButtonStates, kFull);
}

void EnergyManager::SHowFullUpgrade() {
    Open(upgradeButtonStates, kFull);
}

void EnergyManager::PurchaseEnergyRefill() {
    Profile::Reference->EnergyRefillAccept();
}

void EnergyManager::PurchaseEnergySlot() {
    if (Shop::Reference) Shop::Reference->BuyEnergySlot();
}

void EnergyManager::GetEnergyStatus() {
    if (Shop::Reference) Shop::Reference->GetEnergyStatus();
}

// Spreads the new figures first, so the checks at the end, for the level on show and the play
// screen, come after the bars are up to date.
void EnergyManager::UpdateEnergyStatus(const QString& message) {
    const auto status = json::Read<EnergyStatusData>(message);
    SetEnergy(status.energy_available, status.max_energy, status.nextEnergy);
    if (status.newSlot) {
        // The modals close before the message is displayed, so that this call cannot touch the
        // message.
        Menu::Reference->CloseModals();
        MessageWindow::Reference->DisplayMessage("Purchase Successful", "You got a new energy slot!");
        // Repeats the update with a refill time of 0. The bar subtracts the present Unix time from
        // it and raises the negative result to 0, so a slot that counts down starts with nothing
        // left.
        SetEnergy(status.energy_available, status.max_energy, 0);
        if (const auto gauntlet = Profile::Reference->guantletButtonStates) gauntlet->OpenState("normal");
        SoundController::Play(sound_RefreshEnergy, Mixers::menuSFX());
    }
    // The level's setup is fetched again only while the campaign menu is open; the play screen is
    // checked whichever menu is open.
    if (Menu::Reference->GetCurrentMenuState() == menu_Campaign) CampaignManager::Reference->GetCurrentLevelSetup();
    UpdateUI_Play::Reference->EnergyCheck();
}

void EnergyManager::SendEnergyCost(const QString& level, const QString& action) {
    // The question and the purchase share one wait: while the energy is being bought, nobody asks its price.
    static const SpendingRequest kCheck{"campaignEnergy", {"specificEnergy"}};
    static const SpendingRequest kBuy{"campaignEnergy", {"purchasedProRatedEnergy"}};
    // "raid" and "gauntlet" go out as they are, while "campaign" is replaced by the current
    // level's own string, so that level must be chosen beforehand. Any other word leaves the level
    // empty.
    QString sent;
    if (level == "raid" || level == "gauntlet") sent = level;
    if (level == "campaign") sent = CampaignManager::Reference->currentLevel.GetLevelString();
    Network::Reference->SendOnce(
        action == "buy" ? kBuy : kCheck,
        json::Write(CheckEnergyCostSend{.campaignEnergy = action, .level = sent, .os = DeviceInfo::GetOS()}));
}

void EnergyManager::GetEnergyCostToPlay(const QString& level) {
    SendEnergyCost(level, "check");
}

void EnergyManager::ChoiceToBuyEnergyAndPlayLevel(const QString& message) {
    SpecificEnergyCost cost;
    // A question must quote the price that Yes pays.
    if (!ReadPrice(message, cost, cost.refillPrice, u"refillPrice")) return;
    // The mode is copied into the answer's function because the record is a local, gone by the
    // time the player answers. Yes then buys for the mode the price was quoted for.
    MessageWindow::Reference->DisplayMessageWithOptions(
        "NEED ENERGY!", QString("Refill and play for %1 gold?").arg(cost.refillPrice),
        [this, mode = cost.gameMode] { ConfirmCostAndPlayLevel(mode); }, MessageWindow::Dismiss, MessageAnswers::yesNo);
}

// Starts nothing by itself: the level begins when the server's confirmation reaches
// ServerConfirmationToStartLevel.
void EnergyManager::ConfirmCostAndPlayLevel(const QString& level) {
    SendEnergyCost(level, "buy");
    MessageWindow::Dismiss();
}

// The mode in the message decides what starts, and an unknown one is ignored. The gauntlet alone
// goes on to fetch the profile again; the other two return before that.
void EnergyManager::ServerConfirmationToStartLevel(const QString& message) {
    const QString mode = json::Read<PurchasedEnergyToPlay>(message).gameMode;
    if (mode == "raid") return UseEnergyRaidConfirmation();
    if (mode == "campaign") return UseEnergyCampaignConfirmation();
    if (mode != "gauntlet") return;
    UseEnergyGauntletConfirmation();
    Profile::Reference->GetProfile();
}

// The windows are closed first, so one that the conversation opens is not closed along with them.
void EnergyManager::UseEnergyCampaignConfirmation() {
    CloseEverything();
    // Through the level's own conversation, when it has one, to its start.
    StoryManager::Reference->StartLevelConversation();
    SoundController::Play(kButtonPress, Mixers::menuSFX());
}

// Asks for a match before it leaves the present menu for the match-finding one. Unlike the other
// two starts, it plays no button sound here.
void EnergyManager::UseEnergyGauntletConfirmation() {
    Network::Reference->SearchForTournamentMatch();
    MessageWindow::Dismiss();
    Menu::Reference->OpenMenu(menu_MatchFinding);
    Menu::Reference->CloseModals();
}

void EnergyManager::UseEnergyRaidConfirmation() {
    CloseEverything();
    // The raid starts only if it could be created; the windows are closed and the sound plays
    // either way.
    if (RaidManager::Reference->CreateRaid()) RaidManager::Reference->StartRaid();
    SoundController::Play(kButtonPress, Mixers::menuSFX());
}

void EnergyManager::ShowUseEnergyModal(const QString& menu, int state, const QString& description) {
    Menu::Reference->OpenModal(modal_UseEnergy);
    if (useEnergyStates) useEnergyStates->OpenState(state);
    if (useEnergyText) useEnergyText->SetText(description);
    if (!confirmUseEnergyButton) return;
    // The modal has one confirm button for the three modes, so the listener of the last opening
    // must go first. Otherwise, opening it for the campaign and later for raids would make one
    // press start both. A menu that is none of the three leaves the button without an action.
    confirmUseEnergyButton->onClick.RemoveAllListeners();
    if (menu == menu_Campaign)
        confirmUseEnergyButton->onClick.AddListener(this, [this] { UseEnergyCampaignConfirmation(); });
    if (menu == menu_Play)
        confirmUseEnergyButton->onClick.AddListener(this, [this] { UseEnergyGauntletConfirmation(); });
    if (menu == menu_Raids) confirmUseEnergyButton->onClick.AddListener(this, [this] { UseEnergyRaidConfirmation(); });
}

void EnergyManager::UseEnergyDecline() {
    Menu::Reference->CloseModals();
}

// Outside the private match menu the energy is fetched at once. Inside it, the player is first
// asked whether to give up the match, and the energy is fetched only after a Yes.
void EnergyRedirectButton::_bEnergyRedirect() {
    if (Menu::Reference->GetCurrentMenuState() != menu_PrivateMatch) return Profile::Reference->GetEnergy(true);
    ClosePrivateMatch();
    // The same tap opens the energy modal too, from the menu's own listener; the question comes first.
    After(0, [] { Menu::Reference->CloseModals(); });
}

void EnergyRedirectButton::ClosePrivateMatch() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Close Private Match:", "Do you want to close the private match you started?",
        [this] { ClosePrivateMatchConfirm(); }, [this] { ClosePrivateMatchDecline(); }, MessageAnswers::yesNo);
}

// The match is stopped and its player list cleared before the menu changes to Play. The settings
// may not exist, and the rest goes on without them.
void EnergyRedirectButton::ClosePrivateMatchConfirm() {
    Network::Reference->StopPrivateMatch();
    if (PrivateMatchSettings::Reference) PrivateMatchSettings::Reference->ClearPlayers();
    Profile::Reference->GetEnergy(true);
    Menu::Reference->OpenMenu(menu_Play);
    MessageWindow::Dismiss();
}

// Saying No closes the question alone: the match goes on and no energy is fetched.
void EnergyRedirectButton::ClosePrivateMatchDecline() {
    MessageWindow::Dismiss();
}

void EnergyRedirectButton::GetSlotPrice() {
    Shop::Reference->GetEnergyRefillPrice();
}
