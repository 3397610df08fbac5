// The local player's cards and points.

#include "board/motion/AnimationManager.h"
#include "board/motion/SlerpToDiscard.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "engine/picture/Particles.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "lobby/score/GameStarManager.h"
#include "lobby/score/Stat_Score.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

// Takes the place of the time on show that ShowVictoryCards passes to DiscardCardsEnum.
constexpr float kNoWait = -1;
// The step from one victory card to the next, sideways and upwards.
constexpr float kVictorySpacing = 1.2f, kVictoryRise = 0.0125f;
const QColor kComboColor = QColor::fromRgbF(0.15f, 1, 0.15f);

void ShowDiscardIcon(bool shown) {
    if (const auto icon = LocalPlayer().discardPileIcon) icon->SetActive(shown);
}

void EndFlightToDiscard(Prompt&) {
    // The counter is static and shared by all flights, so it is reset here for whichever of the
    // two discard steps has ended.
    SlerpToDiscard::cardsLerpingToDiscard = 0;
    ShowDiscardIcon(false);
}

void DiscardCards(Prompt& prompt) {
    // Added to the length that Step::Begin has already set: three cards give the step's own time
    // plus three times the discard speed.
    prompt.closeTime += AnimationManager::Reference->discardSpeed * prompt.cardsList.size();
    LocalPlayer().DiscardCardsEnum(prompt.cardsList, kNoWait);
    ShowDiscardIcon(true);
}

void FlyToDiscard(Prompt& prompt) {
    LocalPlayer().AddToDiscardStartPosition(prompt.addToDiscard);
    // The copy in the HQ goes, as the flight now shows the card. An index outside the list finds
    // no card and destroys nothing.
    DestroyIfPresent(Board().hqList.ValueOr(prompt.addToDiscard.hqIndex).obj);
    ShowDiscardIcon(true);
}

void ShowGainedCard(Prompt& prompt) {
    if (screen::IsFilledDirectly()) {
        OpenOwnState(prompt);
    } else {
        screen::Open("-6", {prompt.card, prompt.displayText.Plain()});
    }
    if (prompt.card == "Wound") PlayCardSound("wound");
    if (prompt.card != "Villager") return;

    PlayCardSound(Strings::sound_Villager);
    // Only a gained Villager brings villager types for the city, HQ and mastermind, and only if
    // the prompt carries a message.
    if (prompt.fullServerMessage.isEmpty()) return;
    const auto held = MessageOf<DebugBystanderData>(prompt);
    Board().SetCityVillagerTypes(held.villagerTypes);
    Board().SetHQVillagerTypes(held.villagerTypesHQ);
    Board().SetMMVillagerTypes(held.villagerTypesMM);
}

void DrawHand(Prompt& prompt) {
    const Names hand = MessageOf<NHData>(prompt).handData;
    // A place kept for a card that cannot be read is dealt at once.
    const int dealt = hand.size() - std::ranges::count(hand, QString());
    // For a hand of A, an empty name and B, two cards count, so two draw times are added.
    prompt.closeTime += AnimationManager::Reference->drawHandSpeed * dealt;
    // Receives the full list, empty names included, so that the kept places are not lost.
    LocalPlayer().DrawHand(hand, true);
}

void NewHand(Prompt& prompt) {
    LocalPlayer().NewHand(prompt.fullServerMessage);
}

void RemoveCard(Prompt& prompt) {
    // The same message is read twice, once for the destroyed card and once for the HQ that goes
    // with it.
    LocalPlayer().DestroyCard(MessageOf<DestroyCard>(prompt));
    Board().UpdateHQ(MessageOf<UpdateHQData>(prompt), true);
}

Ref<SceneObject> ShuffleMark() {
    // Found under the local player's seat, by `id`. Shuffle and EndShuffle both use it, so they
    // switch the same mark on and off.
    return Board().usernames[LocalPlayer().id]->Descendant("Shuffle");
}

void Shuffle(Prompt&) {
    ShuffleMark()->SetActive(true);
    PlayMovementSound(Strings::sound_CardShuffle);
}

void EndShuffle(Prompt&) {
    ShuffleMark()->SetActive(false);
}

void Combo(Prompt& prompt) {
    // Ends up as the last card that could be marked. Indices 2, -1 and 4 put sparks on cards 2 and
    // 4, and the combo graphic on card 4 alone.
    Ref<SceneObject> card;
    for (const int index : prompt.cardIndicies.value_or(Numbers())) {
        // A place that could not be read names no card, and a played card that could not be read has none to mark.
        if (index < 0) continue;
        const Ref<SceneObject> played = Board().played[index].obj;
        if (!played) continue;
        card = played;
        const auto sparks = Spawn("Prefabs/ComboParticles", card);
        sparks->SetLocalPosition({});
        sparks->FindBelow<Particles>()->setProperty("color", kComboColor);
    }
    if (card) Spawn("Prefabs/ComboGraphic", card->Child("Canvas"));
    // Plays even if no card could be marked.
    PlayCardSound("combo");
}

void AllowPlay(Prompt&) {
    // Runs when the combo ends and gives the hand back, whatever the flag was before.
    LocalPlayer().canPlayFromHand = true;
}

void ShowVictoryCards(Prompt& prompt) {
    OpenOwnState(prompt);
    const auto centre = screen::Part("CenterPos");
    List<Card>& cards = Queue().promptCardList;
    // The shared list is emptied before its cards are destroyed, so it never refers to cards that
    // are gone.
    for (const Card& card : std::exchange(cards, {})) DestroyIfPresent(card.obj);

    const Names names = prompt.cardNames.value_or(Names());
    for (int i = 0; i < names.size(); ++i) {
        const auto card = Board().MakeCard(names[i], kShowcase, board::kFaceUp, 1);
        card->SetParent(centre);
        // Centres the row: three cards lie at -1.2, 0 and 1.2, four at -1.8, -0.6, 0.6 and 1.8.
        // Dividing by `2.f` keeps the half step for even counts. Each card lies slightly higher
        // than the one before.
        card->SetLocalPosition({kVictorySpacing * (i - (names.size() - 1) / 2.f), kVictoryRise * i, 0});
        card->SetLocalRotation({});
        cards.push_back({card, false, names[i]});
    }
    const float onShow = Paced(2).Seconds();
    // Covers the time on show and one discard time for each card. The same `onShow` goes to
    // DiscardCardsEnum, so the two must change together.
    prompt.closeTime += onShow + AnimationManager::Reference->discardSpeed * names.size();
    LocalPlayer().DiscardCardsEnum(cards, onShow);
}

void ShowVictoryPoints(Prompt& prompt) {
    const Figures points = prompt.victory.value_or(Figures());
    for (int seat = 0; seat < points.size(); ++seat) {
        // A seat whose points could not be read keeps the ones on show; the seats after it still get theirs.
        if (Figures::IsNone(points[seat])) continue;
        const auto button = Board().usernames[seat];
        // This seat is chosen by `turn`, while the player's own figure below is chosen by `id`.
        if (seat == LocalPlayer().turn) button->Descendant("VPImage")->Find<ClipPlayer>()->Play();
        for (const auto& label : button->FindAll<Label>(true)) {
            // The button has its labels searched by name, so that only the points are overwritten.
            if (label->Name() == "vpText") label->SetNumber(points[seat]);
        }
    }
    // A missing seat and an unreadable figure both come out as none, and then the bar keeps its
    // value.
    const int own = points.ValueOr(LocalPlayer().id, Figures::None());
    if (GameStarManager::Reference && !Figures::IsNone(own)) GameStarManager::Reference->UpdateVPBar(own);
}

void ShowScoreChange(Prompt& prompt) {
    // The score travels in `additionalData`, not in the server message that most steps read.
    if (Stat_Score::Reference) Stat_Score::Reference->StartPrompt(json::Read<scoreData>(prompt.additionalData));
}

}  // namespace

List<Step> PlayerSteps() {
    // ComboPause has neither `begin` nor `end` and only leaves a gap of 0.1 seconds in the queue.
    return {
        {step::DiscardCards, Paced(0.75f), DiscardCards, EndFlightToDiscard},
        {step::AddToDiscard, Paced(0.75f), FlyToDiscard, EndFlightToDiscard},
        {step::GainCard, Paced(2), ShowGainedCard},
        {step::DrawHand, Paced(0.75f), DrawHand},
        {step::NewHand, kOneFrame, NewHand},
        {step::DestroyCard, Paced(0.5f), RemoveCard},
        {step::ShuffleDeck, Paced(1.25f), Shuffle, EndShuffle},
        {step::Combo, Fixed(0.5f), Combo, AllowPlay},
        {step::ComboPause, Fixed(0.1f)},
        {step::AddToVictory, Paced(0.75f), ShowVictoryCards},
        {step::VictoryPoints, kOneFrame, ShowVictoryPoints},
        {step::UpdateScore, Fixed(5), ShowScoreChange},
    };
}

}  // namespace prompts
