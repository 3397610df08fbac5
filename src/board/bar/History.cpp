/*
 * Empties the history when the menu becomes the active scene, and writes a cell's message into its
 * label.
 */
#include "board/bar/History.h"

#include "engine/core/Scenes.h"
#include "engine/widgets/Label.h"

void History::OnCreated() {
    Reference = this;
    Scenes::onActiveChanged.AddListener(this, [this](const QString& scene) {
        if (scene == "Menu") gameHistory.clear();
    });
}

void HistoryCell::Initialize(const QString& message) {
    Object()->FindBelow<Label>()->SetText(message);
}
