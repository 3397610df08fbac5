#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"
#include "match/records/GSData.h"
#include "match/records/TurnRecords.h"

class CanAttackRecruit;
class Gameboard;
class Label;
class Picture;
class Player;
class PromptManager;
class States;
struct GameOver;
struct NTData;
struct Prompt;

/// The running match: builds it from a snapshot, advances its turns, applies the server's answers, and keeps the time
/// of the turn and of the prompt on show. It decides no rule.
class GameState : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameState> Reference;

    /// The record that the match was last built from; only `turn` follows the play.
    GSData gameStateData;

    /// The scene's single instances, found when it has loaded.
    Ref<Gameboard> gameBoard;
    Ref<Player> player;
    Ref<PromptManager> promptManager;
    Ref<CanAttackRecruit> canAttackRecruit;

    /// Shown while the server asks a question.
    OPTIONAL_LINK(SceneObject, viewGameboardButton);
    OPTIONAL_LINK(SceneObject, hideDuringPromptObjects);
    OPTIONAL_LINK(SceneObject, starVPUI);
    /// Countdown rings, each with a Timer.
    LINKS(SceneObject, circleTimer);
    /// The developer's choice of the next tactic.
    Ref<SceneObject> currentDropDown;
    LINKS(SceneObject, debugMastermindDropDowns);
    LINK(SceneObject, loadingCanvas);
    /// Stands in for the menus' "Reconnecting" screen, which a match hides.
    LINK(SceneObject, reconnectingCover);
    LINKS(Label, matchIdText);
    /// The side panel's pages: "revealCard", "selectedCard", "tacticCard" and "profile".
    LINK(States, revealStates);

    // The cosmetics of the seat on view and the turn display, which the board keeps.
    LINKS(SceneObject, cardBacks);
    Sprite currCardBack, currGameBoard;
    OPTIONAL_LINK(Picture, currSidePanel);
    Numbers cardBackIDs, gameBoardIDs, avatarIDs, avatarFrameIDs;
    OPTIONAL_LINK(Label, currentPlayerName);
    OPTIONAL_LINK(States, playAllStates);
    OPTIONAL_LINK(States, playerNameStates);

    /// By seat.
    Names names;
    Names ambushNames;
    SETTING(QString, mastermindName);
    SETTING(bool, gameStart) = false;
    SETTING(bool, gameOver) = false;
    /// Locks the cards; a tutorial match is told by `isTutorialGame` instead.
    SETTING(bool, tutorial) = false;
    SETTING(float, turnTimer) = 0;
    SETTING(bool, pauseTime) = false;
    /// Input is ignored until the server has said which prompts survived a reconnect.
    SETTING(bool, loadingState) = false;
    SETTING(bool, isCampaignGame) = false;
    SETTING(int, energyUsedToPlayMatch) = 0;
    SETTING(bool, isTutorialGame) = false;
    /// The attack effect has been queued ahead of the attack's answer.
    bool fightPromptWasShown = false;
    /// The last is on top.
    List<RevealData> revealStack;
    List<Ref<SceneObject>> promptCardCells;

    // Building the match.
    /// Queues the opening and, behind it, the step that calls SetUp.
    void StartGame(const GSData& data, const QString& message);
    void SetUp(const GSData& data);
    void SetUpReconnect(const GSData& data);
    void FirstTurn(const GSData& data);
    /// Each does nothing when its card is already on the board.
    Q_INVOKABLE void SpawnMastermind();
    Q_INVOKABLE void SpawnScheme();
    void SetHeldVillagers(const HeldVillagers& villagers);
    bool isGameSetup() const { return gameStart; }
    /// Nothing answers a tutorial's requests, so this keeps the connections from counting as lost.
    Routine SetSentToFalse();

    // Turns and answers.
    void NextTurn(const NTData& data);
    /// Ends the turn, asking first whether to rest where that is possible.
    Q_INVOKABLE void RestChoice();
    Q_INVOKABLE void EndTurn(bool restChoice);
    /// A developer's button: goes down the road that follows a failed socket, signing in again and rebuilding the
    /// match.
    Q_INVOKABLE void ForceLogoutTest();
    void AttackResponse(const ARData& data);
    void RecruitResponse(const RRData& data);
    /// For points that are shown at once: a step queued earlier must not put older ones back. Negative means unknown.
    void SupersedeQueuedPoints(const Numbers& points);
    void GameOver(const ::GameOver& data);
    void ShowMatchResults(const ::GameOver& data);

    // Revealed cards.
    void RevealCard(const RevealData& data);
    void ShowReveal(const RevealData& data);
    Q_INVOKABLE void _ShowNextReveal();
    Q_INVOKABLE void ClearRevealCardStack() { revealStack.clear(); }

    // Timers.
    /// Without a time, the clock keeps its own.
    void PauseTime(bool pause, std::optional<int> time);
    Q_INVOKABLE void SetCircleTimer(float seconds);
    Q_INVOKABLE void CircleTimerOff();

    /// The inline picture for a team, class or kind of points; empty for any other word.
    static QString GetIconString(const QString& name);
    /// The player's seat, or -1.
    int GetUserId(const QString& name) const { return names.IndexOf(name); }

    // Leaving.
    Q_INVOKABLE void ExitGame();
    Q_INVOKABLE void QuitMatch();
    Q_INVOKABLE void SafeQuitMatch();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void BuildTable(const GSData& data);
    void LoadSeatLooks(const GSData& data);
    void PlacePilesAndScheme(const GSData& data);
    void ShowDecksAndCaptives(const GSData& data);
    void ShowTacticDropdown();
    void OpenPlay(const GSData& data);
    void RestoreCosts(const GSData& data);
    void SetTacticsLeft(int count);

    void ResetPlayerForTurn(const NTData& data);
    void DrawVillainOfTurn(const NTData& data);
    void ShowCountsOfTurn(const NTData& data);
    void ResetSidePanel();
    void DropPromptsForGameOver();

    void RefuseAttack(const ARData& data);
    void ApplyAttack(const ARData& data);
    void ApplyCityAttack(const ARData& data);
    void ApplyMastermindAttack(const ARData& data);
    void RefuseRecruit(const RRData& data);
    void TakeRecruitedCard(const RRData& data);

    void ShowOnRevealPage(const QString& page, const QString& cardName, Qt::Edge from);
    void CloseProfilePage();

    void UpdateControls();
    void TimePrompt(Prompt& prompt);
    void RunTurnTimer();
    void ShowTurnTimer();

    // The message window outlives a match, so its buttons hold no pointer to one.
    static void ExitGameConfirm();
    static void ExitGameDeny();
    static void QuitMatchConfirm();
    static void QuitMatchDeny();
};
