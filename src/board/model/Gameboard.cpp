/*
 * Makes the card objects of a match, tells in which place a given object lies, and destroys
 * everything when the match ends. Cards made through MakeCard are registered in
 * `gameSceneObjects`, which the final clean-up empties together with the cards that the board's
 * own lists hold. Locate searches those lists, the piles and the prompt, and the public lookups of
 * index and place are views of its answer. While the board exists, CardDataBase can read its state
 * through a callback that OnCreated installs and OnDestroyed withdraws.
 */
#include "board/model/Gameboard.h"

#include "board/bar/UIGameButtons.h"
#include "board/overlays/AdjustedAttackRecruit.h"
#include "board/piles/ViewPiles.h"
#include "board/seats/GameSummary.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

const QString kMatchObjectTag = "GameSceneObject";

// Gives the first match, or -1. A null `obj` matches the first entry that has no object, so an
// emptied slot can be found that way.
template <class Entry, class ObjectOf>
int IndexIn(const List<Entry>& entries, const SceneObject* obj, ObjectOf objectOf) {
    for (int i = 0; i < entries.size(); ++i)
        if (objectOf(entries[i]) == obj) return i;
    return -1;
}

int IndexIn(const List<Card>& cards, const SceneObject* obj) {
    return IndexIn(cards, obj, [](const Card& card) { return card.obj.Get(); });
}

// A pile cell holds its card as its first child. A missing or childless cell counts as null, and
// later children are not compared.
int IndexInCells(const List<Ref<SceneObject>>& cells, const SceneObject* obj) {
    return IndexIn(cells, obj,
                   [](const SceneObject* cell) { return cell && cell->ChildCount() ? cell->Child(0).Get() : nullptr; });
}

List<QString> NamesOf(const List<Card>& cards) {
    List<QString> names;
    for (const Card& card : cards) names.push_back(card.name);
    return names;
}

// Goes down only through untagged objects: a tagged one is destroyed as a whole and its children
// are not visited. `parent` itself is not tested.
void DestroyTagged(const SceneObject& parent) {
    for (const auto& child : parent.Children()) {
        if (child->tag == kMatchObjectTag)
            child->Destroy();
        else
            DestroyTagged(*child);
    }
}

}  // namespace

void Gameboard::OnCreated() {
    Reference = this;
    CardDataBase::readBoard = [this] { return Snapshot(); };
}

void Gameboard::OnDestroyed() {
    // The callback captures a bare `this`, so it must not outlive the board.
    CardDataBase::readBoard = {};
}

void Gameboard::OnFrame() {
    // The city list is empty until the city is first built, and the last space is indexed below.
    // Until then the power-up button and the ally state are not refreshed either.
    if (cityList.size() < board::kSlots) return;

    // The exchange stores the present object and yields the one from the frame before, so a change
    // is logged once and not in each frame.
    if (const auto last = cityList[board::kSlots - 1].obj; std::exchange(city4Debug, last) != last)
        Log::Test({last ? "CITY: 4 CHANGED" : "CITY: 4 CHANGED NULL"}, {});
    if (Platform::IsDebugBuild()) GameState::Reference->gameStateData.enablePowerUp = true;
    UIGameButtons::Reference->powerUpsButton->SetActive(canShowPowerUpsButton());
    ToggleAllyState(canShowAlliesState());
}

Ref<SceneObject> Gameboard::MakeCard(QVector3D position, const QQuaternion& rotation, float scale) {
    const auto card = Spawn(board::kCardTemplate, Scenes::Root("Game"));
    card->SetPosition(position);
    card->SetRotation(rotation);
    card->SetLocalScale(Uniform(scale));
    // Drops references that have become null, so that the register does not grow with cards
    // already gone.
    gameSceneObjects.RemoveIf([](const Ref<SceneObject>& object) { return !object; });
    gameSceneObjects.push_back(card);
    return card;
}

Ref<SceneObject> Gameboard::MakeCard(const QString& cardName, QVector3D position, const QQuaternion& rotation,
                                     float scale) {
    const auto card = MakeCard(position, rotation, scale);
    card->Find<CardTexture>()->Initialize(cardName);
    return card;
}

Ref<SceneObject> Gameboard::TakeFromVillainDeck(const QString& cardName) {
    const auto card = MakeCard(cardName, villainDeckSlot->Position(), board::kFaceDown);
    card->setProperty("back", board::kVillainBack);
    return card;
}

// The card is made face down at scale 1. The closing Initialize sets the given place, scale and
// rotation as its resting pose and, through the final `true`, puts it there.
Ref<SceneObject> Gameboard::SpawnCard(const QString& cardName, QVector3D spawnPos, QVector3D scale,
                                      const QQuaternion& rotation) {
    const auto card = MakeCard(spawnPos, board::kFaceDown);
    card->Find<CardTexture>()->InitializeCheckEquipped(cardName);
    const auto selection = card->Find<SelectionManager>();
    selection->InitializeCard(cardName);
    selection->Initialize(spawnPos, scale, rotation, true);
    return card;
}

void Gameboard::RestAt(SceneObject& card, const SceneObject& slot, bool move) {
    card.Find<SelectionManager>()->Initialize(slot.Position(), Uniform(board::kCardScale), board::kFaceUp, move);
}

// The first hit wins: the three single cards, then the table in its written order, then the two
// decks. All the searches run before the loop looks at a result, so ViewPiles and PromptManager
// must exist unless `obj` is one of the single cards.
std::pair<location, int> Gameboard::Locate(const SceneObject* obj) const {
    constexpr int kNoIndex = -1;
    // The null tests here and below keep a null `obj` from matching a card that is not on the
    // board.
    if (mastermind && mastermind == obj) return {location::Mastermind, board::kMastermindIndex};
    if (officer && officer == obj) return {location::Mayor, kNoIndex};
    if (scheme && scheme == obj) return {location::Scheme, kNoIndex};

    const auto& piles = *ViewPiles::Reference;
    const auto& prompts = *PromptManager::Reference;
    // City markers are components, so the comparison is with the object that each one sits on.
    const auto objectOf = [](const SelectionManager* marker) { return marker ? marker->Object() : nullptr; };
    const std::pair<location, int> searches[] = {
        {location::City, IndexIn(cityList, obj)},
        {location::HQ, IndexIn(hqList, obj)},
        {location::Allies, IndexIn(alliesList, obj)},
        {location::Hand, IndexIn(hand, obj)},
        {location::Played, IndexIn(played, obj)},
        {location::Discard, IndexInCells(piles.discardCards, obj)},
        {location::Victory, IndexInCells(piles.victoryCards, obj)},
        {location::KO, IndexInCells(piles.koCards, obj)},
        {location::Prompt, IndexIn(prompts.promptCardList, obj)},
        {location::PromptUI, prompts.promptCardUIList.IndexOf(obj)},
        {location::citySlot, IndexIn(citySlotSelections, obj, objectOf)},
    };
    for (const auto& [place, index] : searches) {
        // The index proves the hit even where it is not passed on: a card in KO cell 3 gives KO
        // with -1, while one in HQ slot 3 gives HQ with 3.
        if (index >= 0) return {place, place == location::KO || place == location::PromptUI ? kNoIndex : index};
    }
    if (villainDeckSlot == obj) return {location::villainDeck, kNoIndex};
    return {hqDeckSlot == obj ? location::heroDeck : location::None, kNoIndex};
}

int Gameboard::GetIndex(const SceneObject* obj) const {
    return Locate(obj).second;
}

location Gameboard::GetLocationEnum(const SceneObject* obj) const {
    return Locate(obj).first;
}

// Most places are sent in lower case, so HQ becomes "hq" and PromptUI becomes "promptui", but
// citySlot stays "citySlot".
QString Gameboard::GetLocation(const SceneObject* obj) const {
    const location place = GetLocationEnum(obj);
    const QString name = ToText(place);
    const bool keepsItsCapital =
        place == location::citySlot || place == location::villainDeck || place == location::heroDeck;
    return keepsItsCapital ? name : name.toLower();
}

int Gameboard::GetAlliesIndex(const QString& name) const {
    return NamesOf(alliesList).IndexOf(name);
}

bool Gameboard::WoundsInHand() const {
    return std::ranges::any_of(hand, [](const Card& card) { return card.name == "Wound"; });
}

// Carries names and counts, not card objects. City spaces that hold 2, 0 and 1 villagers give
// counts that begin 2, 0, 1, in the order of the spaces.
BoardSnapshot Gameboard::Snapshot() const {
    List<int> held;
    for (const BystanderList& space : cityBystanderList) held.push_back(space.bystanders.size());
    return {NamesOf(cityList), NamesOf(hqList), NamesOf(cityHeroList), NamesOf(capturedCardHQList), darkPortals, held};
}

// A count of 0 or less opens the "Empty" look, yet the labels still show the number as it came.
void Gameboard::ShowDeckCount(int count, const List<Ref<Label>>& labels, Label& summary, States& looks) {
    for (const auto& label : labels) label->SetText(QString("%1 Cards Left").arg(count));
    summary.SetNumber(count);
    looks.OpenState(count <= 0 ? "Empty" : "Normal");
}

void Gameboard::RefreshTwins() {
    if (AttackOverlays::Reference) AttackOverlays::Reference->SetEvilTwinOverlay();
}

// The entry stays in its list, so the indexes of the other slots do not shift. An entry without an
// object is cleared as well.
void Gameboard::Vacate(Card& entry) {
    if (entry.obj) {
        // Stopped at once, or an animation that ends in this frame would put the card back in its list.
        entry.obj->SetActive(false);
        entry.obj->Destroy();
    }
    entry.Clear();
}

void Gameboard::DestroyAll(List<Card>& cards) {
    std::ranges::for_each(cards, Vacate);
    cards.clear();
}

void Gameboard::DestroyAll(List<Ref<SceneObject>>& objects) {
    // The list is emptied before the first Destroy, so code that runs during the destruction finds
    // it empty and cannot disturb this loop.
    for (const auto& object : std::exchange(objects, {}))
        if (object) object->Destroy();
}

void Gameboard::DestroyGameSceneObjects() {
    // The single cards and the listed ones are added to the register first, so that one pass
    // destroys them all. Null references may go in, because DestroyAll skips them. The card lists
    // are only read here and keep their entries.
    gameSceneObjects.Append({mastermind, scheme, officer});
    if (Player::Reference) gameSceneObjects.push_back(Player::Reference->attackedVillain);
    for (const auto* cards : {&hand, &played, &cityList, &hqList, &cityHeroList, &capturedCardHQList})
        for (const Card& card : *cards) gameSceneObjects.push_back(card.obj);

    ClearCityBystanders();
    ClearHQBystanders();
    ClearMastermindBystanders();
    DestroyAll(destroyedCityList);
    DestroyAll(gameSceneObjects);
    // A last sweep by tag, for match objects that none of the lists above holds.
    FindAndDestroyGameSceneObjects();
}

void Gameboard::FindAndDestroyGameSceneObjects() {
    if (const auto root = Scenes::Root("Game")) DestroyTagged(*root);
}
