#pragma once

#include "prompts/answers/Answers.h"

namespace prompts {

// The questions that are treated apart outside their rows.
constexpr int kTickCardsToDiscard = 55, kSpendAgainstFear = 74;

/// A question's card or text: fixed, or worked out when the question is asked.
class Wording {
public:
    /// Keeps what the server sent.
    Wording() = default;
    Wording(const char* fixed) : make_([fixed](const Prompt&) { return QString(fixed); }) {}
    template <std::invocable<const Prompt&> Make>
    Wording(Make make) : make_(make) {}

    void WriteTo(QString& field, const Prompt& prompt) const {
        if (make_) field = make_(prompt);
    }

private:
    std::function<QString(const Prompt&)> make_;
};
inline const Wording kAsSent;

/// Opens the question's screen and says where cards may be picked.
using Show = std::function<void(Prompt&)>;

/// One question of the server: how it is put to the player, and how a pick becomes its answer.
struct Question {
    int number;
    Wording card, text;
    Show show;
    Answer answer;
    void (*end)(Prompt&) = nullptr;
    /// It shows the seconds that are left.
    bool timed = true;

    void Ask(Prompt& prompt) const;
};

/// Null for a number that the client does not know.
const Question* FindQuestion(int number);

// The tables, by what the player picks.
List<Question> OwnCardQuestions();
List<Question> BoardQuestions();
List<Question> ChoiceQuestions();
List<Question> OfferedCardQuestions();

// What several tables share.

Wording Uid(int uid);
Wording Scheme(int number);
Wording Mastermind(int number);
Wording SpecialVillager(int number);
/// The prompt's `cardName`.
QString NamedCard(const Prompt& prompt);
QString Icon(const QString& word);

/// Whether a screen offers "Done", in the words of its variable.
inline const QString kOptional = "true", kRequired = "false";
inline const QString kNoTitle;
inline QString Shown(bool shown) {
    return shown ? kOptional : kRequired;
}

void Allow(std::initializer_list<location> places);
/// Opens a layout whose variables are the text, the card, a title, the panel to choose from if it has one, and "Done".
void OpenLayout(const Prompt& prompt, const QString& layout, const QString& title, const QString& panel,
                const QString& done);
/// Whether this question's screen is to be filled part by part.
bool IsFilledDirectly(const Prompt& prompt);
void OpenChoices(const QString& layout, const QString& first, const QString& second);
/// For an `end`.
void AllowRequests(Prompt& prompt);

}  // namespace prompts
