// What particular schemes add to the board.

#include "board/model/Gameboard.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "foundation/states/States.h"
#include "match/records/GSData.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

// The city's portals take their positions from citySlots; this one has a fixed place of its own.
constexpr QVector3D kMastermindPortal{-9.573517f, 0.5f, 6};
constexpr int kAddedTacticUid = 5005;

// Shared by both deck methods, which differ in step and text. The names and indices travel
// together in a single prompt, and the board itself is not touched here.
void QueueCardsToDeck(int step, const FilterVillainDeckData& data, const QString& text) {
    Prompt prompt(step);
    prompt.cardNames = data.cardNames;
    prompt.cardIndicies = data.cardIndicies;
    prompt.displayText = text;
    PromptManager::Reference->AddPrompt(prompt);
}

}  // namespace

void Gameboard::UpdateScheme(const GSData& data) {
    if (data.scheme == schemes::kWorldUpturned) {
        // Counts 2, 4 and 6 show the reversed state and every other count the normal one, so 3
        // turns it back and 7 leaves it normal.
        const bool isReversed = data.schemeCount == 2 || data.schemeCount == 4 || data.schemeCount == 6;
        realityShiftStates->Object()->SetActive(true);
        realityShiftStates->OpenState(isReversed ? "reverse" : "normal");
    } else if (data.scheme == schemes::kMasquerade) {
        SetVorrakAttack(data.vorrakAttack);
        UpdateVorrakVillains(data.vorrakVillains);
    } else if (data.scheme == schemes::kDarkPortals) {
        SetUpDarkPortals(data.darkPortals);
    }
}

// A missing list empties the attack values, whereas in UpdateVorrakVillains a missing list keeps
// the names already held.
void Gameboard::SetVorrakAttack(const std::optional<List<int>>& values) {
    vorrakAttack = values.value_or(List<int>());
}

void Gameboard::UpdateVorrakVillains(const std::optional<List<QString>>& villains) {
    if (!villains) return;
    vorrakVillains = *villains;
    RefreshTwins();
}

// Turns a hero of the HQ into a villain of the city: the same scene object changes lists, and its
// name joins vorrakVillains.
void Gameboard::HqHeroToVorrak(const HQToVorrakData& data) {
    SetVorrakAttack(data.vorrakAttack);
    // This is a reference to the HQ entry itself, so clearing it later empties the slot. If the
    // slot is already empty, the attack values are still updated but nothing moves.
    Card& hero = hqList[data.hqIndex];
    if (!hero.obj) return;

    hero.obj->Find<SelectionManager>()->ReturnToOrigin(citySlots[data.cityIndex]->Position());
    vorrakVillains.push_back(hero.name);
    // On the first turn there may be no city yet.
    cityList.resize(board::kSlots);
    // Whatever held the space has to be dealt with before its entry is overwritten on the next
    // line.
    Vacate(cityList[data.cityIndex]);
    cityList[data.cityIndex] = {hero.obj, true, hero.name};
    // Must follow the assignment above, which still reads the object and name from this entry.
    hero.Clear();
    RefreshTwins();
}

// The marker is recorded in gameSceneObjects here, and the callers also keep it in a list of their
// own so that they can replace just their markers.
Ref<SceneObject> Gameboard::PlaceMarker(const QString& path, QVector3D position) {
    const auto marker = Spawn(path, Scenes::Root("Game"));
    marker->SetPosition(position);
    gameSceneObjects.push_back(marker);
    return marker;
}

// Rebuilds the markers from nothing on each call. Flags {0, 1} are padded to the full number of
// spaces and put a marker on space 1 alone; a value other than 1 puts none.
void Gameboard::UpdateDestroyedCity(const List<int>& flags) {
    DestroyAll(destroyedCityList);
    destroyedCity = flags;
    destroyedCity.resize(board::kSlots);
    for (int space = 0; space < board::kSlots; ++space) {
        if (destroyedCity[space] == 1)
            destroyedCityList.push_back(PlaceMarker("Prefabs/DestroyedCitySpace", citySlots[space]->Position()));
    }
}

// No list leaves the present portals standing, while an empty list removes them all, since places
// beyond its end read as 0.
void Gameboard::SetUpDarkPortals(const std::optional<List<int>>& portals) {
    if (!portals) return;
    DestroyAll(darkPortalsList);
    darkPortals = *portals;
    // The bound is inclusive because the mastermind's place comes right after the city's: 0 to 4
    // are city spaces and 5 is the mastermind, for which citySlots has no entry.
    for (int place = 0; place <= board::kMastermindIndex; ++place) {
        if (darkPortals.ValueOr(place) == 0) continue;
        const bool isMasterminds = place == board::kMastermindIndex;
        const auto portal =
            PlaceMarker("Prefabs/Dark Portal", isMasterminds ? kMastermindPortal : citySlots[place]->Position());
        // Shrinks the portal by the same ratio as the smaller cards used at the mastermind.
        if (isMasterminds) portal->SetLocalScale(Uniform(board::kSmallCardScale / board::kCardScale));
        darkPortalsList.push_back(portal);
    }
}

// Queues two prompts for the same card, first to show it and then to place it, so their order
// matters. Only the first carries the amount and the mastermind flag.
void Gameboard::AddTacticToMasterMind(int amountAdded) {
    Prompt show(step::ShowTactic), place(step::PlaceTactic);
    show.card = place.card = CardDataBase::TitleOfUid(kAddedTacticUid);
    // Amounts 0 and 1 give the plain text; 3 gives "ADD MASTERMIND TACTIC x3".
    show.displayText = amountAdded == 0 || amountAdded == 1 ? "ADD MASTERMIND TACTIC"
                                                            : QString("ADD MASTERMIND TACTIC x%1").arg(amountAdded);
    show.amountAdded = amountAdded;
    show.mastermind = true;
    PromptManager::Reference->AddPrompt(show);
    PromptManager::Reference->AddPrompt(place);
}

void Gameboard::AddCardsToVillainDeck(const FilterVillainDeckData& data) {
    QueueCardsToDeck(step::AddToVillainDeck, data, "ADD TO BOTTOM OF VILLAIN DECK");
}

void Gameboard::AddCardsToHeroDeck(const FilterVillainDeckData& data) {
    QueueCardsToDeck(step::AddToHeroDeck, data, "ADD TO BOTTOM OF HERO DECK");
}
