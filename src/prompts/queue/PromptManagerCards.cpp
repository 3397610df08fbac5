// The cards that a prompt lays out to be picked.

#include "catalogue/faces/CardTexture.h"
#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "foundation/events/Gestures.h"
#include "prompts/gestures/Swipe.h"
#include "prompts/queue/PromptScene.h"
#include "prompts/selection/SelectionManager.h"

using namespace prompts;

namespace {

struct RowLayout {
    float scale, spacing;
};
/// For one to five cards.
const List<RowLayout> kRowLayouts{{0.8f, 1}, {0.8f, 1.9f}, {0.75f, 1.9f}, {0.675f, 1.7f}, {0.55f, 1.35f}};
constexpr RowLayout kLongRow{1, 10};
constexpr float kRowHeight = 8.95f, kRowZ = -0.7f;
constexpr float kScaleInCell = 1.15f;

// Appends to promptCardList as it makes the card, so callers must go through the names in order:
// the entry's index is what the server reads as the card's place.
Ref<SceneObject> MakePromptCard(const QString& name, QVector3D position, float scale) {
    const auto card = Board().MakeCard(position, board::kFaceUp, scale);
    card->Find<CardTexture>()->InitializeRareDisplaySwitch(name, "hand");
    Queue().promptCardList.push_back({card, false, name});
    return card;
}

}  // namespace

// A card without a name keeps its place in the list, for the server names a card by its place, and shows nothing.
void PromptManager::SpawnPromptCards(const Names& names) {
    // Blank names are left out of the count, so the row is sized by the cards that are seen. Five
    // names with two blanks give shown = 3, hence scale 0.75 and spacing 1.9.
    const int shown = names.size() - std::ranges::count(names, QString());
    const auto [scale, spacing] = kRowLayouts.ValueOr(shown - 1, kLongRow);
    // Centres the row on x = 0: three cards at spacing 1.9 stand at 1.9, 0 and -1.9.
    const float first = (shown - 1) * spacing / 2;
    // Counts drawn cards only, unlike the index in promptCardList, so a blank leaves no gap in the
    // row.
    int place = 0;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            promptCardList.push_back({});
            continue;
        }
        const QVector3D position(first - spacing * place++, kRowHeight, kRowZ);
        const auto selection = MakePromptCard(name, position, scale)->Find<SelectionManager>();
        // Only records the pose as the card's origin, for the card was made with it. It has to
        // come before ReturnToOrigin, which reads that origin.
        selection->Initialize(position, Uniform(scale), board::kFaceUp, false);
        selection->ReturnToOrigin();
    }
}

void PromptManager::SpawnPromptCardsScroll(const Names& names, SceneObject* parent) {
    // Takes the cells of the last scroll out of the member before destroying them, so the new
    // cells start from an empty list.
    for (const auto& cell : std::exchange(promptCardCells, {})) DestroyIfPresent(cell);
    for (const QString& name : names) {
        if (name.isEmpty()) {
            promptCardList.push_back({});
            continue;
        }
        const auto cell = Spawn("Prefabs/cardCell", parent);
        // Cells exist for named cards only, so indices differ from promptCardList: for A, blank, B
        // the card B has cell 1 but list place 2.
        promptCardCells.push_back(cell);

        const auto card = MakePromptCard(name, {}, 1);
        // The parent comes first, because the local position and scale set below are measured in
        // the cell.
        card->SetParent(cell);
        card->SetRotation(board::kFaceUp);
        card->SetLocalPosition({});
        card->SetLocalScale(Uniform(kScaleInCell));
        // A stroke along the list scrolls it.
        if (const auto hold = card->Find<Hold>()) hold->Destroy();
        if (const auto swipe = card->Find<Swipe>()) swipe->Destroy();
    }
}
