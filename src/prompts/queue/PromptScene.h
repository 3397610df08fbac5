#pragma once

// What the rows of the prompt tables work on: the objects of the match, and the prompt screen.

#include "board/model/Gameboard.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

namespace prompts {

// Each throws outside a match.
inline Gameboard& Board() {
    return *Gameboard::Reference;
}
inline GameState& Match() {
    return *GameState::Reference;
}
inline Player& LocalPlayer() {
    return *Player::Reference;
}
inline PromptManager& Queue() {
    return *PromptManager::Reference;
}

/// Where a card is held up for all to read.
constexpr QVector3D kShowcase{0, 8.45f, 0};

/// The component of an object that may be absent.
template <class T>
Ref<T> ComponentOf(const Ref<SceneObject>& object) {
    return object ? object->Find<T>() : nullptr;
}

inline void DestroyIfPresent(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
}

/// Looks among the cards of the table only: the side panel and the piles name their pictures after cards too.
Ref<SceneObject> CardNamed(const QString& name);
void ClosePileViewer();
/// The beginning of every answer that is written by hand.
QString AnswerPrefix(int promptNum);

/// The prompt screen. A part is an object of the open state; one that is missing throws.
namespace screen {

void Open(const QString& state);
/// Hands the layout its variables: cards, titles, places and flags.
void Open(const QString& state, const QStringList& variables);
/// As above, for a layout whose first variable is what it asks.
void Open(const QString& state, const Rich& text, const QStringList& variables);
/// Whether the server has asked for the oldest screens to be filled part by part, instead of through their variables.
bool IsFilledDirectly();

Ref<SceneObject> Part(const QString& name);
/// Empty when the open state has no such part.
Ref<SceneObject> FindPart(const QString& name);
void ShowPart(const QString& name, bool shown);
void OpenInPart(const QString& name, const QString& state);
void SetText(const QString& name, const Rich& text);
/// In the local player's skin.
void SetCard(const QString& name, const QString& cardName);
void SetPlainCard(const QString& name, const QString& cardName);

}  // namespace screen
}  // namespace prompts
