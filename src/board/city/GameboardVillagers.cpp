// The villager cards stacked under the villains of the city and the HQ, and under the mastermind.

#include "board/flights/VillagerAnimations.h"
#include "board/flights/VillainAnimations.h"
#include "board/model/Gameboard.h"
#include "board/moments/TiltForBystander.h"
#include "foundation/motion/MoveToPosition.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

const QString kPlainVillager = "Villager";
constexpr float kSecondsBetweenArrivals = 0.25f;
/// More than a match has; keeps a wild count from freezing the client.
constexpr int kMostVillagers = 100;

/// Villager k of a place: a plain one where the server gave no name, or one that could not be read.
QString VillagerName(const List<QString>& names, int k) {
    // A place beyond the end of the list yields an empty string, so a short list and a blank name
    // end in the same fallback.
    const QString name = names.ValueOr(k);
    return name.isEmpty() ? kPlainVillager : name;
}

// Accepts null, so callers can pass the object of an empty space.
void Tilt(SceneObject* card) {
    if (card) card->Add<TiltForBystander>();
}

}  // namespace

// Callers subtract this from the anchor. Card 0 is called with step 1 and gives (0.05, 0.01,
// -0.175); card 1 with step 2 gives (0.10, 0.02, -0.35). Each further card thus lies a little
// lower than the one before, and 0.175 further along z.
QVector3D Gameboard::BystanderOffset(float step, int index) {
    return {0.05f * step, 0.01f * step, -0.175f * (index + 1)};
}

// The list of pointers is temporary, but the reference returned is to a member of the board, so
// assigning through it changes the stored names. The space must be 0 to 4.
List<QString>& Gameboard::CityVillagers(int space) {
    return *List<List<QString>*>{&city0Villagers, &city1Villagers, &city2Villagers, &city3Villagers,
                                 &city4Villagers}[space];
}

List<QString>& Gameboard::HQVillagers(int slot) {
    return *List<List<QString>*>{&hq0Villagers, &hq1Villagers, &hq2Villagers, &hq3Villagers, &hq4Villagers}[slot];
}

// Overwrites all the spaces: those beyond the end of the given list lose their names and fall back
// to plain villagers when next stacked.
void Gameboard::SetCityVillagerTypes(const List<VillagerTypeArray>& types) {
    for (int space = 0; space < board::kSlots; ++space) CityVillagers(space) = types.ValueOr(space).villagerTypeArray;
}

void Gameboard::SetHQVillagerTypes(const List<VillagerTypeArray>& types) {
    for (int slot = 0; slot < board::kSlots; ++slot) HQVillagers(slot) = types.ValueOr(slot).villagerTypeArray;
}

// The card appears at one point and is given another as its home; passing the same point twice
// makes it appear in place. It cannot be picked, as it only lies under another card.
Card Gameboard::MakeVillager(const QString& name, QVector3D from, QVector3D home, float scale) {
    const auto card = MakeCard(name, from, board::kFaceUp, scale);
    card->SetPickable(false);
    card->Add<MoveToPosition>()->SetOriginalPos(home);
    return {card, true, name};
}

// The count alone decides how many cards there are, and the names merely label them: count 3 with
// a single name gives that villager and two plain ones. A count of zero or less gives an empty
// stack. The caller must store the result, for nothing here records it.
List<Card> Gameboard::StackVillagers(int count, const List<QString>& villagers, const SceneObject& anchor) {
    List<Card> stack;
    for (int k = 0; k < std::min(count, kMostVillagers); ++k) {
        const QVector3D home = anchor.Position() - BystanderOffset(k + 1, k);
        stack.push_back(MakeVillager(VillagerName(villagers, k), home, home, board::kCardScale));
    }
    return stack;
}

// The two halves treat absence differently: without counts the city keeps its villagers, but the
// mastermind's are always rebuilt.
void Gameboard::SetUpBystanders(const std::optional<List<int>>& counts, int masterCount) {
    SetUpCityBystanders(counts);
    SetUpMasterBystanders(masterCount);
}

void Gameboard::SetUpCityBystanders(const std::optional<List<int>>& counts) {
    if (!counts) return;
    // The old cards must be destroyed before the lists are overwritten below, as replacing a list
    // does not take its cards off the board.
    ClearCityBystanders();
    // While the first space's villain is still ambushing, its villagers follow it in later.
    const bool isAmbushing = bool(FindAny<CardAmbush>());
    // During an ambush the loop starts at 1, which leaves space 0 with the empty stack made by the
    // clearing above.
    for (int space = isAmbushing ? 1 : 0; space < board::kSlots; ++space) {
        cityBystanderList[space].bystanders =
            StackVillagers(counts->ValueOr(space), CityVillagers(space), *citySlots[space]);
    }
    // One prompt for each villager held back from space 0: with counts {2, 1, 0, 0, 0} two prompts
    // are queued, and each carries the whole list of counts.
    for (int k = 0; isAmbushing && k < std::min(counts->ValueOr(0), kMostVillagers); ++k) {
        Prompt place(step::PlaceBystander);
        place.cardIndicies = counts;
        PromptManager::Reference->AddPrompt(place);
    }
}

// These cards start at the mastermind's slot and have their homes beside it, unlike those of
// StackVillagers, which appear at home. They also use the small scale.
void Gameboard::SetUpMasterBystanders(int count) {
    ClearMastermindBystanders();
    const QVector3D anchor = mastermindSlot->Position();
    for (int k = 0; k < std::min(count, kMostVillagers); ++k) {
        mBystanderList.push_back(MakeVillager(VillagerName(mastermindVillagers, k), anchor,
                                              anchor - BystanderOffset(k + 1, k), board::kSmallCardScale));
    }
}

// The names come from the stored HQ lists, so SetHQVillagerTypes has to run before this for named
// villagers to show.
void Gameboard::UpdateGuildVillains(const std::optional<List<int>>& counts) {
    if (!counts) return;
    ClearHQBystanders();
    for (int slot = 0; slot < board::kSlots; ++slot)
        hqBystanderList[slot].bystanders = StackVillagers(counts->ValueOr(slot), HQVillagers(slot), *hqSlots[slot]);
}

// With no names passed, every card of the stack is a plain villager. The anchor is the caller's
// choice and need not be the HQ slot.
void Gameboard::AddVillainBystanders(int slot, int count, const SceneObject* anchor) {
    hqBystanderList[slot].bystanders = StackVillagers(count, {}, *anchor);
}

void Gameboard::ClearCityBystanders() {
    for (BystanderList& space : cityBystanderList) DestroyAll(space.bystanders);
    RefreshTwins();
}

void Gameboard::ClearMastermindBystanders() {
    DestroyAll(mBystanderList);
    RefreshTwins();
}

void Gameboard::ClearHQBystanders() {
    for (BystanderList& slot : hqBystanderList) DestroyAll(slot.bystanders);
}

// Stores the names for all three places first, so that they are in place when the queued prompts
// come to rebuild the stacks. The announcement goes into the queue ahead of the placing.
void Gameboard::AddBystanderToVillain(const QString& message) {
    const auto data = json::Read<DebugBystanderData>(message);
    SetCityVillagerTypes(data.villagerTypes);
    SetHQVillagerTypes(data.villagerTypesHQ);
    SetMMVillagerTypes(data.villagerTypesMM);

    Prompt announce(step::GainCard);
    announce.card = kPlainVillager;
    announce.fullServerMessage = message;
    announce.displayText = "Add Villager To Villain";
    PromptManager::Reference->AddPrompt(announce);

    Prompt place(step::PlaceBystander);
    place.index = data.villainIndex;
    place.cardIndicies = data.bystanders;
    place.location = data.location;
    place.multipleBystanders = data.multipleBystanders;
    PromptManager::Reference->AddPrompt(place);
}

// A coroutine that pauses between cards, so it takes the list by value: the caller's copy may be
// gone before the last card leaves.
Routine Gameboard::SpawnMultipleBystanders(List<multipleBystanders> arrivals) {
    // Each flight ends by showing these counts: those held so far, and the newcomers.
    List<int> inCity, inHQ;
    for (int slot = 0; slot < board::kSlots; ++slot) {
        inCity.push_back(cityBystanderList[slot].bystanders.size());
        inHQ.push_back(hqBystanderList[slot].bystanders.size());
    }
    // Has to come before the counting and the flights, because both treat anything that is not
    // "city" as the HQ.
    arrivals.RemoveIf([](const multipleBystanders& one) { return one.location != "city" && one.location != "hq"; });
    // Totals are complete before the first card flies. If space 2 holds one villager and two more
    // arrive, both flights are given 3 for it.
    for (const multipleBystanders& one : arrivals) ++(one.location == "city" ? inCity : inHQ)[one.index];

    for (const multipleBystanders& one : arrivals) {
        const auto card = TakeFromVillainDeck(one.villagerName);
        if (one.location == "city") {
            const auto flight = card->Add<CardPlaceBystander>();
            flight->Initialize(one.index, inCity);
            flight->bystanders = inCity;
        } else {
            card->Add<CardPlaceBystanderHQ>()->Initialize(one.index, inHQ);
        }
        co_await Seconds(kSecondsBetweenArrivals);
    }
}

// City places are looked up with ValueOr, since the city may still be empty; the mastermind and
// the scheme are single cards that may be null.
void Gameboard::TiltVillainForBystander(int place) {
    if (place != board::kMastermindIndex && place != board::kSchemeIndex) return Tilt(cityList.ValueOr(place).obj);

    const auto card = place == board::kSchemeIndex ? scheme : mastermind;
    // A selected card is put down before it is tilted.
    if (const auto selection = card ? card->Find<SelectionManager>() : nullptr) selection->Deselect(true);
    Tilt(card);
}

void Gameboard::TiltVillainForBystanderHQ(int slot) {
    Tilt(hqList[slot].obj);
}
