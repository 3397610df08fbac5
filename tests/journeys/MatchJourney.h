#pragma once

#include "journeys/JourneyTest.h"
#include "standin/match/Match.h"

/// A journey that sits down at the stand-in's table and plays by pointer, making the moves that a bot would make.
/// At every quiet moment it compares the board on screen with the stand-in's.
class MatchJourney : public JourneyTest {
protected:
    MatchJourney();

    /// Deals a match with bots in the other seats, and returns at the player's first chance to act.
    void Deal(int seats = 1, int ownSeat = 0);
    standin::Match& Match();
    /// Returns once the client has caught up and the stand-in waits for the player. False when the match is over.
    bool WaitForOwnMove();
    /// One move, or one answer to a question.
    void Move();
    void PlayUntil(const std::function<bool()>& condition);
    void PlayToTheEnd();
    /// From the results screen to the menus.
    void LeaveResults();

    void ExpectSameBoard();
    /// Every card lies where it belongs, and there is no other.
    void ExpectTidyTable();

    /// A point where the card is not covered by anything. Throws when there is none.
    /// Cards are taken by value: a list that holds one may go with the table while the pointer waits for it.
    QPointF PointOn(Ref<SceneObject> card);
    void EndTurn();
    /// The requests that contain this text.
    QStringList Sent(const QString& text) const { return requests.filter(text); }

    /// Off, the board is not compared at quiet moments: a connection that has silently died hears nothing of the
    /// moves that the stand-in goes on making.
    bool compareWhenQuiet = true;
    /// Has the last word on each match's set-up.
    std::function<void(standin::MatchSetup&)> rig;
    int comparisons = 0;

private:
    bool IsQuiet();
    void Act(const boost::json::object& advice);
    void Answer(const boost::json::object& advice);
    void Recruit(const boost::json::object& advice);
    void Use(Ref<SceneObject> card);
    void Pick(Ref<SceneObject> card);
    Ref<SceneObject> CardToPick(const QString& place, int index);
    bool ClickAnyOf(const QStringList& targets);
};
