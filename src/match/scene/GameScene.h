#pragma once

#include "engine/core/Component.h"

class GameState;

/// Loads the match scene on top of the menus and takes it away again. It keeps the start record until the scene can
/// use it, and holds back the match's messages while the scene loads.
class GameScene : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameScene> Reference;
    static inline const QString kMatchScene = "Game", kMenuScene = "Menu";

    /// Stays set when the scene is removed by anything but the player's way back to the menus.
    SETTING(bool, inGame) = false;
    SETTING(bool, loadingGameScene) = false;
    Ref<GameState> gState;
    OPTIONAL_LINK(SceneObject, playButton);
    /// The load under way continues a running match.
    SETTING(bool, resumeGame) = false;
    /// The text of the last "gameSetup".
    QString gameStartMessage;
    /// What the menu scene hides during a match.
    LINKS(SceneObject, menuSceneObjects);
    /// In the order of arrival.
    List<QString> pregameMessages;
    OPTIONAL_LINK(SceneObject, mainCamera);

    /// Whether a match is there to take the message. If one is loading, the message runs once it has loaded.
    bool GStateCheck(const QString& message);

    void MatchFound();
    /// The game server's word, after each sign-in, on whether a match is still running.
    void ResumeMatch(bool isRunning);

    void LoadGameSceneAdditive();
    Q_INVOKABLE void UnloadGameScene();
    /// The way back to the menus. The object of `handle` outlives the scene by the length of the transition.
    void UnloadGameSceneWithTransition(Ref<Component> handle, const QString& menuState,
                                       const std::function<void()>& onSceneLoaded = {},
                                       std::function<void()> onEndTransition = {});
    /// Tells a spectator that the match is gone, and leaves it.
    void UnloadGameSceneSpectator(const QString& message);

    /// Loads the match as the only scene.
    Routine LoadGameScene();
    Q_INVOKABLE void StartLoadMenuSceneAfterTutorialDisconnect() { LoadMenuSceneAfterTutorialDisconnect(); }
    Routine UnloadGameSceneAndReconnect();

protected:
    void OnCreated() override { Reference = this; }

private:
    void ContinueWithoutMatch();
    void OnGameSceneLoaded();
    void RunPregameMessages();
    void ReturnToMenus(const QString& menuState);
    void ShowMenuObjects(bool shown);
    Routine EndTransition(Ref<Component> handle, std::function<void()> onEndTransition);
    Routine LoadMenuSceneAfterTutorialDisconnect();
};
