// Dealing, drawing and laying out the hand.

#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/stage/Space.h"
#include "foundation/audio/SoundController.h"
#include "foundation/motion/MoveToPosition.h"
#include "match/player/CardObjects.h"
#include "match/player/FanLayout.h"
#include "match/player/Player.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Builds the hand's cards at the deck and moves them into an arched fan. New cards are appended to
// gameBoard->hand by MakeHandCard, and PlaceInFan then gives each its position, scale and angle
// from its index and the size of the hand. DrawHand deals a whole hand with pauses, while
// DrawCards adds to the present one and lays everything out again. A card without an object still
// counts as a place, so indices agree with the server's.
constexpr float kHandScale = 1.5f;
/// From the hand's anchor to the top of the arch.
constexpr QVector3D kFanCentre{0, 0.5f, -0.7f};

}  // namespace

// Places without an object don't count, so a hand made up of unread cards is empty here.
bool Player::isHandEmpty() const {
    return std::ranges::none_of(gameBoard->hand, [](const Card& card) { return bool(card.obj); });
}

Card Player::MakeHandCard(const QString& name) {
    // A card that could not be read keeps its place, which the server counts, and shows nothing.
    if (name.isEmpty()) return {};
    const auto card = gameBoard->MakeCard(gameBoard->deckSlot->Position(), board::kFaceUp, kHandScale);
    card->Find<CardTexture>()->InitializeRareDisplaySwitch(name, "hand");
    SelectionOf(card)->InitializeCard(name);
    SelectionOf(card)->currentLocation = location::Hand;
    return {card, false, name};
}

// The spacing chosen for this count is kept in handSpacing, which FanBystanders uses later. A
// place without a selection is skipped, which leaves a gap in the fan.
void Player::PlaceInFan(const Card& card, int index, int count, bool atOnce) {
    const auto selection = SelectionOf(card.obj);
    if (!selection) return;
    const FanLayout fan = FanLayout::ForHand(count);
    handSpacing = fan.spacing;
    const QVector3D first = gameBoard->handSlot->Position() + kFanCentre + QVector3D(fan.HalfWidth(), 0, 0);
    selection->Initialize(first + fan.Offset(index), Uniform(kHandScale), Euler(0, fan.Angle(index), 0), atOnce);
    selection->ReturnToOrigin();
}

Routine Player::DrawHand(Names names, bool animate) {
    drawingHand = true;
    for (int i = 0; i < names.size(); ++i) {
        gameBoard->hand.push_back(MakeHandCard(names[i]));
        // The count is that of the finished hand, so with six names the first card goes straight
        // to place 0 of 6 and needn't move as others arrive. The index fits a hand that was empty
        // at the start.
        PlaceInFan(gameBoard->hand.back(), i, names.size(), !animate);
        if (!animate || !gameBoard->hand.back().obj) continue;
        const AnimationManager& timings = *AnimationManager::Reference;
        SoundController::PlayOptions("card_Play_00", 0.5f, timings.animationSpeed, Mixers::cardMovement());
        co_await Seconds(timings.drawHandSpeed);
    }
    drawingHand = false;
    // Cards have come or gone during the deal.
    if (gameBoard->hand.size() != names.size()) RearrangeHand();
}

void Player::DrawCards(const MaybeNames& names) {
    if (!names) return;
    UncoverBoard();
    for (const QString& name : *names) gameBoard->hand.push_back(MakeHandCard(name));
    RearrangeHand();
}

// Leaves the cards alone while the strip shows the hand. The loop runs on a copy, so the list can
// change without upsetting it.
void Player::RearrangeHand() {
    if (SelectFromLocation::Reference->ShowsHand()) return;
    const List<Card> hand = gameBoard->hand;
    for (int i = 0; i < hand.size(); ++i) PlaceInFan(hand[i], i, hand.size(), false);
}

// Compares names in order, and a difference in length counts as a mismatch. Two cards of the same
// name are interchangeable.
void Player::ReorderHandCheck(const Names& names) {
    if (!std::ranges::equal(gameBoard->hand, names, {}, &Card::name)) SelectFromLocation::Reference->ReorderHand(false);
}

void Player::NewHand(const QString& message) {
    const auto data = json::Read<NHData>(message);
    // Both discards are queued before the deal, and both lists are empty from here on, as
    // DrawHand's placing expects.
    QueueDiscardOf(gameBoard->played);
    QueueDiscardOf(gameBoard->hand);
    if (data.cleardiscard) {
        // Clears what the pile holds now. The cards queued above join it when FlyToDiscard takes
        // them.
        DestroyCards(gameBoard->discard);
        CreatePrompts::Reference->ShuffleDeckPrompt();
    }
    Prompt deal(step::DrawHand);
    deal.fullServerMessage = message;
    promptManager->AddPrompt(deal);
    SetStats(data.unread.Given(u"recruit", data.recruit), data.unread.Given(u"attack", data.attack), false);
}

Routine Player::FanBystanders(List<Ref<MoveToPosition>> movers) {
    constexpr int kStepDegrees = 7;
    constexpr float kHeight = 2, kDelaySeconds = 0.25f, kGapSeconds = 0.0125f;
    if (movers.empty()) co_return;
    const FanLayout fan{movers.size(), handSpacing, kStepDegrees};
    const QVector3D centre = movers[0]->Object()->Position();
    // The inner division is between whole numbers: at a spacing of 1, five movers start 1 to the
    // side of the centre and four start 0.5.
    const QVector3D first(centre.x() + handSpacing * ((fan.count - 1) / 2) / 2, kHeight, centre.z());

    co_await Seconds(kDelaySeconds);
    for (int i = 0; i < movers.size(); ++i) {
        // Tested after the waits, since a mover may have gone meanwhile. Its place in the fan
        // stays open.
        if (!movers[i]) continue;
        movers[i]->SetOriginalPos(first + fan.Offset(i));
        movers[i]->SetOriginalRot(Euler(0, fan.Angle(i), 0));
        co_await Seconds(kGapSeconds);
    }
}
