/*
 * Keeps the chosen mastermind and scheme and shows their cards, locks, random switches and the
 * shared unlock button. A pick comes in as a page index through SetMasterMind or SetScheme, which
 * look it up in the active list, update the display, record the server value and then fire
 * onPicked. Initialize applies the pages on show when the screen opens, and FollowOwnership
 * repeats this after the lists have been rebuilt. The two halves depend on each other, since a
 * lock or random switch on one side can decide what the unlock button offers for the other.
 */
#include "lobby/options/PrivateMatchSettings.h"

#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "economy/store/PieceMealManager.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "foundation/paging/CellSpawner.h"
#include "foundation/paging/Paging.h"
#include "foundation/states/States.h"

namespace {

Ref<CellSpawner> SpawnerOf(const Paging& paging) {
    return paging.Object()->FindBelow<CellSpawner>();
}

void ShowSwitch(States& track, States& slider, bool on) {
    track.OpenState(on ? "on" : "off");
    slider.OpenState(on ? "on" : "off");
}

}  // namespace

void PrivateMatchSettings::OnCreated() {
    Reference = this;
    SpawnerOf(*mastermindPaging)->intScript = FindAny<UIMasterMindManager>();
    SpawnerOf(*schemePaging)->intScript = FindAny<UISchemeManager>();
}

void PrivateMatchSettings::OnEnabled() {
    // Stays off until UpdatePlayers receives a list with somebody in it.
    if (startGameButton) startGameButton->SetInteractable(false);
}

void PrivateMatchSettings::Initialize(bool isSolo) {
    // Set before the picks are applied, because onPicked listeners such as the picker read solo.
    solo = isSolo;
    emit opened();
    SetMasterMind(mastermindPaging->currentPage);
    SetScheme(schemePaging->currentPage);
}

// On a hidden screen the old cells are just deleted. On a live one the order matters: the active
// schemes are chosen first, the cells are spawned from them, and Initialize then picks by index
// from the fresh lists.
void PrivateMatchSettings::FollowOwnership() {
    const bool shown = Object()->IsLive();
    if (shown) UISchemeManager::Reference->_SetActiveSchemes(solo);
    for (const auto& paging : {mastermindPaging, schemePaging}) {
        const auto spawner = SpawnerOf(*paging);
        shown ? spawner->Spawn() : spawner->DeleteContent();
    }
    if (shown) Initialize(solo);
}

void PrivateMatchSettings::SetMasterMind(int i) {
    // An index outside the active list, as with an empty list, leaves the earlier pick in place
    // and does not fire onPicked.
    if (!UIMasterMindManager::Reference->activeMasterminds.HasIndex(i)) return;
    ChangeMastermind(i);
    mastermindPick = mastermind->mmServerValue;
    // A list that is built again opens where the player left it.
    mastermindPaging->startPage = i;
    // Fired last, so that listeners find both the character and its server value up to date.
    onPicked.Invoke();
}

void PrivateMatchSettings::SetScheme(int i) {
    if (!UISchemeManager::Reference->activeSchemes.HasIndex(i)) return;
    ChangeScheme(i);
    schemePick = scheme->schemeIntValue;
    schemePaging->startPage = i;
    onPicked.Invoke();
}

// Expects an index that the caller has checked against the active list.
void PrivateMatchSettings::ChangeMastermind(int i) {
    mastermind = UIMasterMindManager::Reference->activeMasterminds[i];
    MastermindOwnedCheck();
    ChangeMastermindCardTexture(mastermind->name);
}

void PrivateMatchSettings::ChangeScheme(int i) {
    scheme = UISchemeManager::Reference->activeSchemes[i];
    SchemeOwnedCheck();
    ChangeSchemeCardTexture(scheme->cardName);
}

void PrivateMatchSettings::ChangeMastermindPage(int offset) {
    mastermindPaging->ChangePage(offset);
}

void PrivateMatchSettings::ChangeSchemePage(int offset) {
    schemePaging->ChangePage(offset);
}

void PrivateMatchSettings::ChangeMastermindCardTexture(const QString& name) {
    mastermindCard->SetSource("CardTextures/" + (mastermindRandom ? "Random" : name));
}

void PrivateMatchSettings::ChangeSchemeCardTexture(const QString& name) {
    schemeCard->SetSource("CardTextures/" + (schemeRandom ? "Random" : name));
}

void PrivateMatchSettings::ToggleRandomMastermind(bool on) {
    // Must come first: the card texture, the offer and the lock below depend on this flag.
    mastermindRandom = on;
    // The switch can be used before a first pick, when there is no mastermind to name.
    ChangeMastermindCardTexture(mastermind ? mastermind->name : "");
    // The switch stays dark while the other pick stands in the way.
    ShowSwitch(*randomMMStates, *randomeMMSliderStates, on && SchemeOffer() == Offer::None);
    MastermindOwnedCheck();
}

void PrivateMatchSettings::ToggleRandomScheme(bool on) {
    schemeRandom = on;
    ChangeSchemeCardTexture(scheme ? scheme->cardName : "");
    ShowSwitch(*randomSchemeStates, *randomeSchemeSliderStates, on && MastermindOffer() == Offer::None);
    SchemeOwnedCheck();
}

bool PrivateMatchSettings::OwnsMastermind() const {
    // No pick counts as owned, so nothing is locked or offered before the screen has been opened.
    return !mastermind || mastermind->owned != 0;
}

bool PrivateMatchSettings::OwnsScheme() const {
    return !scheme || scheme->owned != 0;
}

// The one unlock button offers what was picked last, or else the other pick.
void PrivateMatchSettings::MastermindOwnedCheck() {
    const bool locked = MastermindOffer() != Offer::None;
    mmLock->SetActive(locked);
    // With an owned mastermind and a scheme that is not owned, locked is false and the button goes
    // on offering the scheme instead of disappearing.
    ShowOffer(locked ? Offer::Mastermind : SchemeOffer());
}

void PrivateMatchSettings::SchemeOwnedCheck() {
    const bool locked = SchemeOffer() != Offer::None;
    schemeLock->SetActive(locked);
    ShowOffer(locked ? Offer::Scheme : MastermindOffer());
}

void PrivateMatchSettings::ShowOffer(Offer offer) {
    unlockButton->SetActive(offer != Offer::None);
    unlockButton->SetText(offer == Offer::Scheme ? "Unlock Scheme" : "Unlock Mastermind");
    // This runs on each ownership check. Without the removal, listeners would pile up and one
    // click would start several purchases.
    unlockButton->onClick.RemoveAllListeners();
    // The kind of offer is fixed here, but the scheme or mastermind is read at the time of the
    // click.
    unlockButton->onClick.AddListener(this, [this, offer] {
        PieceMealManager& store = *PieceMealManager::Reference;
        if (offer == Offer::Scheme) return store.BuyMastermindUsingCampaignWorld(scheme->campaignWorld);
        store.BuyMastermind(mastermind);
    });
}
