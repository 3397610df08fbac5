// The played row, which shows the cards of whichever seat is on turn.

#include "board/bar/History.h"
#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "board/motion/SlerpToDiscard.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/picture/Particles.h"
#include "engine/stage/Camera.h"
#include "foundation/motion/Movers.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Shows the cards played by the seat on turn and applies the server's answers to play requests.
// PlayCard sorts each message into a changed face, another seat's card, the player's own card or a
// refusal. An own card moves from gameBoard->hand to gameBoard->played, and another seat's card is
// made at that seat and flown in. The row's length gives the next card its position, so a place is
// worked out before the card is added. Cards that return to the stack never enter the row.
constexpr float kPlayedSpacing = 0.5f;
/// Each card lies a hair above the one before it.
constexpr float kPlayedLayer = 0.001f;
const QQuaternion kAskew = Euler(0, 180, 2);
constexpr int kDoppelGangerUid = 1042;

void FaceAsPlayed(SceneObject& card, const QString& name) {
    card.Find<CardTexture>()->InitializeRareDisplaySwitch(name, "played");
}

// A card that carries this component is in the middle of its play animation. A place without an
// object gives null.
Ref<CardPlayHand> PlayAnimationOf(const Card& card) {
    return card.obj ? card.obj->Find<CardPlayHand>() : nullptr;
}

/// These cards ask about the hand before their own play is confirmed, so the hand strip has a cell for them.
bool AsksBeforeItIsPlayed(const QString& name) {
    return name == CardDataBase::TitleOfUid(1008) || name == CardDataBase::TitleOfUid(1009);
}

// The pause is added ahead of the combo, so the order of these two calls matters.
void QueueCombo(const PCData& data) {
    PromptManager::Reference->AddPrompt(Prompt(step::ComboPause));
    Prompt combo(step::Combo);
    combo.cardIndicies = data.comboCard;
    combo.additionalData = data.comboType;
    PromptManager::Reference->AddPrompt(combo);
}

}  // namespace

// Index 3 lies 1.5 along x and 0.003 above the slot.
QVector3D Player::PlayedPosition(int index) const {
    return gameBoard->playedSlot->Position() + QVector3D(kPlayedSpacing, kPlayedLayer, 0) * index;
}

void Player::PlayCard(const PCData& data) {
    canPlayFromHand = true;
    // Here cardIndex counts in the played row, not in the hand. The card only gets a new face and
    // a line in the history, and canRequest stays as it was.
    if (data.doppelGanger) {
        if (const auto copier = gameBoard->played.ValueOr(data.cardIndex).obj)
            FaceAsPlayed(*copier, data.cardName.value_or(""));
        return History::AddToHistory(data.cardName.value_or(""), "Played", -1);
    }
    if (data.alliesDeckCount) gameBoard->SetAlliesDeckCount(*data.alliesDeckCount);
    // Another seat's message must not touch canRequest, which belongs to this player's own
    // outstanding request.
    if (!data.myCard) {
        if (data.playCard) PlayOtherSeatsCard(data);
        return;
    }
    canRequest = true;
    if (data.playCard) return PlayOwnCard(data);
    // An own card with playCard unset means the server has refused the play.
    TakeBackRefusedPlay();
}

// During play-all the server picks the cards, so its index is used. Otherwise the card that the
// player put forward is searched for from the end of the hand: if place 3 is marked and the
// message says 2, the result is 3. The message's index is the fallback when no card is marked or
// animated.
int Player::IndexOfCardBeingPlayed(const PCData& data) const {
    if (playAll) return data.cardIndex;
    // The mark outlasts the animation, which a slow answer can miss.
    const List<Card>& hand = gameBoard->hand;
    for (int i = hand.size() - 1; i >= 0; --i) {
        if (hand[i].played || PlayAnimationOf(hand[i])) return i;
    }
    return data.cardIndex;
}

void Player::PlayOwnCard(const PCData& data) {
    const int index = IndexOfCardBeingPlayed(data);
    // A copy, because the place is removed from the hand below while the card is still needed.
    const Card card = gameBoard->hand[index];
    if (!card.obj) return PlayUnreadCard(index, data);
    if (const auto animation = PlayAnimationOf(card)) animation->Destroy();
    // The cell is removed while `index` still matches the hand, before RemoveAt moves the later
    // cards down.
    if (playAll && AsksBeforeItIsPlayed(card.name) && promptManager->isCurrentPromptServer()) {
        SelectFromHand::Reference->RemoveCardFromCell(index);
    }
    // Taken before the push, so with two cards in the row the new one gets index 2, which is 1.0
    // along x.
    const QVector3D home =
        data.returnToStack ? gameBoard->stackSlot->Position() : PlayedPosition(gameBoard->played.size());
    gameBoard->hand.RemoveAt(index);
    if (!data.returnToStack) gameBoard->played.push_back(card);

    FaceAsPlayed(*card.obj, card.name);
    SendToPlayedRow(card, home, data);
    if (!data.comboCard.empty()) QueueCombo(data);
    History::AddToHistory(card.name, "Played", -1);
    // The strip covers the hand, so the card stays hidden until FlyToDiscard makes it active again
    // or something else does.
    if (SelectFromLocation::Reference->ShowsHand()) card.obj->SetActive(false);

    SetAttack(data.unread.Given(u"attack", data.attack), true);
    SetRecruit(data.unread.Given(u"recruit", data.recruit), true);
    RearrangeHand();
    SetPlayedCardsRotation();
    if (gameState->isTutorialGame) RemoveTutorialMarks(card.obj);
}

// Play-all can play a card of the hand that could not be read: its place goes, and the message may name it.
void Player::PlayUnreadCard(int index, const PCData& data) {
    gameBoard->hand.RemoveAt(index);
    // Without a name AddToPlayed still adds an empty place, which keeps later indices into the row
    // right.
    if (!data.returnToStack) AddToPlayed(data.cardName.value_or(""));
    if (data.cardName) History::AddToHistory(*data.cardName, "Played", -1);
    SetAttack(data.unread.Given(u"attack", data.attack), true);
    SetRecruit(data.unread.Given(u"recruit", data.recruit), true);
    RearrangeHand();
    SetPlayedCardsRotation();
}

// Sets the card's new home and lets it return there. During play-all it is also lifted by 0.5 and
// flown home along playAllCurve.
void Player::SendToPlayedRow(const Card& card, QVector3D home, const PCData& data) {
    const auto selection = SelectionOf(card.obj);
    selection->InitializeCard(card.name);
    selection->Initialize(home, Uniform(1), kAskew, false);
    selection->comboCard = data.comboCard;
    selection->comboType = data.comboType;
    // Captures by value, because the flight gets a copy that can run after this method has
    // returned.
    const auto settle = [selection, place = data.returnToStack ? location::Stack : location::Played] {
        selection->currentLocation = place;
        selection->ReturnToOrigin();
    };
    settle();
    if (!playAll) return;

    selection->Animation();
    card.obj->SetLocalScale(Uniform(1));
    card.obj->SetPosition(card.obj->Position() + QVector3D(0, 0.5f, 0));
    card.obj->Add<SlerpToDiscard>()->Init(playAllCurve, home, settle);
}

// The card starts at the spawn point of the seat in `turn` and grows from a quarter of its size
// while it flies. An absent name is treated as empty: the card still flies and takes its place in
// the row, but its selection isn't given a name.
void Player::PlayOtherSeatsCard(const PCData& data) {
    constexpr float kStartScale = 0.25f, kRestingScale = 0.9f;
    const QString name = data.cardName.value_or("");
    const QVector3D seat = Camera::WorldPositionOf(*gameBoard->usernames[turn]->Descendant("cardSpawnPos"));
    const QVector3D home = PlayedPosition(gameBoard->played.size());
    const auto card = gameBoard->MakeCard(seat, kAskew, kStartScale);
    FaceAsPlayed(*card, name);
    SelectionOf(card)->Initialize(home, Uniform(kRestingScale), kAskew, false);
    if (!name.isEmpty()) SelectionOf(card)->InitializeCard(name);
    History::AddToHistory(name, "Played", -1);

    card->Add<LerpScale>()->Init(scaleDownCurve, Uniform(1));
    const auto flight = card->Add<SlerpToDiscard>();
    if (!data.returnToStack) {
        flight->Init(otherPlayerPlayedCurve, home, location::None, {});
        return gameBoard->played.push_back({card, true, name});
    }
    // A card bound for the stack is not added to the row, so its object is destroyed on arrival.
    flight->Init(otherPlayerPlayedCurve, gameBoard->stackSlot->Position(), location::None,
                 [](Ref<SceneObject> arrived) {
                     Gameboard::Reference->alliesParticles->Play();
                     arrived->Destroy();
                 });
}

void Player::TakeBackRefusedPlay() {
    for (Card& card : gameBoard->hand) {
        const auto animation = PlayAnimationOf(card);
        // The exchange comes first in the test so that the mark is cleared on each card, whether
        // or not it has an animation. Either sign is enough to send the card back.
        if (!std::exchange(card.played, false) && !animation) continue;
        if (animation) animation->Destroy();
        if (const auto selection = SelectionOf(card.obj)) selection->NotPlayed();
    }
}

void Player::CreatePlayed(const Names& names) {
    for (const QString& name : names) AddToPlayed(name);
}

// The card is made directly at its place, with no flight and no line in the history.
void Player::AddToPlayed(const QString& name) {
    // A card that could not be read keeps its place, which later messages count, and shows nothing.
    if (name.isEmpty()) return gameBoard->played.push_back({});
    const QVector3D home = PlayedPosition(gameBoard->played.size());
    const auto card = gameBoard->MakeCard(home, kAskew);
    FaceAsPlayed(*card, name);
    SelectionOf(card)->Initialize(home, Uniform(1), board::kFaceUp, false);
    gameBoard->played.push_back({card, true, name});
}

// Positions follow the current indices, which closes the gap after a removal. An empty place keeps
// its width.
void Player::ReorderPlayed() {
    for (int i = 0; i < gameBoard->played.size(); ++i) {
        const auto selection = SelectionOf(gameBoard->played[i].obj);
        if (!selection) continue;
        selection->Initialize(PlayedPosition(i), Uniform(1), board::kFaceUp, false);
        selection->ReturnToOrigin();
    }
}

void Player::SetPlayedCardsRotation() {
    for (const Card& card : gameBoard->played) {
        if (card.obj) card.obj->SetRotation(kAskew);
    }
}

void Player::ResetDoppelGanger(const ::ResetDoppelGanger& data) {
    if (const auto card = gameBoard->played.ValueOr(data.cardIndex).obj) {
        card->Find<CardTexture>()->Initialize(CardDataBase::TitleOfUid(kDoppelGangerUid));
    }
}

// The player's cards go to the discard pile when the turn has just passed to the next seat. With
// three seats and id 2, that is turn 0, since (2 + 1) % 3 is 0. At any other turn the row held
// another seat's cards, which are simply destroyed. A spectator counts as on turn and so takes
// that path too when there are several seats. Testing `seats <= 1` first also keeps the remainder
// from dividing by zero.
void Player::DiscardPlayedCards() {
    const int seats = gameState->names.size();
    const bool ownTurnEnded = seats <= 1 || (turn == (id + 1) % seats && !isMyTurn());
    if (ownTurnEnded) return QueueDiscardOf(gameBoard->played);
    DestroyCards(gameBoard->played);
}
