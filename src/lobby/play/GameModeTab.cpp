/*
 * Hooks both state objects to one styling routine, so the two texts turn yellow and bold when the
 * mode is selected, and white and plain when it is not.
 */
#include "lobby/play/GameModeTab.h"

#include "engine/widgets/Label.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/states/SimpleState.h"

void GameModeTab::OnCreated() {
    onState->onStateOn = [this] { OnStateOn(); };
    offState->onStateOn = [this] { OffStateOn(); };
}

void GameModeTab::OnStateOn() {
    Style(ColorPalette::Reference->yellow, true);
}

void GameModeTab::Style(const QColor& color, bool bold) {
    for (const auto& text : {gameModeText, gameCountText}) {
        text->SetColor(color);
        text->setProperty("bold", bold);
    }
}
