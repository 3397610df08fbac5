#pragma once

// The pieces that the rules for answering are made of. The server reads these texts as they are, blanks included.

#include "prompts/queue/PromptScene.h"

namespace prompts {

/// What a pick makes the client send. Without a text the pick is not accepted, and the player may pick again.
struct Reply {
    QString text;
    /// It uses up one of the prompt's answers, and nothing more is sent until the server has replied.
    bool spends = true;
};

/// The object that the player chose, and where it lies.
struct Pick {
    Prompt& prompt;
    Ref<SceneObject> object;
    QString name;
    /// The server's word for it.
    QString place;
    /// -1 for what is in no list.
    int index;

    Pick(Prompt& asked, Ref<SceneObject> picked);

    // These two ignore case.
    bool Is(const QString& word) const { return name.compare(word, Qt::CaseInsensitive) == 0; }
    bool Contains(const QString& word) const { return name.contains(word, Qt::CaseInsensitive); }

    /// An answer with these fields, which Field makes.
    Reply With(const QString& fields) const { return {AnswerPrefix(prompt.prompt) + fields + '}'}; }
};

QString Field(const char* key, int value);
QString Field(const char* key, const QString& value);
/// A field that is true.
QString Flag(const char* key);

using Answer = std::function<Reply(const Pick&)>;

Reply Done(const Pick& pick);
/// With a blank before the closing brace.
Reply DoneSpaced(const Pick& pick);
Reply Index(const Pick& pick);
Reply IndexAndPlace(const Pick& pick);
/// Names that place, wherever the pick lies.
Answer IndexAt(const QString& place);

/// Accepts only cards in one of these places.
Answer From(const QStringList& places, const Answer& answer);
/// Accepts only what is in one of the board's lists.
Answer Listed(const Answer& answer);
/// The "Done" button declines; any other pick goes to `answer`.
Answer OrDone(const Answer& answer, const Answer& decline = DoneSpaced);
/// Leaves the player free to answer again.
Answer Unspent(const Answer& answer);

}  // namespace prompts
