/*
 * Lets the player resume or drop a match that the server has kept. ContinueGame unloads the match
 * scene and puts the question among the main menu's features; ConfirmContinue and DenyContinue
 * then send the reply through Answer, which also closes the modals, before moving on to the
 * loading screen or the next feature.
 */
#include "lobby/play/SavedGameManager.h"

#include "engine/json/Json.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"

namespace {

struct ContinueSaveSend {
    bool queue = true, continueGame = false;
};
BOOST_DESCRIBE_STRUCT(ContinueSaveSend, (), (queue, continueGame))

void Answer(bool continueGame) {
    // `queue` keeps its default of true in both replies; they differ in `continueGame` alone.
    Network::Reference->SendToGameServer(json::Write(ContinueSaveSend{.continueGame = continueGame}));
    Menu::Reference->CloseModals();
    Menu::Reference->modalStates->CloseAllAndClearStack();
}

}  // namespace

void SavedGameManager::ContinueGame() {
    GameScene::Reference->UnloadGameScene();
    // Left set, it would keep the loading screen from the next match.
    GameScene::Reference->inGame = false;
    FeatureInfoManager::Reference->SetShowFeature("ContinueGame", 0);
    Menu::Reference->OpenMenu(Strings::menu_Main);
}

void SavedGameManager::ConfirmContinue() {
    Answer(true);
    Menu::Reference->OpenMenu(Strings::menu_Loading);
    FeatureInfoManager::Reference->CloseFeatures();
}

void SavedGameManager::DenyContinue() {
    Answer(false);
    FeatureInfoManager::Reference->ShowNextFeature();
}
