/*
 * Works out the attack of villains whose strength depends on the board, and names the hero that a
 * villain holds. Board state comes through the `readBoard` hook as a snapshot; while the hook is
 * unset, an empty snapshot stands in and lookups fall back to defaults. The villain's uid picks a
 * rule, and the current scheme's bonus is added last.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/RecordSearch.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "foundation/log/Log.h"

namespace {

constexpr int kWalkingWoodBonus = 3;

BoardSnapshot CurrentBoard() {
    return CardDataBase::readBoard ? CardDataBase::readBoard() : BoardSnapshot();
}

int SchemeBonus(const CardDB& villain, int citySlot) {
    switch (UISchemeManager::CurrentNumber()) {
        case schemes::kDarkPortals:
            if (!CardDataBase::readBoard) Log::SendToServer("Gameboard is NULL:", false);
            return CurrentBoard().darkPortals.ValueOr(citySlot) == 1 ? 1 : 0;
        case schemes::kStolenHarvest: return CurrentBoard().bystanders.ValueOr(citySlot);
        case schemes::kWalkingWood: return villain.kzrCharacterName == kzrCharacter::Drubb ? kWalkingWoodBonus : 0;
        default: return 0;
    }
}

int HighestHeroCost(const List<QString>& titles) {
    int highest = 0;
    for (const QString& title : titles)
        if (CardDataBase::GetCardType(title) == cardType::Hero)
            highest = std::max(highest, CardDataBase::GetCardCost(title));
    return highest;
}

}  // namespace

QString CardDataBase::GetCapturedCardName(int index, const QString& location) {
    // Outside kTraitors the location is ignored and the index is read as a city slot.
    if (UISchemeManager::CurrentNumber() != schemes::kTraitors || location == "city")
        return CurrentBoard().cityHeroes.ValueOr(index);
    return location == "hq" ? CurrentBoard().capturedHq.ValueOr(index) : QString();
}

// A return of -1 covers an unknown name, a uid without a rule here, and a slot that holds neither
// hero nor villain. The early returns of 0 and -1 skip the scheme bonus.
int CardDataBase::GetAsteriskCardAttack(const QString& cardName, int index, const QString& location) {
    const CardDB* found = GetCharacterCard(cardName);
    if (!found) return -1;
    const CardDB& villain = *found;
    const BoardSnapshot board = CurrentBoard();
    int attack = 0;
    if (villain.uid == "2013" || villain.uid == "2014") {
        const QString hostage = GetCapturedCardName(index, location);
        if (hostage.isEmpty()) return 0;
        attack = GetCardCost(hostage);
    } else if (villain.uid == "2029") {
        const CardDB* below = GetCharacterCard(board.hq.ValueOr(index));
        const cardType type = records::FieldOr(below, &CardDB::cardType, cardType::None);
        if (type != cardType::Hero) return type == cardType::Villain ? 0 : -1;
        attack = below->recruitCost;
    } else if (villain.uid == "2035") {
        attack = HighestHeroCost(board.hq);
    } else if (villain.uid == "2036") {
        // Empty slots are empty names: five slots with two empty give 2 * (5 - 2) = 6.
        attack = 2 * (board.city.size() - std::ranges::count(board.city, QString()));
    } else {
        return -1;
    }
    return attack + SchemeBonus(villain, index);
}
