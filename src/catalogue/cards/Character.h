#pragma once

#include "catalogue/cards/CardDB.h"

/// One roster entry: a hero, a group of villains, henchmen or villagers, a mastermind (normal or epic), an ally or
/// the owner of a neutral card. A text that the entry does not have is empty.
struct Character {
    /// The display name: unique, and the name that the servers use.
    QString name;
    QString firstName;
    /// A mastermind's normal and epic records share it, and their four tactic cards.
    kzrCharacter kzrCharacterName = kzrCharacter::None;
    List<CardDB*> cards;
    characterSize size = characterSize::tiny;
    ::cardType cardType = ::cardType::None;
    ::expansion expansion = ::expansion::Core;

    /// The mastermind's number; the epic variant's is 8 higher.
    int mmServerValue = 0;
    /// The display name of the group that the mastermind always leads.
    QString mmAlwaysLeads;
    int mmAttackCost = 0;
    bool epic = false;

    /// These two follow the player's profile.
    bool availableForPurchase = false;
    int owned = 0;
    /// The world whose progress unlocks the entry; 0 for none.
    int campaignWorld = 0;
    QString playStyleDescription;

    /// The shop item that sells the entry. The content store writes the prices; -1 is "not for silver".
    QString itemId;
    int goldCost = 0;
    int silverCost = 0;
};
