#pragma once

// The scripts of the tutorial matches, as the files in data/tutorials describe them.

#include "match/records/RecordTypes.h"

namespace tutorial {

/// Where the narrator's window stands.
enum class windowStates { up, mid, down, off, offBelow };
BOOST_DESCRIBE_ENUM(windowStates, up, mid, down, off, offBelow)
enum class chatState { Off, On };
BOOST_DESCRIBE_ENUM(chatState, Off, On)
/// The pages of the match's side panel; `none` leaves it as it is.
enum class sidePanelState { none, selectedCard, revealCard, tacticCard, profile, spectators };
BOOST_DESCRIBE_ENUM(sidePanelState, none, selectedCard, revealCard, tacticCard, profile, spectators)

}  // namespace tutorial

/// One thing that the player must do, and what the server would have answered.
///
/// `action` is a card as its place and index ("hand_2", "city_0"), a place alone ("mastermind"), a control
/// ("endTurn", "chat", "viewer", "refresh", "learn", "avatar", "discard", "victory", "ko", "escape"), or "execute",
/// which the confirmation alone does.
struct PlayerTutorialAction {
    QString action;
    /// Whole server messages.
    Names messageIds;
};
BOOST_DESCRIBE_STRUCT(PlayerTutorialAction, (), (action, messageIds))

/// One step of a tutorial: what the server says, what the narrator says, what lights up, and what the player must do.
/// A step that the player acts in is changed while it runs, so every match works on a copy.
struct TutorialState {
    QString words;
    bool showWords = true;
    /// Hides the skip button during the step that follows this one.
    bool hideSkipTutorialButton = false;
    int index = 0;
    /// "tamblin" shows the narrator beside the words.
    QString characterTalking;
    /// Whole server messages, run when the step starts.
    Names messageIds;
    tutorial::windowStates windowState = tutorial::windowStates::mid;
    tutorial::chatState chatState = tutorial::chatState::Off;
    tutorial::sidePanelState sidePanelState = tutorial::sidePanelState::none;
    /// States of the highlights to open; "hand_1" also marks that card.
    Names hilightStates;
    /// Hints of the tutorial's own window, by name, shown while the step runs.
    Names hilightObjects;
    /// "hand_0", "city_2", "hq_1", "scheme", "mastermind", "endTurn", or a card's name for the side panel.
    QString selectCard;
    bool allowUserInteraction = false;
    /// The words stay up while prompts show.
    bool showPromptAndWords = false;
    bool resetSidePanelState = false;
    List<PlayerTutorialAction> playerActions;
    Names playerTasks;
    /// The next expected action.
    int playerActionIndex = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialState, (),
                      (words, showWords, hideSkipTutorialButton, index, characterTalking, messageIds, windowState,
                       chatState, sidePanelState, hilightStates, hilightObjects, selectCard, allowUserInteraction,
                       showPromptAndWords, resetSidePanelState, playerActions, playerTasks, playerActionIndex))

/// A whole tutorial.
struct TutorialLevel {
    List<TutorialState> tutorialStates;
    /// In a debug build, a step to begin at.
    int startHereIndex = 0;
    bool clearStartHereIndex = false;

    /// Takes the writers' step numbers ("#07 ") off the words.
    void StripStepNumbers();
    /// Puts them on, and numbers the steps in order.
    void AddNumbers();
};
BOOST_DESCRIBE_STRUCT(TutorialLevel, (), (tutorialStates, startHereIndex, clearStartHereIndex))

/// The whole server messages that begin a tutorial's match.
struct MessageArray {
    Names messages;
};
BOOST_DESCRIBE_STRUCT(MessageArray, (), (messages))

/// One file of data/tutorials: how its match starts, and its steps.
struct TutorialScript : TutorialLevel {
    Names startMessages;
    /// The values of the file that could not be read, and the entries that point at a card without a usable index.
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(TutorialScript, (TutorialLevel), (startMessages))

namespace tutorial {

/// The three episodes and the introduction to the board.
constexpr int kTutorials = 4;

/// What an action, a highlight or a selection of a script points at: a card by its row and its index ("hand_2",
/// "city_0"), or a thing by its name alone ("mastermind", "endTurn", "hq").
struct Mark {
    QString name;
    /// The card's place in its row; none for a thing named alone.
    std::optional<int> index;
    /// An index that is no index ("hand_x", "city_", "hq_1_2"): the entry points at nothing, not at the first card.
    bool unreadable = false;
};
Mark ReadMark(const QString& entry);

/// Reads a whole script, its step numbers taken off. Each entry that points at a card it cannot name is logged and
/// named in `unread`.
TutorialScript Read(const QString& text, const QString& source);
/// A fresh copy of tutorial `number`. Empty for a number that has no script.
TutorialScript Load(int number);

}  // namespace tutorial
