// The city: its villains, the heroes they hold, and the draws from the villain deck.

#include "board/flights/VillainAnimations.h"
#include "board/model/Gameboard.h"
#include "board/seats/GameSummary.h"
#include "catalogue/cards/CardDataBase.h"
#include "devtools/debug/DebugScripts.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

// A captive shows below its captor; subtract these.
constexpr QVector3D kCaptiveOffset{0, 0.02f, 1}, kHostageOffset{0, 0.06f, 1};

bool IsVillager(const QString& cardName) {
    return CardDataBase::GetVillagerNames().Contains(cardName);
}

bool IsStrikeOrTwist(const QString& cardName) {
    return cardName == "Master Strike" || cardName == "Scheme Twist";
}

}  // namespace

// An empty space still gets an entry, without an object, so that an index into cityList stays the
// number of the space. For "A", "", "B" the third entry belongs to slot 2.
Card Gameboard::MakeCityCard(const QString& name, int space) {
    if (name.isEmpty()) return {{}, true, {}};
    const auto card = MakeCard(name, citySlots[space]->Position());
    RestAt(*card, *citySlots[space], true);
    return {card, true, name};
}

void Gameboard::SetUpCity(const List<QString>& city) {
    // The villain under attack is about to be shown falling.
    cityList.RemoveIf([](const Card& entry) { return entry.obj == Player::Reference->attackedVillain; });
    DestroyAll(cityList);
    for (int space = 0; space < std::min(city.size(), board::kSlots); ++space)
        cityList.push_back(MakeCityCard(city[space], space));
    RefreshTwins();
}

// No value leaves the captives as they are, whereas an empty list clears every slot. Run it after
// the city is rebuilt, as captives are placed only under captors that have an object.
void Gameboard::SetUpCityHeroes(const std::optional<List<QString>>& heroes) {
    if (!heroes) return;
    SetCaptives(cityHeroList, cityList, citySlots, *heroes);
    RefreshTwins();
}

void Gameboard::SetCaptives(List<Card>& captives, const List<Card>& captors, const List<Ref<SceneObject>>& anchors,
                            const List<QString>& captured) {
    for (int slot = 0; slot < board::kSlots; ++slot) {
        Card& captive = captives[slot];
        Vacate(captive);
        captive.name = captured.ValueOr(slot);
        const auto captor = captors.ValueOr(slot).obj;
        // The name is kept even when no card is made, as for a captor still to arrive, whose entry
        // has no object yet.
        if (captive.name.isEmpty() || !captor) continue;

        captive.obj = MakeCard(captive.name, anchors[slot]->Position() - kCaptiveOffset);
        captive.obj->SetPickable(false);
        captive.obj->Find<SelectionManager>()->Destroy();
        captive.obj->Add<DestroyDebug>();
    }
}

// Moves the card itself from the HQ to below the villain, rather than making another, and does
// nothing when the HQ slot is empty.
void Gameboard::CaptureHostage(const CaptureHostageData& data) {
    const auto hostage = hqList[data.hqIndex].obj;
    Card& captive = cityHeroList[data.cityIndex];
    if (!hostage) return;

    hostage->SetPickable(false);
    // Ends a flight still under way before the card is sent elsewhere. Finished may remove the
    // component itself, hence the second test.
    if (const auto animation = hostage->Find<CardAnimation>()) {
        animation->Finished();
        if (animation) animation->Destroy();
    }
    hostage->Find<SelectionManager>()->ReturnToOrigin(citySlots[data.cityIndex]->Position() - kHostageOffset);
    Vacate(captive);
    hostage->Add<DestroyDebug>();
    captive = {hostage, false, hostage->Name()};
    hqList[data.hqIndex].Clear();
    RefreshTwins();
}

void Gameboard::SetVillainDeckCount(int count) {
    ShowDeckCount(count, villainCardsLeftTxt, *gSummary->villainDeck, *villainDeckStates);
}

// Queues the draw as prompts instead of changing the city at once. A villager gets the bystander
// prompt, a strike or twist gets none, and other cards move the city, show the draw and then enter
// it, in that order.
void Gameboard::DrawVillainFix(const QString& message) {
    const auto draw = json::Read<VillainDeckDraw>(message);
    auto& prompts = *PromptManager::Reference;
    if (IsVillager(draw.villainDraw)) {
        CreatePrompts::Reference->AddBystanderPrompt(draw.bystanders, draw.masterBystanders, draw.villainDraw);
    } else if (!IsStrikeOrTwist(draw.villainDraw)) {
        Prompt move(step::MoveCity);
        move.fullServerMessage = message;
        move.cardNames = draw.city;
        move.deck = draw.cityHero.value_or(Names());
        prompts.AddPrompt(move);

        // An empty deck gives no card.
        if (draw.villainDraw.isEmpty()) return;
        Prompt show(step::ShowVillainDraw);
        show.card = draw.villainDraw;
        prompts.AddPrompt(show);
        prompts.AddPrompt(Prompt(step::VillainToCity));
    }
    RefreshTwins();
}

// When a villain is drawn the city must hold at least one name, because the newcomer is read from
// city[0].
void Gameboard::DrawVillainFix(const QString& drawn, const List<QString>& city, const List<QString>& heroes) {
    if (drawn != "Villager" && !IsStrikeOrTwist(drawn)) {
        CreatePrompts::Reference->MoveCity(city, heroes);
        CreatePrompts::Reference->DrawVillainCard(city[0]);
    }
    RefreshTwins();
}

// Applies a draw to the board directly. DrawVillain comes before SetUpCityHeroes, as the captives
// are placed by the captors in the rebuilt cityList.
void Gameboard::DrawVillainCard(const VillainDeckDraw& data) {
    DrawVillain(data.villainDraw, data.city, data.cityHero);
    if (IsVillager(data.villainDraw))
        CreatePrompts::Reference->AddBystanderPrompt(data.bystanders, data.masterBystanders, data.villainDraw);
    SetUpBystanders(data.bystanders, data.masterBystanders);
    SetHeroDeckCount(data.hDeckCount);
    SetVillainDeckCount(data.vDeckCount);
    SetUpCityHeroes(data.cityHero);
}

void Gameboard::DrawVillain(const QString& drawn, const List<QString>& city, const std::optional<List<QString>>&) {
    if (IsVillager(drawn) || IsStrikeOrTwist(drawn)) return RefreshTwins();

    const auto& state = *GameState::Reference;
    const auto ambush = FindAny<CardAmbush>();
    const QString newcomer = city.ValueOr(0);
    // Unless a tutorial just puts it there, the new villain's card comes from an animation.
    const bool arrivesLater = !newcomer.isEmpty() && (ambush || !state.isTutorialGame);

    // An ambushing card already has its object, so its entry is taken out before DestroyAll and
    // put back below as space 0.
    if (ambush) cityList.RemoveIf([&](const Card& entry) { return entry.obj == ambush->Object(); });
    DestroyAll(cityList);
    // This entry fills space 0, so the loop starts at 1: for "A", "B" it makes only B, and without
    // an ambush A has no object for now. In a tutorial without an ambush the loop starts at 0 and
    // makes both.
    if (arrivesLater) cityList.push_back({ambush ? ambush->Object() : nullptr, true, newcomer});
    for (int space = cityList.size(); space < std::min(city.size(), board::kSlots); ++space)
        cityList.push_back(MakeCityCard(city[space], space));

    // A newcomer with an ambush, under way or listed in ambushNames, gets no prompt from here.
    if (arrivesLater && !ambush && !state.ambushNames.Contains(newcomer))
        PromptManager::Reference->AddPrompt(Prompt(step::DrawVillainToCity));
    RefreshTwins();
}
