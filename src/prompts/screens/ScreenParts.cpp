/*
 * Links the prompt screens to the table, the piles and the board button. LocationSwitch opens one
 * place at a time and closes the pile viewer when it is disabled, while TableArea and BoardPeek
 * read the scene again on each frame. State that the screens watch is written with setProperty, so
 * that its change signal is sent.
 */
#include "prompts/screens/ScreenParts.h"

#include "board/piles/ViewPiles.h"
#include "engine/core/Screen.h"
#include "engine/stage/Camera.h"
#include "engine/widgets/Button.h"
#include "foundation/states/States.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptScene.h"

using namespace prompts;

namespace {

/// Half a card and a margin, in board units at scale 1.
constexpr QVector3D kHalfCard{1.16f, 0, 1.56f};

}  // namespace

// Needs a prompt in the queue, since the front one is read for the discards it offers.
void LocationSwitch::Open(const QString& place) {
    const auto panel = SelectFromLocation::Reference;
    const auto piles = ViewPiles::Reference;
    panel->CloseStates();
    const Names offered = Queue().promptList.front()->discard;
    if (place == "DISCARD" && !offered.empty()) {
        // The answer is an index into this list, so the whole pile must not be fetched over it.
        piles->ViewDiscardForPrompt(offered);
    } else if (place == "DISCARD") {
        panel->_Discard();
        piles->ViewDiscardForPrompt();
    } else if (place == "VICTORY") {
        panel->_Victory();
        piles->ViewVictoryForPrompt();
    } else {
        // Every other name lands here, and anything but "PLAYED" counts as the hand. The name is
        // also used as the panel's state.
        place == "PLAYED" ? panel->_Played() : panel->_Hand();
        panel->states->OpenState(place);
    }
    setProperty("shown", place);
}

void LocationSwitch::OnDisabled() {
    setProperty("shown", QString());
    // Not while the whole scene is going.
    if (!Object()->IsActive()) ClosePileViewer();
}

void TableArea::Follow() {
    const List<Ref<SceneObject>> anchors = place == City ? Board().citySlots
                                           : place == Hq ? Board().hqSlots
                                                         : List<Ref<SceneObject>>{Board().mastermindSlot};
    const QVector3D reach = kHalfCard * (place == Mastermind ? board::kSmallCardScale : board::kCardScale);
    const auto seenAt = [this](QVector3D point) {
        // The camera gives a point in the window, but an item's position is relative to its
        // parent, so the point is mapped into the parent's coordinates.
        return Object()->parentItem()->mapFromScene(Screen::ToWindow(Camera::Main->WorldToScreen(point)));
    };
    // The rows count from the right.
    const QRectF area =
        QRectF(seenAt(anchors.back()->Position() - reach), seenAt(anchors.front()->Position() + reach)).normalized();
    // Normalising has already swapped corners that the camera turned over, so the top left is true
    // and the size is not negative.
    Object()->setPosition(area.topLeft());
    Object()->setSize(area.size());
}

void BoardPeek::OnFrame() {
    const auto holder = Match().viewGameboardButton;
    // Looked up again on every frame, so a button that is replaced or destroyed is noticed. With
    // none, the player counts as not holding.
    const auto button = holder && holder->IsLive() ? holder->FindBelow<Button>() : nullptr;
    if (const bool held = button && button->IsPressed(); held != held_) setProperty("held", held);
}
