/*
 * Turns a reward's text into a count, a label and a picture. One word is an item's id or plain
 * energy and goes to `Item`; two words are a count and a kind and go to `Counted`. Text of any
 * other length gives an empty `RewardData`. A count that is no number, or a hero piece without a
 * type, throws `StepError`, so callers that must go on have to catch it.
 */
#include "campaign/rewards/RewardManager.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/BundledPicture.h"
#include "foundation/shared/Strings.h"

namespace {

struct Look {
    QString label, picture;
};

const QString kEnergy = "energy_available";

// `Counted` looks here first, so a kind that needs only a fixed label and picture can be added
// without new code.
const QHash<QString, Look> kKinds = {
    {"xp", {"xp", "Rewards/xp"}},
    {"gold", {"gold", "Rewards/gold"}},
    {"silver", {"silver", "Rewards/silver"}},
    {kEnergy, {"energy", "Rewards/energy slot"}},
    {"plusOneAttack", {"+1 Attack", "InGameItems/7001"}},
    {"plusOneRecruit", {"+1 Recruit", "InGameItems/7002"}},
    {"plusOneDraw", {"+1 Draw", "InGameItems/7003"}},
    {"newHand", {"Replace Hand", "InGameItems/7004"}},
    {"bronze_pack", {"pack", "Rewards/bronze_pack"}},
    {"silver_pack", {"pack", "Rewards/silver_pack"}},
    {"gold_pack", {"pack", "Rewards/gold_pack"}},
    {"random_chest", {"chest", "Rewards/random_chest"}},
    {"event_chest", {"chest", "Rewards/event_chest"}},
    {"Quillandra_chest", {"Quillandra chest", "Chests/common_Quillandra"}},
    {"Brusk_chest", {"Brusk chest", "Chests/common_Brusk"}},
    {"Vosk_chest", {"Vosk chest", "Chests/common_Vosk"}},
    {"Oberrine_chest", {"Oberrine chest", "Chests/common_Oberrine"}},
    {"Cindrax_chest", {"Cindrax chest", "Chests/common_Cindrax"}},
};

RewardData Counted(int count, const QString& kind) {
    if (kKinds.contains(kind)) return {count, kKinds[kind].label, Sprite::Load(kKinds[kind].picture)};
    // The number is a campaign world here, not an amount: it selects the mastermind whose picture
    // is shown.
    if (kind == "unlockLevel") {
        const QString mastermind = CardDataBase::GetMastermindByCampaignWorld(count);
        return {count, "Next Level Unlocked", Sprite::Load("Campaign/" + mastermind)};
    }
    // A kind known nowhere is shown under its own name, without a picture.
    if (!kind.contains("hero_piece")) return {count, kind, {}};

    const QStringList pieces = kind.split('_');
    // "hero_piece" alone splits into two parts, and reading the third would run past the end of
    // the list.
    if (pieces.size() < 3) throw StepError("A hero piece has no type: " + kind);
    return {count, "hero piece", Sprite::Load("Type/" + pieces[2])};
}

RewardData Item(const QString& id) {
    // Energy is a kind and not an item's id, so it is picked out before the id's category is asked
    // for.
    if (id == kEnergy) return Counted(1, id);
    // An id of no kind is shown as no more than one thing, rather than as an avatar.
    if (RewardManager::GetItemType(id).isEmpty()) return {1, {}, {}};
    const QString category = Strings::GetCategory(id);
    if (category == "1" || category == "2") return {1, "sleeve", Sprite::Load("CardBacks/" + id)};
    if (category == "3") return {1, "playmat", LoadBundledPicture(Strings::folder_GameBoards, id)};
    if (category == "6") return {1, "emote", Sprite::Load("Emotes/" + id)};
    return {1, "avatar", Sprite::Load("Avatars/" + id)};
}

}  // namespace

RewardData RewardManager::GetRewardData(const QString& reward, const QString& additionalText) {
    const QStringList pieces = reward.split(' ');
    RewardData data;
    if (pieces.size() == 1) {
        data = Item(reward);
    } else if (pieces.size() == 2) {
        bool isNumber = false;
        // `toInt` returns 0 on failure, so only the flag tells a bad count from a real 0. "50
        // gold" goes on as 50 and "gold".
        const int count = pieces[0].toInt(&isNumber);
        if (!isNumber) throw StepError("A reward has no count: " + reward);
        data = Counted(count, pieces[1]);
    }
    // Added to the label on a line of its own, even when the label is empty.
    if (!additionalText.isEmpty()) data.rewardType += '\n' + additionalText;
    return data;
}

QString RewardManager::GetCategory(const QString& id) {
    return Strings::GetCategory(id);
}

// A category missing from the table gives an empty string, which `Item` relies on to recognise an
// id of no kind.
QString RewardManager::GetItemType(const QString& itemid) {
    static const QHash<QString, QString> kTypes = {
        {"1", "Sleeve"},    {"2", "Sleeve"},    {"3", "Playmat"},   {"4", "Ultra_Rare_Card"},
        {"5", "Rare_Card"}, {"6", "Emote"},     {"7", "Avatar"},    {"8", "Avatar"},
        {"9", "Frame"},     {"10", "Physical"}, {"12", "AttackFX"}, {"13", "RecruitFX"},
    };
    return kTypes.value(GetCategory(itemid));
}
