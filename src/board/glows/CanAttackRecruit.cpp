/*
 * Keeps the server's attack and recruit flags and the glows that stand for them.
 * SetCanAttackRecruit replaces both in one go but passes over city cards and recruits that are
 * still in flight. Such a card calls CanAttack or CanRecruit when it lands, which read the stored
 * flags and light it then. Glows are made through Light, which also hides them while a prompt is
 * active. CanFocus does similar work for played cards, with its own list.
 */
#include "board/glows/CanAttackRecruit.h"

#include "board/model/Gameboard.h"
#include "board/motion/CardAnimation.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "prompts/queue/PromptManager.h"

namespace {

const QString kAttack = "attack", kRecruit = "recruit";
/// The recruit flags go on from the HQ's slots to this many ally piles.
constexpr int kFlaggedAllies = 3;

Ref<SceneObject> PutGlowUnder(SceneObject* card, const QString& path) {
    const auto glow = Spawn(path, card);
    glow->SetLocalPosition({0, -0.01f, 0});
    glow->SetLocalScale(Uniform(1.4f));
    return glow;
}

// Emptying the reference as well lets the same entry be removed again without harm.
void Remove(Ref<SceneObject>& glow) {
    if (glow) glow->Destroy();
    glow = {};
}

// Gives null both for an empty slot and for a card in flight; Light ignores null, so callers need
// no check of their own.
SceneObject* IfAtRest(SceneObject* card) {
    return card && !card->Find<CardAnimation>() ? card : nullptr;
}

bool PointsAreReversed() {
    return UISchemeManager::CurrentNumber() == schemes::kWorldUpturned &&
           Gameboard::Reference->realityShiftStates->currentState == "reverse";
}

}  // namespace

void CanAttackRecruit::SetCanAttackRecruit(const List<bool>& attack, const List<bool>& recruit,
                                           const List<bool>& attackHQ) {
    ClearCanAttackRecruit();
    canAttack = attack;
    canRecruit = recruit;
    canAttackHQ = attackHQ;

    const auto& table = *Gameboard::Reference;
    for (int i = 0; i < board::kSlots; ++i) {
        if (attack.ValueOr(i)) Light(canAttackList[i], IfAtRest(table.cityList.ValueOr(i).obj), kAttack);
        if (attackHQ.ValueOr(i)) Light(canAttackHQList[i], table.hqList[i].obj, kAttack);
        if (recruit.ValueOr(i)) Light(canRecruitList[i], IfAtRest(table.hqList[i].obj), kRecruit);
    }
    if (attack.ValueOr(board::kMastermindIndex))
        Light(canAttackList[board::kMastermindIndex], table.mastermind, kAttack);
    for (int pile = 0; pile < kFlaggedAllies; ++pile) {
        // Ally flags follow the five HQ slots, so pile 2 is read from flag 7.
        if (!recruit.ValueOr(board::kSlots + pile)) continue;
        Light(canRecruitList[board::kSlots + pile], table.alliesList.ValueOr(pile).obj, kRecruit);
        ShowOfficerGlow(true);
    }
}

void CanAttackRecruit::ClearCanAttackRecruit() {
    for (auto* glows : {&canAttackList, &canRecruitList, &canAttackHQList}) std::ranges::for_each(*glows, Remove);
    ShowOfficerGlow(false);
}

// Only switches the glows on or off; they stay in their lists, so showing them again needs no new
// flags.
void CanAttackRecruit::CanAttackRecruitDisplay(bool show) {
    for (const auto* glows : {&canAttackList, &canRecruitList, &canAttackHQList})
        for (const auto& glow : *glows)
            if (glow) glow->SetActive(show);
}

bool CanAttackRecruit::CanAttack(SceneObject* card) {
    if (!Player::Reference->isMyTurn()) return false;
    const location place = Gameboard::Reference->GetLocationEnum(card);
    const int index = Gameboard::Reference->GetIndex(card);

    // The flag is tested before the glow list is indexed, so a card without a flag never reaches
    // the list.
    if ((place == location::City || place == location::Mastermind) && canAttack.ValueOr(index))
        Light(canAttackList[index], card, kAttack);
    else if (place == location::HQ && canAttackHQ.ValueOr(index))
        Light(canAttackHQList[index], IfAtRest(card), kAttack);
    else
        return false;
    return true;
}

bool CanAttackRecruit::CanRecruit(SceneObject* card) {
    const location place = Gameboard::Reference->GetLocationEnum(card);
    if (!Player::Reference->isMyTurn() || (place != location::HQ && place != location::Allies)) return false;

    // HQ slot 3 uses flag 3, while ally pile 1 uses flag 5 + 1 = 6.
    const int flag = Gameboard::Reference->GetIndex(card) + (place == location::Allies ? board::kSlots : 0);
    // The flags are replaced by whatever list the server sends, but the glow list has its own
    // length of 8, so both are checked. Ally pile 3 would be flag 8 and is refused here.
    const bool can = canRecruitList.HasIndex(flag) && canRecruit.ValueOr(flag);
    // Set before the early return, so that an ally card that cannot be recruited also turns the
    // officer's glow off.
    if (place == location::Allies) ShowOfficerGlow(can);
    if (!can) return false;

    Light(canRecruitList[flag], card, kRecruit);
    if (place == location::Allies) {
        Log::Test({"destroy card glow"}, Strings::feature_Allies);
        if (!canRecruitList[flag]->IsActive()) Log::Test({"turn off card glow"}, Strings::feature_Allies);
    }
    return true;
}

void CanAttackRecruit::Light(Ref<SceneObject>& glow, SceneObject* card, const QString& type) {
    if (!card) return;
    // The old glow goes first, so a card that is lit twice does not keep two.
    Remove(glow);
    glow = SpawnGlow(card, type);
    glow->SetActive(!PromptManager::Reference->isPromptActive());
}

Ref<SceneObject> CanAttackRecruit::SpawnGlow(SceneObject* card, const QString& type) {
    // Normally "attack" gets the attack glow. When points are reversed, "recruit" gets it and
    // "attack" gets the plain one.
    const bool takesAttack = type == (PointsAreReversed() ? kRecruit : kAttack);
    return PutGlowUnder(card, takesAttack ? "Prefabs/CardGlowAttack" : "Prefabs/CardGlow");
}

void CanAttackRecruit::ShowOfficerGlow(bool show) {
    // The red glow comes on in addition to the usual one, not in its place.
    mayorGlow->SetActive(show);
    mayorGlowRed->SetActive(show && PointsAreReversed());
}

void CanFocus::SetCanFocus(int recruit) {
    std::ranges::for_each(focusList, Remove);
    focusList.clear();
    // With no recruit points the old marks are cleared and nothing is marked, not even a focus
    // that costs 0.
    if (recruit == 0) return;

    for (const Card& card : Gameboard::Reference->played) {
        const CardDB* entry = card.obj ? CardDataBase::GetCard(card.obj->Name()) : nullptr;
        // With 3 recruit points, a focus costing 2 or 3 is marked and one costing 4 is not.
        if (entry && entry->focus && entry->focusCost <= recruit) focusList.push_back(SpawnGlow(card.obj));
    }
}

Ref<SceneObject> CanFocus::SpawnGlow(SceneObject* card) {
    return PutGlowUnder(card, "Prefabs/CardGlowFocus");
}
