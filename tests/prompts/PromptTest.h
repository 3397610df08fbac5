#pragma once

#include "board/BoardTest.h"
#include "prompts/queue/PromptScene.h"

/// A match in progress, to which a test puts prompts and which it answers by pointer.
class PromptTest : public BoardTest {
protected:
    /// Shows the snapshot, and starts to note the answers.
    void Sit();
    /// Sends a "prompt" message; `fields` are further JSON members, with ' for ".
    void Ask(int number, const QString& fields = {});
    void Tell(const QString& id, const QString& fields);
    void Accept() { Tell("endPrompt", "'endPrompt': true"); }
    /// Moves are separated by commas. "hand 1" and the like pick a card and confirm it, "tick 1" only taps an offered
    /// card, "drag 0 1" drags a label from one place to another, and anything else is a control to click.
    void Play(const QString& moves);

    static QString OpenScreen();
    static QStringList Queued();
    /// The cards on the table that belong to no place of the board.
    static QStringList StrayCards();

    /// The answers as they were sent, byte for byte.
    QStringList answers;

private:
    void Move(const QStringList& words);
    Ref<SceneObject> CardAt(const QString& place, int index);
};
