// What the villain deck holds besides villains: villagers, strikes, twists and tactics.

#include "board/flights/VillagerAnimations.h"
#include "board/flights/VillainAnimations.h"
#include "board/overlays/CardCounters.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

// Compared with `prompt.card` as exact text, so the spelling and case here must match the names
// that prompts carry.
const QString kVillager = "Villager", kMasterStrike = "Master Strike", kSchemeTwist = "Scheme Twist";

bool IsVillager(const QString& card) {
    return CardDataBase::GetCardType(card) == cardType::Villager;
}

// Leaves the new object in `prompt.obj`, where later code adds to it and PutRevealedCardAway finds
// the CardShowVillainDraw to finish.
void TurnOverTopCard(Prompt& prompt) {
    prompt.obj = MakeOnVillainDeck(prompt.card);
    prompt.obj->Add<CardShowVillainDraw>()->Initialize();
}

// The board takes the scheme by number, so its name is looked up first. Only these two fields are
// filled in; the rest of GSData keeps its defaults.
void AnnounceTwist(const SchemeTwist& twist) {
    GSData scheme;
    scheme.scheme = CardDataBase::GetSchemeNumber(twist.scheme);
    scheme.schemeCount = twist.schemeCount;
    Board().UpdateScheme(scheme);
    PlayCardSound(Strings::sound_SchemeTwist);
}

void Reveal(Prompt& prompt) {
    // Has to come first, since the multiplier below is added to the object that this makes.
    TurnOverTopCard(prompt);
    if (screen::IsFilledDirectly()) {
        OpenOwnState(prompt);
        screen::OpenInPart("Titles_Type 1", prompt.card);
    } else {
        // Puts the general name in place of the villager's own, for the screen text and for the
        // sound check below. The prompt keeps the changed name afterwards.
        if (IsVillager(prompt.card)) prompt.card = kVillager;
        screen::Open("-11", {prompt.card});
    }

    // An amount of 3 shows "x3"; at 0 or below the card gets no multiplier.
    if (prompt.amountAdded >= 1) {
        const auto multiplier = prompt.obj->Add<CardUIVorrak>();
        multiplier->Initialize();
        multiplier->LabelNamed("cost Text")->SetText("x" + QString::number(prompt.amountAdded));
    }
    if (prompt.card == kVillager) PlayCardSound(Strings::sound_Villager);
    if (prompt.card == kMasterStrike) PlayCardSound(Strings::sound_MasterStrike);
    if (prompt.card == kSchemeTwist) AnnounceTwist(prompt.schemeTwistData);
}

/// To the first villain that holds any, or else to the mastermind.
void SendVillagerToCaptor(Prompt& prompt) {
    // A missing list counts as an empty one, so the search ends at once and the villager goes to
    // the mastermind. With counts {0, 2, 1} the captor is index 1.
    const Numbers held = prompt.cardIndicies.value_or(Numbers());
    const auto captor = std::ranges::find_if(held, [](int count) { return count >= 1; });
    const auto flight = prompt.obj->Add<CardPlaceBystander>();
    if (captor == held.end()) {
        flight->InitializeMastermind(prompt.masterBystanders);
    } else {
        flight->Initialize(captor - held.begin());
    }
    flight->bystanders = held;
    LetCardGo(prompt);
}

void PutRevealedCardAway(Prompt& prompt) {
    // The object or its component may be gone by now, hence the check.
    if (const auto showing = ComponentOf<CardShowVillainDraw>(prompt.obj)) showing->Finished();
    if (prompt.card == kSchemeTwist) CardUISchemeTwist::SetSchemeCount(prompt.schemeTwistData.schemeCount);
    // SendVillagerToCaptor uses `prompt.obj` without a check of its own, so the test for it
    // belongs here.
    if (prompt.obj && IsVillager(prompt.card)) SendVillagerToCaptor(prompt);
}

void PlaceBystander(Prompt& prompt) {
    prompt.timer = 0;
    // A group goes to the board as a whole: no single card is made and `prompt.obj` stays as it
    // was.
    if (prompt.multipleBystanders) {
        Board().SpawnMultipleBystanders(*prompt.multipleBystanders);
        return;
    }

    // Anything but a scheme twist is shown as a plain villager, whatever its own name.
    prompt.obj = MakeOnVillainDeck(prompt.card == kSchemeTwist ? kSchemeTwist : kVillager);
    const Numbers held = prompt.cardIndicies.value_or(Numbers());
    // Both tests must hold for the HQ flight. Under another scheme, or at another location,
    // `prompt.index` goes to the ordinary flight.
    if (UISchemeManager::CurrentNumber() == schemes::kTraitors && prompt.location == "hq") {
        const auto flight = prompt.obj->Add<CardPlaceBystanderHQ>();
        flight->Initialize(prompt.index, held);
        flight->bystanders = held;
        // Adds a half turn about z to the rotation that the card already has.
        prompt.obj->SetLocalRotation(prompt.obj->LocalRotation() * Euler(0, 0, 180));
    } else {
        const auto flight = prompt.obj->Add<CardPlaceBystander>();
        flight->Initialize(prompt.index, held);
        flight->bystanders = held;
    }
}

void MasterStrike(Prompt& prompt) {
    Record(Board().mastermind->Name(), kMasterStrike);
    Board().mastermind->Add<CardMasterStrikeDraw>()->Initialize();
    OpenOwnState(prompt);
}

void TwistScheme(Prompt& prompt) {
    const SchemeTwist& twist = prompt.schemeTwistData;
    Record(prompt.card, kSchemeTwist);
    // The HQ changes only when the twist brings a new one, while the hero deck count is set each
    // time.
    if (twist.hq) Board().SetHQ(*twist.hq, twist.newIndex);
    Board().SetHeroDeckCount(twist.hDeckCount);
    Board().scheme->Add<CardSchemeTwistDraw>()->Initialize();
    OpenOwnState(prompt);
}

void ShowTactic(Prompt& prompt) {
    TurnOverTopCard(prompt);
    OpenOwnState(prompt);
}

void PlaceTactic(Prompt& prompt) {
    prompt.timer = 0;
    // The tactic starts face down at the showcase place, not on the villain deck as revealed cards
    // do.
    prompt.obj = Board().MakeCard(prompt.card, kShowcase, board::kFaceDown, 1);
    prompt.obj->Add<CardPlaceBystander>()->InitializeMastermindTactic();
}

}  // namespace

// Ties each step to the functions that play it. Only the reveal has a second one, which picks up
// `prompt.obj` and `prompt.card` as Reveal left them.
List<Step> VillainDeckSteps() {
    return {
        {step::RevealVillainDeckCard, Paced(2), Reveal, PutRevealedCardAway},
        {step::PlaceBystander, Paced(2), PlaceBystander},
        {step::MasterStrike, Paced(2), MasterStrike},
        {step::SchemeTwist, Paced(2), TwistScheme},
        {step::ShowTactic, Paced(2), ShowTactic},
        {step::PlaceTactic, Paced(2), PlaceTactic},
    };
}

}  // namespace prompts
