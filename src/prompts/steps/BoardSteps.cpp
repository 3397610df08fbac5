// The HQ, the two decks and the counters.

#include "board/glows/CanAttackRecruit.h"
#include "board/motion/AnimationManager.h"
#include "board/overlays/AdjustedAttackRecruit.h"
#include "board/overlays/CardCounters.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/clips/ClipPlayer.h"
#include "prompts/steps/Steps.h"

namespace prompts {
namespace {

/// The schemes whose twists knock out the whole HQ, and some of it.
constexpr int kSchemeClearingHq = 2, kSchemeThinningHq = 15;
constexpr int kDeckAdditionCells = 5, kDeckAdditionSpacing = 10;

// Serves both the ordinary update and the ambush, which differ only in their pacing in the table
// below.
void UpdateHq(Prompt& prompt) {
    Board().UpdateHQ(MessageOf<UpdateHQData>(prompt), true);
}

void SetHq(Prompt& prompt) {
    const auto data = MessageOf<SchemeTwist>(prompt);
    Board().SetHeroDeckCount(data.hDeckCount);
    // The HQ is optional in the message; without it only the deck count changes.
    if (data.hq) Board().SetHQ(*data.hq, data.newIndex);
}

// Handles two schemes and does nothing for any other. Both need twist.hq to be filled, since the
// new cards are drawn from it.
void TwistHq(Prompt& prompt) {
    const SchemeTwist& twist = prompt.schemeTwistData;
    const int scheme = CardDataBase::GetSchemeNumber(twist.scheme);
    if (scheme == kSchemeClearingHq) {
        // The effects take their positions from the heroes, so they must be started before
        // DestroyHQ removes them. Slots without an object are passed over.
        for (const Card& hero : Board().hqList) {
            if (hero.obj) LocalPlayer().KOCardFX(hero.obj->Position());
        }
        Board().DestroyHQ();
        Board().DrawHq(twist.hq.value());
    } else if (scheme == kSchemeThinningHq && twist.koIndices) {
        // The same index list drives the effects, the removal and the redraw. With 1 and 3 in it,
        // effects appear at slots 1 and 3.
        for (const int slot : *twist.koIndices) LocalPlayer().KOCardFX(Board().hqSlots[slot]->Position());
        Board().DestroyHQ(twist.koIndices);
        Board().DrawHqIndices(twist.hq.value(), *twist.koIndices);
    }
}

void ShowCardsJoiningDeck(Prompt& prompt) {
    prompt.timer = 0;
    OpenOwnState(prompt);
    screen::Part("Card Grid")->setProperty("spacing", kDeckAdditionSpacing);
    screen::Part("displayText")->FindAbove<ClipPlayer>()->speed = AnimationManager::Reference->animationSpeed;

    // A message without names counts as an empty list: every cell is hidden and the flip card is
    // left as it was.
    const Names names = prompt.cardNames.value_or(Names());
    // Cells are reused between prompts, so the surplus ones must be hidden: three names show cells
    // 0 to 2 and hide 3 and 4. Names after the fifth get no cell.
    for (int i = 0; i < kDeckAdditionCells; ++i) {
        screen::ShowPart(QString("cardCell (%1)").arg(i), names.HasIndex(i));
        if (names.HasIndex(i)) screen::SetPlainCard(QString("DebugCard (%1)").arg(i), names[i]);
    }
    // Shows the last name, even when it lies beyond the cells of the grid.
    if (!names.empty()) screen::SetPlainCard("FlipCard", names.back());
}

void SetSchemeCount(Prompt& prompt) {
    CardUISchemeTwist::SetSchemeCount(prompt.amountAdded);
    // Refreshed after the count has been set, and only if such a text exists at the moment.
    if (const auto evilWins = Component::FindAny<CardUIEvilWins>()) evilWins->UpdateEvilWinsText();
}

void SetTacticsCount(Prompt& prompt) {
    CardUIMastermindTactics::SetTacticsCount(prompt.amountAdded);
}

void SetVillainDeckCount(Prompt& prompt) {
    Board().SetVillainDeckCount(prompt.amountAdded);
}

void SetHeroDeckCount(Prompt& prompt) {
    Board().SetHeroDeckCount(prompt.amountAdded);
}

void AdjustCosts(Prompt& prompt) {
    AdjustedAttackRecruit::Reference->SetAttackRecruit(prompt.fullServerMessage);
}

void MarkAffordableCards(Prompt& prompt) {
    const auto flags = MessageOf<CanAttackOrRecruit>(prompt);
    if (!Player::Reference) return;
    const bool villainsInHq = UISchemeManager::CurrentNumber() == schemes::kTraitors;
    // Outside this scheme the message's canAttackHQ is ignored and a newly made set of flags is
    // passed instead. The same scheme number decides in SelectionManager::RequestFromHQ whether an
    // HQ villain is attacked, so the two must agree.
    CanAttackRecruit::Reference->SetCanAttackRecruit(flags.canAttack, flags.canRecruit,
                                                     villainsInHq ? flags.canAttackHQ : SpaceFlags(board::kSlots));
}

}  // namespace

// Ties each step to its pacing and its handler. A handler may serve several steps, as
// ShowCardsJoiningDeck does for both decks.
List<Step> BoardSteps() {
    return {
        {step::UpdateHq, Paced(0.05f), UpdateHq},
        {step::AmbushHq, kOneFrame, UpdateHq},
        {step::SetHq, kOneFrame, SetHq},
        {step::SchemeTwistHq, Paced(2), TwistHq},
        {step::AddToVillainDeck, Paced(5), ShowCardsJoiningDeck},
        {step::AddToHeroDeck, Paced(5), ShowCardsJoiningDeck},
        {step::SchemeCount, Fixed(0.1f), SetSchemeCount},
        {step::TacticsCount, kOneFrame, SetTacticsCount},
        {step::VillainDeckCount, kOneFrame, SetVillainDeckCount},
        {step::HeroDeckCount, kOneFrame, SetHeroDeckCount},
        {step::AdjustAttackRecruit, kOneFrame, AdjustCosts},
        {step::CanAttackRecruit, kOneFrame, MarkAffordableCards},
    };
}

}  // namespace prompts
