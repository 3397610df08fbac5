// The HQ's row of heroes, and the ally piles that take its place on request.

#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "board/motion/SlerpToDiscard.h"
#include "board/seats/GameSummary.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

constexpr QVector3D kAllyLift{0, 0.2f, 0};

void Face(SceneObject& hero, const QString& name) {
    hero.Find<CardTexture>()->InitializeRareDisplaySwitch(name, "hq");
}

// Ends a running deal at once; a card that is not being dealt is left alone.
void FinishDeal(SceneObject& card) {
    if (const auto deal = card.Find<CardDrawHero>()) deal->Finished();
}

}  // namespace

// Puts a new hero in the slot's entry and returns its card, still lying face down at the deck. The
// caller must bring it to the slot, by a flight or by RestAt with true. An empty name returns
// null.
Ref<SceneObject> Gameboard::TakeFromHeroDeck(const QString& name, int slot) {
    // Clearing comes before the name check, so an empty name still empties the slot.
    Vacate(hqList[slot]);
    if (name.isEmpty()) return {};

    const auto hero = MakeCard(hqDeckSlot->Position(), board::kFaceDown, board::kCardScale);
    hqList[slot] = {hero, true, name};
    RestAt(*hero, *hqSlots[slot], false);
    Face(*hero, name);
    hero->Find<SelectionManager>()->InitializeCard(name);
    return hero;
}

void Gameboard::DealHero(const QString& name, int slot, bool singleDraw) {
    if (const auto hero = TakeFromHeroDeck(name, slot)) hero->Add<CardDrawHero>()->Initialize(slot, singleDraw);
}

// Rebuilds the whole row in place, without flights. Slots beyond the end of a short list stay
// empty.
void Gameboard::SetHQ(const List<QString>& heroes) {
    DestroyHQ();
    for (int slot = 0; slot < board::kSlots; ++slot) {
        const QString name = heroes.ValueOr(slot);
        if (name.isEmpty()) continue;
        const auto hero = SpawnCard(name, hqSlots[slot]->Position(), Uniform(board::kCardScale), board::kFaceUp);
        hqList[slot] = {hero, true, name};
    }
}

// Renews each slot but deals only newIndex from the deck, after a KO effect at its place; the
// others appear at rest. An index outside the row deals none.
void Gameboard::SetHQ(const List<QString>& heroes, int newIndex) {
    for (int slot = 0; slot < board::kSlots; ++slot) {
        if (slot == newIndex) {
            Player::Reference->KOCardFX(hqSlots[slot]->Position());
            // A card back in the game state makes this a single draw, which has no delay.
            DealHero(heroes.ValueOr(slot), slot, bool(GameState::Reference->currCardBack));
        } else if (const auto hero = TakeFromHeroDeck(heroes.ValueOr(slot), slot)) {
            RestAt(*hero, *hqSlots[slot], true);
        }
    }
}

void Gameboard::UpdateHQ(const UpdateHQData& data, bool animate) {
    for (int i = 0; i < data.hqCard.size(); ++i) {
        // Names and slots are matched by position. With two cards and the indices 2 and none, the
        // first goes to slot 2 and the second is skipped, as is a card whose index is missing.
        const int slot = data.index.ValueOr(i, Figures::None());
        if (Figures::IsNone(slot)) continue;
        if (animate)
            DealHero(data.hqCard[i], slot, false);
        else if (const auto hero = TakeFromHeroDeck(data.hqCard[i], slot))
            RestAt(*hero, *hqSlots[slot], true);
    }
    // A refill made from a recruit answer that gave no count carries -1: the labels keep the count they show.
    if (data.hDeckCount >= 0) SetHeroDeckCount(data.hDeckCount);
}

void Gameboard::DrawHq(const List<QString>& heroes) {
    // The position in the list is used as the slot without a check, so the list must not be longer
    // than the row.
    for (int slot = 0; slot < heroes.size(); ++slot) DealHero(heroes[slot], slot, false);
}

void Gameboard::DrawHqIndices(const List<QString>& heroes, const List<int>& indices) {
    for (int i = 0; i < heroes.size(); ++i) {
        if (const int slot = indices.ValueOr(i, Figures::None()); !Figures::IsNone(slot))
            DealHero(heroes[i], slot, false);
    }
}

// Without a list every slot is emptied; with an empty list none is.
void Gameboard::DestroyHQ(const std::optional<List<int>>& koIndicies) {
    for (int slot = 0; slot < board::kSlots; ++slot)
        if (!koIndicies || koIndicies->Contains(slot)) Vacate(hqList[slot]);
}

void Gameboard::SetHeroDeckCount(int count) {
    ShowDeckCount(count, hqCardsLeftTxt, *gSummary->heroDeck, *hqDeckStates);
}

// Draws each face again from the name kept in its entry, leaving the cards where they are.
void Gameboard::SwitchHQRareCards(int /*seat*/) {
    for (const Card& hero : hqList)
        if (hero.obj) Face(*hero.obj, hero.name);
}

void Gameboard::SetCapturedCardsHQ(const std::optional<List<QString>>& captured) {
    // A missing or empty list changes nothing, so captives already shown remain.
    if (captured && !captured->empty()) SetCaptives(capturedCardHQList, hqList, hqSlots, *captured);
}

void Gameboard::AddVillainToHQ(const ::AddVillainToHQ& data) {
    const auto slot = hqSlots[data.hqIndex];
    const auto villain = MakeCard(data.cardName, citySlots[data.cityIndex]->Position());
    // The HQ slot becomes the villain's resting place before the flight, so ReturnToOrigin on
    // arrival settles it there and not back in the city.
    RestAt(*villain, *slot, false);

    const auto flight = villain->Add<SlerpToDiscard>();
    flight->Init(Player::Reference->playAllCurve, slot->Position(), [selection = villain->Find<SelectionManager>()] {
        if (selection) selection->ReturnToOrigin();
    });
    flight->rotate = false;

    // The hero is removed before its entry is overwritten, since the entry is how its card is
    // found. The villager and captive updates come after, when the villain is already in the list.
    Vacate(hqList[data.hqIndex]);
    hqList[data.hqIndex] = {villain, true, data.cardName};
    UpdateGuildVillains(data.hqBystanders);
    SetCapturedCardsHQ(data.capturedCards);
    RefreshTwins();
}

// Without data the piles stay as they are. Otherwise all are rebuilt, and the counts are gathered
// in step with alliesList, so that one index means the same pile in both.
void Gameboard::SetupAllies(const std::optional<List<alliesData>>& piles) {
    if (!piles) return;
    DestroyAll(alliesList);
    List<int> counts;
    for (int pile = 0; pile < board::kSlots; ++pile) {
        // A pile that could not be read shows nothing, and keeps its place for the counts and glows of the others.
        const alliesData ally = piles->ValueOr(pile);
        allyPileUIObjects[pile]->SetActive(piles->HasIndex(pile) && !ally.name.isEmpty());
        if (!piles->HasIndex(pile)) continue;
        if (ally.name.isEmpty()) {
            alliesList.push_back({});
            counts.push_back(-1);
            continue;
        }

        // Piles run against the slots: pile 0 lies over slot 4 and pile 4 over slot 0, each raised
        // by 0.2 above the heroes' places.
        const QVector3D place = hqSlots[board::kSlots - 1 - pile]->Position() + kAllyLift;
        const auto card = MakeCard(ally.name, place);
        card->Find<SelectionManager>()->Initialize(place, Uniform(board::kCardScale), board::kFaceUp, false);
        // Piles can be set up while the heroes are on show, and their cards must then start
        // hidden.
        card->SetActive(allyStates->currentState == "on");
        alliesList.push_back({card, false, ally.name});
        counts.push_back(ally.count);
    }
    SetAlliesDeckCount(counts);
}

void Gameboard::SetAlliesDeckCount(const List<int>& counts) {
    // A count that could not be read is -1, and leaves the one on show.
    for (int pile = 0; pile < std::min(counts.size(), board::kSlots); ++pile) {
        if (counts[pile] >= 0) allyPileUIObjects[pile]->FindBelow<Label>()->SetNumber(counts[pile]);
    }
}

// The player's wish alone is not enough: a current server prompt or a reordering of the hand holds
// the piles back.
bool Gameboard::canShowAlliesState() const {
    const bool isReordering = SelectFromLocation::Reference && SelectFromLocation::Reference->reorderHand;
    return showAlliesSelectionWindow && !PromptManager::Reference->isCurrentPromptServer() && !isReordering;
}

void Gameboard::ToggleAllyState(bool value) {
    const QString state = value ? "on" : "off";
    // The state is opened only on a change, but the cards below are set on every call, which also
    // catches those that arrived since the last one.
    if (allyStates->currentState != state) allyStates->OpenState(state);

    for (const Card& hero : hqList) {
        if (!hero.obj) continue;
        // A hidden card would never finish its deal.
        if (value) FinishDeal(*hero.obj);
        hero.obj->SetActive(!value);
    }
    for (const Card& ally : alliesList)
        if (ally.obj) ally.obj->SetActive(value);
}

void Gameboard::ShowAlliesSelectionWindow() {
    Log::Test({"Show Allies Selection Window"}, Strings::feature_Allies);
    // The wish is taken from the state on show, not from its own last value, so the toggle still
    // works after ToggleAllyState was called from elsewhere.
    showAlliesSelectionWindow = allyStates->currentState != "on";
    ToggleAllyState(showAlliesSelectionWindow);
}

Routine Gameboard::AllyDrawFix(Ref<SceneObject> card, bool on) {
    // The deal is finished before the card may be hidden, for the same reason as in
    // ToggleAllyState. The card must not be null.
    FinishDeal(*card);
    card->SetActive(on);
    co_await NextFrame();
}
