// Villains enter the city, move along it and escape.

#include "board/flights/VillainAnimations.h"
#include "board/seats/GameSummary.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/stage/Space.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

/// Makes `card` the villain of the first space, wherever it is for now.
void EnterCity(const Ref<SceneObject>& card, const QString& name) {
    // The board's entry for the first space changes at once, while the card itself may still be
    // over the deck or in mid-flight.
    Card& entry = Board().cityList[0];
    // The same card can be entered twice, for example one that the city list already holds.
    // Without the comparison it would be destroyed here and then stored.
    if (entry.obj != card) DestroyIfPresent(entry.obj);
    entry = {card, true, name};
    // The position is the slot's and not the card's own, since the card may be anywhere when this
    // is called.
    card->Find<SelectionManager>()->Initialize(Board().citySlots[0]->Position(), Uniform(board::kCardScale),
                                               board::kFaceUp, false);
}

// Rebuilds the whole city from the prompt's names, after taking the bystanders from the message if
// there is one. Without a message the bystanders stay as they are and `drawn` stays empty.
void MoveCity(Prompt& prompt) {
    QString drawn;
    if (!prompt.fullServerMessage.isEmpty()) {
        const auto draw = MessageOf<VillainDeckDraw>(prompt);
        Board().SetUpBystanders(draw.bystanders, draw.masterBystanders);
        drawn = draw.villainDraw;
    }

    List<Card>& city = Board().cityList;
    for (const Card& entry : city) DestroyIfPresent(entry.obj);
    // Leaves exactly `board::kSlots` empty entries, so the first space can be read even when no
    // names came. The names index straight into these entries, so there must be no more of them
    // than slots.
    city.assign(board::kSlots, {});
    const Names names = prompt.cardNames.value_or(Names());
    for (int space = 0; space < names.size(); ++space) city[space] = Board().MakeCityCard(names[space], space);
    Board().SetUpCityHeroes(prompt.deck);

    // The newcomer is still on the deck: the next step shows it, with a card of its own.
    if (city[0].obj && city[0].name == drawn) city[0].obj->SetActive(false);
}

/// Not when the city, as the server has described it, has the villain elsewhere or another in its place.
bool BelongsInFirstSpace(const QString& name) {
    // With A drawn: true if the first space is named A, or if it has no card and no entry is named
    // A. False if the first space holds B, or if it is empty and A stands further on.
    const List<Card>& city = Board().cityList;
    return city[0].name == name || (!city[0].obj && std::ranges::count(city, name, &Card::name) == 0);
}

// The new card belongs both to the prompt and, if it fits there, to the first space.
// HandOnDrawnVillain settles at the end which of the two keeps it.
void ShowVillainDraw(Prompt& prompt) {
    Record(prompt.card, "Ambush");
    prompt.obj = MakeOnVillainDeck(prompt.card);
    PlayCardSound(Match().ambushNames.Contains(prompt.card) ? Strings::sound_Ambush : Strings::sound_VillainDraw);
    if (BelongsInFirstSpace(prompt.card)) EnterCity(prompt.obj, prompt.card);
    prompt.obj->Add<CardShowVillainDraw>()->Initialize();
}

void SendToCity(const Ref<SceneObject>& card) {
    // The showing animation must be over before the flight to the city starts, or both would drive
    // the same card.
    if (const auto showing = card->Find<CardShowVillainDraw>()) showing->Finished();
    card->SetParent(nullptr);
    card->Add<CardAmbushToCity>()->Initialize();
}

void HandOnDrawnVillain(Prompt& prompt) {
    // A card that never entered the first space, or has been replaced there since, stays with the
    // prompt and is destroyed with it.
    if (!prompt.obj || prompt.obj != Board().cityList[0].obj) return;
    // Emptying `prompt.obj` is what saves the card, as the prompt destroys whatever it still holds
    // after this.
    const auto card = std::exchange(prompt.obj, {});
    Prompt* next = Queue().FindPrompt(step::VillainToCity);
    // With no VillainToCity step waiting, nobody else would move the card, so it sets off now.
    if (!next) return SendToCity(card);
    next->obj = card;
}

void VillainToCity(Prompt& prompt) {
    if (prompt.obj) SendToCity(prompt.obj);
}

// Enters the card before its animation starts, so that the city already counts it while it is
// still flying.
void DrawIntoCity(const QString& name) {
    const auto card = MakeOnVillainDeck(name);
    EnterCity(card, name);
    Record(name, "Draw Villain Card");
    screen::Open("-10");
    card->Add<CardDrawVillain>()->Initialize();
}

void DrawVillainToCity(Prompt&) {
    // The name is copied because EnterCity overwrites the very entry it comes from.
    DrawIntoCity(QString(Board().cityList[0].name));
}

// Its table entry has no length, so the close time is set here for the cases that need one. The
// deck count is refreshed first, whichever case follows.
void DrawVillainCard(Prompt& prompt) {
    if (!prompt.fullServerMessage.isEmpty()) {
        const int left = MessageOf<VillainDeckDraw>(prompt).vDeckCount;
        Board().SetVillainDeckCount(left);
        Board().gSummary->SetUp({.villainDeck = left});
    }

    // A card still in its ambush animation becomes the city's card, and no second one is made.
    if (const auto ambusher = Component::FindAny<CardAmbush>()) return EnterCity(ambusher->Object(), prompt.cardName);
    if (Match().isTutorialGame) return EnterCity(Board().MakeCityCard(prompt.cardName, 0).obj, prompt.cardName);
    // An ambush villain with no ambush animation running is not drawn here; the step only holds
    // the queue for a tenth of a second.
    if (Match().ambushNames.Contains(prompt.cardName)) {
        prompt.closeTime = 0.1f;
        return;
    }
    prompt.closeTime = Paced(2).Seconds();
    DrawIntoCity(prompt.cardName);
}

void DrawFromMessage(Prompt& prompt) {
    const auto draw = MessageOf<VillainDeckDraw>(prompt);
    // Looks for the word anywhere in the raw text. Such a message draws nothing: it is passed on
    // to a queued RemoveAmbushCard step instead.
    if (prompt.fullServerMessage.contains("prompt")) {
        Prompt removal(step::RemoveAmbushCard);
        removal.fullServerMessage = prompt.fullServerMessage;
        return Queue().AddPrompt(removal);
    }
    if (draw.vorrakAttack) Board().SetVorrakAttack(draw.vorrakAttack);
    Board().DrawVillainCard(draw);
}

// Each part of the message is optional, and a part that is absent leaves that side of the board
// untouched.
void UpdateCity(Prompt& prompt) {
    const auto data = MessageOf<UpdateCityData>(prompt);
    if (UISchemeManager::CurrentNumber() == schemes::kMasquerade) {
        Board().UpdateVorrakVillains(data.vorrakVillains);
        Board().SetVorrakAttack(data.vorrakAttack);
    }
    if (data.city) Board().SetUpCity(*data.city);
    if (data.bystanders) Board().SetUpCityBystanders(data.bystanders);
    if (data.cityHero) Board().SetUpCityHeroes(data.cityHero);
}

void CaptureHostage(Prompt& prompt) {
    Board().CaptureHostage(MessageOf<CaptureHostageData>(prompt));
    PlayMovementSound("card_Play_01");
}

// Needs a card in `prompt.obj`; both callers check for it first. Selection is removed before the
// escape starts, so a leaving card no longer answers to it.
void Flee(const Prompt& prompt) {
    if (const auto selection = prompt.obj->Find<SelectionManager>()) selection->Destroy();
    prompt.obj->Add<CardVillainEscape>()->Initialize(prompt.index);
}

void Escape(Prompt& prompt) {
    Record(prompt.card, "Villain Escaped");
    // Without a card on the board there is nothing to animate, so a separate screen state shows
    // the villain by name.
    if (!prompt.obj) {
        screen::Open("VillainEscapeFromKO");
        return screen::SetCard("Card", prompt.cardName);
    }
    OpenOwnState(prompt);
    Flee(prompt);
}

void EscapeWithVillager(Prompt& prompt) {
    Record(prompt.card, "Villain Escaped w Villager");
    if (prompt.obj) {
        Flee(prompt);
    } else {
        Log::SendToServer("Null Obj Prompt -9");
    }
    // The card outlives the prompt here and is left to its escape animation, whereas after Escape
    // it is destroyed with the prompt.
    LetCardGo(prompt);
    screen::Open("-3");
}

/// Takes the card that carries the animation `From` out of its rig, and moves it on with `To`.
template <class From, class To>
void MoveAmbusher(Prompt&) {
    // Needs a card that carries `From`. AmbushToCorner therefore has to run before
    // AmbushCornerToCity, which looks for the component that the first one adds.
    const auto previous = Component::FindAny<From>();
    SceneObject* card = previous->Object();
    // Detached before the rig is destroyed, so that the card does not go with it.
    card->SetParent(nullptr);
    DestroyIfPresent(std::exchange(previous->cardAnimation, {}));
    previous->Destroy();
    card->Add<To>()->Initialize();
}

void RemoveAmbushCard(Prompt&) {
    if (const auto ambusher = Component::FindAny<CardAmbush>()) ambusher->Object()->Destroy();
}

void AmbushHostage(Prompt& prompt) {
    const AmbushData& ambush = prompt.ambushData;
    Board().CaptureHostage({ambush.captureHostage, ambush.hqIndex, ambush.cityIndex});
}

void AmbushCity(Prompt& prompt) {
    const AmbushData& ambush = prompt.ambushData;
    // Done before the city is rebuilt, so that the search by name cannot meet one of the new city
    // cards.
    DestroyIfPresent(CardNamed(prompt.card));
    Board().SetUpCity(ambush.city);
    Board().SetUpBystanders(ambush.bystanders, ambush.masterBystanders);
    Board().SetUpCityHeroes(ambush.cityHero);
}

}  // namespace

List<Step> CitySteps() {
    // Each row gives number, length, `begin` and `end`. A drawn villain passes from
    // ShowVillainDraw to VillainToCity, whose `end` lets the card go so that it stays in the city.
    return {
        {step::MoveCity, Fixed(0.1f), MoveCity},
        {step::ShowVillainDraw, Paced(2), ShowVillainDraw, HandOnDrawnVillain},
        {step::VillainToCity, Paced(1.5f), VillainToCity, LetCardGo},
        {step::DrawVillainToCity, Paced(2), DrawVillainToCity},
        {step::DrawVillainCard, kOneFrame, DrawVillainCard},
        {step::VillainDeckDraw, kOneFrame, DrawFromMessage},
        {step::UpdateCity, Paced(0.5f), UpdateCity},
        {step::CaptureHostage, Paced(0.5f), CaptureHostage},
        {step::VillainEscape, Paced(2), Escape},
        {step::EscapeWithVillager, Paced(2), EscapeWithVillager},
        {step::Portal, Paced(2), OpenOwnState},
        {step::AmbushToCorner, Paced(0.3f), MoveAmbusher<CardAmbush, CardAmbushToCorner>},
        {step::AmbushCornerToCity, Paced(1.5f), MoveAmbusher<CardAmbushToCorner, CardAmbushCornerToCity>},
        {step::RemoveAmbushCard, kOneFrame, RemoveAmbushCard},
        {step::AmbushHostage, Paced(0.25f), AmbushHostage},
        {step::AmbushCity, kOneFrame, AmbushCity},
    };
}

}  // namespace prompts
