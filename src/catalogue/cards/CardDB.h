#pragma once

#include "catalogue/cards/CatalogueEnums.h"
#include "engine/core/List.h"

/// One card of the catalogue. A text that the card does not have is empty.
struct CardDB {
    /// The title: unique, and the name that the servers use.
    QString cardName;
    kzrCharacter kzrCharacterName = kzrCharacter::None;
    /// The catalogue number. Not every card has one, and a few share theirs.
    QString uid;
    ::cardType cardType = ::cardType::None;
    ::team team = ::team::None;
    ::skill skill = ::skill::None;
    int recruitCost = 0;
    /// -1 when the attack depends on the board.
    int attackCost = 0;
    int recruitGained = 0;
    int attackGained = 0;
    int victoryGained = 0;
    ::expansion expansion = ::expansion::Core;
    /// The item ids of the card's alternative art.
    QString rareCardId;
    QString ultraRareCardId;
    bool focus = false;
    int focusCost = 0;
    ::skill incandescenator = ::skill::None;
    bool teleport = false;
    List<villainAbility> villainAbilities;
    List<heroAbility> heroAbilities;

    /// The display name of the villain group that a match with this scheme must include.
    QString requiredVillainGroup;
    bool playableInSolo = true;
    int schemeIntValue = 0;

    /// These two follow the player's profile.
    bool availableForPurchase = false;
    int owned = 0;
    /// The world whose progress unlocks the card; 0 for none.
    int campaignWorld = 0;
};
