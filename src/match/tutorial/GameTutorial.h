#pragma once

#include "engine/core/Component.h"
#include "match/tutorial/TutorialLevel.h"

class Button;
class CardUI;
class ClipPlayer;
class ColorStates;
class Label;
class PositionStates;
class SelectionManager;
class States;
class TextRevealer;

/// Plays a tutorial match against its script instead of the game server.
///
/// Each step runs the server messages that the script holds for it, through the dispatcher as if they had been sent,
/// and has the narrator speak, cards and controls light up, and the player do what the step asks and nothing else.
/// Each action the player does runs the answers that the server would have sent. Requests never leave: the guarded
/// send drops them in a tutorial match. The window's moves are steps of the prompt queue (-44 to -52), so that the
/// narration waits for the animations of the messages before it.
///
/// Every input path of the match asks `PlayerCanInteract` (a card) or `PlayerCanInteractUI` (a control) first, and
/// calls `ExecutePlayerAction` once it has done its part.
class GameTutorial : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameTutorial> Reference;

    // The window.
    LINK(SceneObject, tutorialWindow);
    /// The window group; its player has the clips "TutorialFadeIn" and "TutorialFadeOut".
    LINK(SceneObject, tutorialUI);
    LINK(ClipPlayer, tutorialFader);
    LINK(TextRevealer, textRevealer);
    LINK(SceneObject, narratorAvatar);
    /// One state for each place of the window, in the order of `windowStates`.
    LINK(PositionStates, windowPositions);
    /// "clear" and "dark", for the veil over the board.
    LINK(States, fadeStates);
    LINK(Button, nextButton);
    LINK(SceneObject, playerTasks);
    LINK(Label, playerTasksText);
    LINK(Button, skipButton);
    LINK(Button, endTurnButton);
    OPTIONAL_LINK(Button, playAllButton);

    // What lights up.
    /// Frames on the table: a row ("city"), one of its cards ("city_2"), a pile or a deck.
    LINK(States, hilightStates);
    /// Frames round the controls beside the table ("endTurn", "points"), which have no place on it.
    OPTIONAL_LINK(States, controlHilightStates);
    /// "Off" and "On": the chat panel in place of the side panel.
    OPTIONAL_LINK(States, chatStates);
    /// The side panel's pages, named after `sidePanelState`.
    OPTIONAL_LINK(States, sidePanelStates);
    /// Prompts during which the window stays up.
    SETTINGS(int, tutorialPrompts);

    List<TutorialLevel> tutorialLevels;
    List<TutorialState> tutorialStates;
    /// The step on show; -1 before the first.
    SETTING(int, current) = -1;
    /// The next step to start.
    SETTING(int, index) = 0;
    SETTING(bool, showTasks) = false;
    /// The connection was lost during the tutorial: it reconnects once the menus are back.
    SETTING(bool, didDisconnectDuringTutorial) = false;

    List<Ref<CardUI>> tutorialGlows, tutorialTaps;
    List<Ref<SelectionManager>> selectableObjects;
    /// The villain or mastermind that the step picked, for the attack's effect.
    Ref<SceneObject> attackedVillain;

    /// Loads the scripts of every tutorial, each a fresh copy.
    void LoadLevels();
    /// Called by the match's start, before the first step.
    void SetTutorialIndex(int level);
    /// The step machine: confirms an interactive step, or starts the next one.
    Q_INVOKABLE void ExecuteTutorialState();

    // The gates.
    bool PlayerCanInteract(const SelectionManager& card) const;
    Q_INVOKABLE bool PlayerCanInteractUI(const QString& control) const;
    /// The player has done what a gate let through.
    Q_INVOKABLE void ExecutePlayerAction();
    /// Whether the tutorial runs and the player may act, for callers that hold no card.
    static bool Running();

    // The window's controls and the revealer's events.
    Q_INVOKABLE void PlayerConfirmation(bool executePlayerAction);
    Q_INVOKABLE void NextPressed() { ExecuteTutorialState(); }
    Q_INVOKABLE void ShowWordsNow();
    Q_INVOKABLE void WordsPerecentageComplete();
    Q_INVOKABLE void WordsComplete();
    Q_INVOKABLE void CloseHilightStates();
    Q_INVOKABLE void SkipTutorial();
    void EndOfTutorial();

    // The steps of the prompt queue.
    void BlackFade(bool dark);
    void SetWindowState();
    void HilightObjects();
    void ShowWords();
    void ShowPlayerTasks();
    Q_INVOKABLE void FadeOutUIState();
    /// A server prompt is on show: the current action's card gets its marker.
    void SetPromptTapUI();
    void PlayerActionsDone() { ExecuteTutorialState(); }

    /// Null before the first step.
    TutorialState* CurrentState();
    const TutorialState* CurrentState() const;
    /// The action the step waits for; empty when it waits for none.
    QString ExpectedAction() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void Reset();
    void ForceExecutePlayerAction();
    bool CanExecuteAction() const;
    bool HeadIs(int number) const;
    bool QueueIsEmptyOr(std::initializer_list<int> numbers) const;
    void OpenHilightState(const QString& entry);
    void Select(const QString& what, bool interactive);
    void SelectCard(const Ref<SceneObject>& card, bool interactive);
    void AddGlow(int index);
    void AddTapUI(int index, const QString& place);
    void RemoveMarks();
    void GoToMenu();
    void SendCompleteTutorial();
    void InvokePromptDone();
    void ShowNext(bool shown);

    int level_ = 0;
};
