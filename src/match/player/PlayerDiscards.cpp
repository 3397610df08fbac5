// Cards that leave: for the discard pile, or for good.

#include "board/bar/History.h"
#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "board/motion/SlerpToDiscard.h"
#include "board/piles/ViewPiles.h"
#include "engine/core/Templates.h"
#include "engine/stage/Camera.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/motion/Movers.h"
#include "foundation/shared/Strings.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/panels/SelectFromPlayed.h"
#include "prompts/queue/PromptManager.h"

// Takes cards out of the hand, the played row, the discard viewer and the HQ, and either flies
// them to the discard pile or destroys them. QueueDiscardOf hands a whole list to the prompt queue
// and empties the source at once, so new cards can go in without mixing with the old. FlyToDiscard
// carries a single card and is shared by the timed routines and by DiscardCard. Messages that name
// places go through index-based removers, which keep a list and the open card strip in step.
// DiscardCard and DestroyCard also set canRequest, which lets the player ask again.
void Player::QueueDiscardOf(List<Card>& cards) {
    Prompt discard(step::DiscardCards);
    discard.cardsList = std::exchange(cards, {});
    promptManager->AddPrompt(discard);
}

// The card must have an object, so callers test `obj` first. The selection goes and picking is
// turned off before the flight starts, so the card can't be chosen on its way.
void Player::FlyToDiscard(const Card& card) {
    if (const auto selection = SelectionOf(card.obj)) selection->Destroy();
    card.obj->SetPickable(false);
    card.obj->SetParent(nullptr);
    // PlayOwnCard hides a played card while the hand strip is open, and such a card has to be
    // visible again for its flight.
    card.obj->SetActive(true);
    card.obj->Add<SlerpToDiscard>()->Init(slerpToDiscardCuve, Camera::WorldPositionOf(*gameBoard->addToDiscardSlot),
                                          location::Discard, [](Ref<SceneObject> arrived) { arrived->Destroy(); });
    card.obj->Add<LerpScale>()->Init(scaleDownCurve, Uniform(0));
    // The entry joins the pile at take-off and stays there after the object has destroyed itself
    // on arrival.
    gameBoard->discard.push_back(card);
}

// The list is taken by value because the routine outlives the call that started it. A place
// without an object is skipped but still costs one pause.
Routine Player::DiscardCardsEnum(List<Card> cards, float wait) {
    if (wait >= 0) co_await Seconds(wait);
    for (; !cards.empty(); cards.pop_back()) {
        if (cards.back().obj) FlyToDiscard(cards.back());
        co_await Seconds(AnimationManager::Reference->discardSpeed);
    }
}

Routine Player::AddToDiscardStartPosition(AddToDiscard data) {
    // More would only be a stream of cards that outlasts the turn.
    constexpr int kMostShown = 30;
    // A single card flies at once, while several are spaced out, the first included. With
    // numOfCard at 40 the loop ends after 30.
    for (int i = 0; i < std::min(data.numOfCard, kMostShown); ++i) {
        if (data.numOfCard != 1) co_await Seconds(AnimationManager::Reference->drawHandSpeed);
        FlyToDiscard({gameBoard->MakeCard(data.cardName, data.startPosition, board::kFaceUp, 1), false, data.cardName});
    }
}

void Player::DiscardCard(const QString& message) {
    const auto data = json::Read<::DestroyCard>(message);
    // A message for another place is dropped before canRequest is touched.
    if (data.location != "hand") return;
    canRequest = true;
    List<Card>& hand = gameBoard->hand;
    if (hand.HasIndex(data.cardIndex)) {
        const Card card = hand.TakeAt(data.cardIndex);
        if (!card.name.isEmpty()) History::AddToHistory(card.name, "Discarded", -1);
        // The card leaves its cell before the cell goes.
        if (card.obj) FlyToDiscard(card);
        if (SelectFromLocation::Reference->ShowsHand()) SelectFromHand::Reference->RemoveCell(data.cardIndex, false);
    } else {
        Log::SendToServer(QString("DiscardCard data.cardIndex is out of bounds: %1 hand.count: %2")
                              .arg(data.cardIndex)
                              .arg(hand.size()));
    }
    // Does nothing while the strip shows the hand, where RemoveCell has already dealt with the
    // layout.
    RearrangeHand();
}

void Player::KOCardFX(QVector3D position) {
    const auto effect = Spawn("Prefabs/FX_KO");
    effect->SetPosition(position + QVector3D(0, 0.5f, 0));
    SoundController::Play(Strings::sound_CardKO, Mixers::cardFX());
}

void Player::KnockOut(Ref<SceneObject> card) {
    if (!card) return;
    KOCardFX(Camera::WorldPositionOf(*card));
    card->Destroy();
}

// The indices are applied in turn to a shrinking list: {1, 1} on A, B, C removes B and then C.
void Player::RemoveCardsFromList(List<Card>& cards, const Numbers& indices) {
    if (cards.empty()) return;
    for (const int index : indices) KnockOut(cards.TakeAt(index).obj);
}

void Player::RemoveCardsFromList(List<Ref<SceneObject>>& cards, const Numbers& indices) {
    if (cards.empty()) return;
    for (const int index : indices) KnockOut(cards.TakeAt(index));
}

// The list is emptied before the first object goes. Unlike KnockOut, this shows no effect and
// plays no sound.
void Player::DestroyCards(List<Card>& cards) {
    for (const Card& card : std::exchange(cards, {})) {
        if (card.obj) card.obj->Destroy();
    }
}

void Player::KOCard(const KOData& data) {
    if (data.koFrom == "hand") RemoveFromHand({data.cardIndex});
    // The discard case works on the cells of the pile viewer, not on gameBoard->discard.
    if (data.koFrom == "discard") RemoveCardsFromList(ViewPiles::Reference->discardCards, {data.cardIndex});
    SoundController::Play(data.cardName == "Wound" ? Strings::sound_WoundKO : Strings::sound_CardKO, Mixers::cardFX());
}

void Player::DestroyCard(const ::DestroyCard& data) {
    canRequest = true;
    // `cardIndex` counts in the place that `location` names, unless the message lists that place or the one before.
    const auto indicesIn = [&](const QString& place, const MaybeNumbers& listed, const MaybeNumbers& listedBefore) {
        // A list in the message wins, even an empty one. With location "discard", cardIndex 2 and
        // no lists, place 2 of the discard goes. If handIndices is present as well, nothing is
        // taken from the discard, because the single index no longer counts there.
        return listed.value_or(data.location == place && !listedBefore ? Numbers{data.cardIndex} : Numbers());
    };
    RemoveFromHand(indicesIn("hand", data.handIndices, {}));
    RemoveFromDiscard(indicesIn("discard", data.discardIndices, data.handIndices));
    RemoveFromPlayed(indicesIn("played", data.playedIndices, data.discardIndices));
    for (const int slot : indicesIn("hq", data.hqIndicies, data.playedIndices)) {
        // The slot itself stays in hqList, since its index is the space's number.
        if (const auto hero = gameBoard->hqList[slot].obj) hero->Destroy();
    }
}

void Player::RemoveFromHand(const Numbers& indices) {
    if (indices.empty() || gameBoard->hand.empty()) return;
    // One index at a time, so that the hand and the strip have lost the same places before the
    // next index is applied to either.
    for (const int index : indices) {
        RemoveCardsFromList(gameBoard->hand, {index});
        if (SelectFromLocation::Reference->ShowsHand()) SelectFromHand::Reference->RemoveCell(index, false);
    }
    RearrangeHand();
}

void Player::RemoveFromPlayed(const Numbers& indices) {
    if (indices.empty() || gameBoard->played.empty()) return;
    for (const int index : indices) {
        RemoveCardsFromList(gameBoard->played, {index});
        if (SelectFromLocation::Reference->ShowsPlayed()) SelectFromPlayed::Reference->RemoveCell(index);
    }
    // While the strip shows the played cards, the row is left as it is.
    if (!SelectFromLocation::Reference->ShowsPlayed()) ReorderPlayed();
}

// The name for the history is read from the cell before KnockOut destroys it.
void Player::RemoveFromDiscard(const Numbers& indices) {
    // The viewer may be showing another seat's pile, or an older one, so an index that it lacks is no fault.
    List<Ref<SceneObject>>& cells = ViewPiles::Reference->discardCards;
    for (const int index : indices) {
        if (!cells.HasIndex(index)) continue;
        // A place whose card could not be read goes too, or the ones after it would move down.
        if (const auto cell = cells[index]) History::AddToHistory(cell->Name(), "Ko'd From Discard", -1);
        RemoveCardsFromList(cells, {index});
    }
}
