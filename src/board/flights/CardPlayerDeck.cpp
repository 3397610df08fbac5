/*
 * Handles the player's deck as it opens, deals cards out, takes them back and closes. Events in
 * the deck's clips drive it: once open, each card in drawCards gets its own draw animation, and
 * once closed, all remaining cards are destroyed. Cards put back report to the deck through its
 * static Reference, so a deck must exist before any put-back starts. CardDrawFlip is separate and
 * turns a single card over on its way to a position.
 */
#include "board/flights/CardPlayerDeck.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "foundation/motion/Movers.h"
#include "prompts/choices/CardChoice.h"

namespace {
constexpr int kOpenedEvent = 0, kClosedEvent = 1;
constexpr float kSecondsBetweenDraws = 0.2f;
}  // namespace

void CardPlayerDeck::OnCreated() {
    CardAnimation::OnCreated();
    Reference = this;
    // The deck animates itself, so it serves as its own rig.
    cardAnimation = Object();
}

void CardPlayerDeck::AddCardToHand(SceneObject* card) {
    handCards.push_back(card);
    handCards.back()->SetParent(GetParent());
    card->SetPosition({});
}

void CardPlayerDeck::ShowDeck() {
    SetCardBack();
    PlayClip("CardPlayerDeck_0");
}

void CardPlayerDeck::HideDeck() {
    PlayClip("CardPlayerDeck_1");
}

void CardPlayerDeck::AnimationEvent(int i) {
    if (i == kOpenedEvent) {
        for (int place = 0; place < drawCards.size(); ++place) {
            const auto card = drawCards[place];
            if (!card) continue;
            card->SetParent(nullptr);
            // Places count from 1, and a destroyed card still takes up its number: of three cards
            // with the middle one gone, the others play as 1of3 and 3of3.
            card->Add<CardPlayerDeckDraw>()->Initialize(place + 1, drawCards.size());
        }
    } else if (i == kClosedEvent) {
        // Hand cards join the drawn ones so that a single loop destroys both, and both lists end
        // up empty.
        drawCards.Append(std::exchange(handCards, {}));
        for (const auto& card : std::exchange(drawCards, {})) {
            if (card) card->Destroy();
        }
    }
}

void CardPlayerDeck::ReturnCardsToDeck() {
    // Cards destroyed in the meantime leave null entries, which the loop below would otherwise
    // use.
    drawCards.RemoveIf([](const auto& card) { return !card; });
    while (!drawCards.empty()) {
        const auto card = drawCards.TakeAt(drawCards.size() - 1);
        // A draw still under way is ended first, so that two animations do not move the same card.
        if (const auto draw = card->Find<CardPlayerDeckDraw>()) draw->Finished();
        card->Add<CardPlayerDeckPutBack>()->Initialize();
    }
}

void CardPlayerDeck::CardReturned(SceneObject* card) {
    drawCards.Remove(card);
    card->Destroy();
    if (drawCards.empty()) HideDeck();
}

// Moving B right in {A, B, C} removes it and inserts it at 2, giving {A, C, B}. An unknown card,
// or the first card moved left, changes nothing; the last card moved right is clamped back to its
// own place.
void CardPlayerDeck::MoveCards(SceneObject* card, const QString& moveDirection) {
    const int index = drawCards.IndexOf(card);
    const int step = moveDirection == "left" ? -1 : moveDirection == "right" ? 1 : 0;
    if (index < 0 || index + step < 0) return;
    drawCards.RemoveAt(index);
    drawCards.Insert(std::min(index + step, drawCards.size()), card);
    // Every card is told its place again, since a move shifts its neighbour too.
    for (int place = 0; place < drawCards.size(); ++place) drawCards[place]->Find<CardChoice>()->Init(place);
}

void CardPlayerDeckDraw::Initialize(int index, int total) {
    // The text picks the clip for this place and total. The second of five plays "2of5" after 0.4
    // seconds.
    animAppend = QString("%1of%2").arg(index).arg(total);
    After(
        index * kSecondsBetweenDraws, [this] { Animate(animAppend); }, "WaitBeforeAnimation");
}

void CardPlayerDeckPutBack::Initialize() {
    // The card leaves the list as soon as it starts back, so it can no longer be reordered.
    CardPlayerDeck::Reference->drawCards.Remove(Object());
    Animate();
}

void CardPlayerDeckPutBack::OnFinished() {
    Release();
    CardPlayerDeck::Reference->CardReturned(Object());
}

void CardDrawFlip::Initialize(QVector3D pos, int i, const Sprite& cardBack) {
    originalPos = pos;
    cardBackTexture = cardBack;
    index = i;
    numbers = {1 / 5.f, 1 / 4.f, 1 / 3.f, 1 / 2.f, 1};
    // Adds up i values starting from the second: card 0 starts at once, card 1 after 0.25 seconds
    // and card 2 after 0.25 + 0.33, about 0.58.
    if (numbers.HasIndex(i)) startTime = std::accumulate(numbers.begin() + 1, numbers.begin() + 1 + i, 0.f);
    After(
        startTime, [this] { Animate(); }, "Animate");
}

void CardDrawFlip::Animate() {
    cardDrawFlip = Spawn("Prefabs/CardDrawFlip");
    cardDrawFlip->SetPosition(Object()->Position());
    cardDrawFlip->FindBelow<Picture>()->SetSprite(cardBackTexture);
    // Hanging the card from the rig's first child makes it turn with the clip.
    Object()->SetParent(cardDrawFlip->Child(0));
    Object()->SetLocalRotation({});

    anim = cardDrawFlip->Find<ClipPlayer>();
    anim->speed = 3 / (index + 1);
    anim->Play("cardflip");
    cardDrawFlip->Find<LerpPosition>()->StartLerp(originalPos, index + 1);
}

void CardDrawFlip::OnFrame() {
    // No clip player exists until the start delay is over, so the frames before that do nothing.
    if (!anim || anim->IsPlaying()) return;
    // The card must be detached before the rig is destroyed, or it would go with it.
    Object()->SetParent(nullptr);
    cardDrawFlip->Destroy();
    Destroy();
}
