// What changes on the board at once: scheme features, piles, points and spectators.

#include "board/model/Gameboard.h"
#include "board/overlays/CardCounters.h"
#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "match/dispatch/Routes.h"
#include "match/records/BoardRecords.h"
#include "match/state/GameState.h"

namespace {

// Uses the board without a check, as do the three handlers below; they rely on the Match gate of
// their rows.
void OnDarkPortals(const DarkPortalsData& data) {
    Gameboard::Reference->SetUpDarkPortals(data.darkPortals);
}

void OnDestroyedCity(const DestroyedCityData& data) {
    // Absent data leaves the city as it is.
    if (data.destroyedCity) Gameboard::Reference->UpdateDestroyedCity(*data.destroyedCity);
}

void OnVorrakVillains(const UpdateVorrakVillains& data) {
    Gameboard::Reference->UpdateVorrakVillains(data.updateVorrakVillains);
}

void OnHqToVorrak(const HQToVorrakData& data) {
    if (data.hqToVorrak) Gameboard::Reference->HqHeroToVorrak(data);
}

void OnFilterVillainDeck(const FilterVillainDeckData& data) {
    // This row has no gate, so the message can come when there is no board.
    if (!Gameboard::Reference) return;
    // The master mind gets only the number of cards: three indices pass 3. The cards themselves go
    // to the villain deck below, with or without indices.
    if (data.cardIndicies) Gameboard::Reference->AddTacticToMasterMind(data.cardIndicies->size());
    Gameboard::Reference->AddCardsToVillainDeck(data);
}

void OnVillainToHq(const AddVillainToHQ& data) {
    // Checked here because the row has no gate.
    if (!Gameboard::Reference) return;
    Gameboard::Reference->AddVillainToHQ(data);
    GameState::Reference->SetHeldVillagers(data);
}

void OnGuildVillains(const UpdateGuildVillains& data) {
    // One reference is held for all three steps. Without a board the message is dropped.
    const Ref<Gameboard> board = Gameboard::Reference;
    if (!board) return;
    board->SetHQVillagerTypes(data.villagerTypesHQ);
    board->UpdateGuildVillains(data.hqBystanders);
    board->SetCapturedCardsHQ(data.capturedCards);
}

void OnVictoryPoints(const VictoryPoints& data) {
    if (!data.victoryPoints) return;
    // Points still waiting in the queue are superseded before the new ones are shown, so that
    // older values do not follow them.
    GameState::Reference->SupersedeQueuedPoints(*data.victoryPoints);
    Gameboard::Reference->SetVictoryPointsForAllPlayers(data);
}

void OnEvilWinsStatus(const EvilWinsData& data) {
    CardUIEvilWins::UpdateEvilWins(data.evilWinsStatus, data.evilWinsCondition);
}

// `pile` is the member of the record to look at and `spawn` the method that shows it. A pile that
// the message leaves out is not touched, so one message may carry just some of them.
template <auto pile, auto spawn>
void OnPile(const CardPileData& data) {
    if (data.*pile) (*ViewPiles::Reference.*spawn)(*(data.*pile));
}

// Each of these is a plain function pointer, fit both as a target for `To` in the table and as an
// entry in the loop of OnAllPiles.
constexpr auto OnDiscardPile = OnPile<&CardPileData::discardPile, &ViewPiles::SpawnDiscard>;
constexpr auto OnVictoryPile = OnPile<&CardPileData::victoryPile, &ViewPiles::SpawnVictory>;
constexpr auto OnKoPile = OnPile<&CardPileData::koPile, &ViewPiles::SpawnKO>;
constexpr auto OnEscapePile = OnPile<&CardPileData::escapePile, &ViewPiles::SpawnEscape>;

void OnAllPiles(const CardPileData& data) {
    // Each function does its own check, so a message with only a KO pile changes that one alone.
    for (const auto show : {OnDiscardPile, OnVictoryPile, OnKoPile, OnEscapePile}) show(data);
    if (data.alliesDeckCount) Gameboard::Reference->SetAlliesDeckCount(*data.alliesDeckCount);
    const json::Unread& unread = data.unread;
    // A deck size marked as unread is not passed on, so the shown one stays instead of being
    // replaced by a default.
    if (!unread.Has(u"deckSize")) ViewPiles::Reference->SetDeckSize(data.deckSize);
    ViewPiles::Reference->SetExtra(unread.Given(u"villagerCount", data.villagerCount),
                                   unread.Given(u"woundCount", data.woundCount),
                                   unread.Given(u"mayorCount", data.mayorCount));
}

// The gate decides who checks for the board. Handlers behind Gate::Match may use `Reference`
// directly; those under Gate::None check it themselves, or name a method through `To`, which does
// so. Changing a row from Match to None therefore needs a check in its handler. The single pile
// rows read the same record as "allPiles" but show one pile each and leave the counts alone.
const Routes kRoutes{
    {"addBystanderToVillain", Gate::Match, To<&Gameboard::AddBystanderToVillain>},
    {"darkPortals", Gate::Match, To<OnDarkPortals>},
    {"destroyedCity", Gate::Match, To<OnDestroyedCity>},
    {"updateVorrakVillains", Gate::Match, To<OnVorrakVillains>},
    {"hqToVorrak", Gate::Match, To<OnHqToVorrak>},
    {"filterVillainDeck", Gate::None, To<OnFilterVillainDeck>},
    {"onlyTheSmartSurvive", Gate::None, To<&Gameboard::AddCardsToHeroDeck>},
    {"addVillainToHq", Gate::None, To<OnVillainToHq>},
    {"updateGuildVillains", Gate::None, To<OnGuildVillains>},
    {"updateVictoryPoints", Gate::Match, To<OnVictoryPoints>},
    {"updateInGameSpectators", Gate::None, To<&Gameboard::UpdateSpectators>},
    {"evilWinsStatus", Gate::None, To<OnEvilWinsStatus>},
    {"teleport", Gate::None, To<&MobileUIManager::ResetTeleportButton>},

    {"allPiles", Gate::Match, To<OnAllPiles>},
    {"discardPile", Gate::Match, To<OnDiscardPile>},
    {"victoryPile", Gate::Match, To<OnVictoryPile>},
    {"koPile", Gate::Match, To<OnKoPile>},
    {"escapePile", Gate::Match, To<OnEscapePile>},
};

}  // namespace
