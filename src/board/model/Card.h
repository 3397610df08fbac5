#pragma once

#include "engine/core/Maths.h"
#include "engine/core/SceneObject.h"

/// One entry of a list of cards.
struct Card {
    Ref<SceneObject> obj;
    /// On the board: the slot is filled. In the hand: the request to play it has been sent.
    bool played = false;
    /// Empty for an empty slot.
    QString name;

    void Clear() { *this = {}; }
};

/// The villager cards under one villain.
struct BystanderList {
    List<Card> bystanders;
};

/// The measures that all cards of a match share.
namespace board {

/// The spaces of the city and the slots of the HQ.
constexpr int kSlots = 5;
/// Where a slot index is asked for, these stand for the mastermind and the scheme.
constexpr int kMastermindIndex = 5, kSchemeIndex = 6;
constexpr int kSeats = 5;

constexpr float kCardScale = 1.18f;
/// Of the mastermind, the scheme and the villagers under the mastermind.
constexpr float kSmallCardScale = 0.87f;
inline const QQuaternion kFaceUp = Euler(0, 180, 0);
inline const QQuaternion kFaceDown = Euler(0, 180, 180);

inline const QString kCardTemplate = "Prefabs/DebugCard";
/// The villain deck wears no player's sleeve.
inline const QString kVillainBack = "CardBacks/Villain";

}  // namespace board
