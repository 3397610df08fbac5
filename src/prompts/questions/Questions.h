#pragma once

#include "prompts/answers/Answers.h"

namespace prompts {

// The questions that are treated apart outside their rows.
constexpr int kTickCardsToDiscard = 55, kSpendAgainstFear = 74;

/// Keeps what the server sent.
inline constexpr struct AsSent {
} kAsSent;

/// A question's card (a name) or text (a Rich text): fixed, or worked out when the question is asked.
template <class Field>
class Wording {
public:
    Wording(AsSent = kAsSent) {}
    Wording(const char* fixed) : make_([fixed](const Prompt&) { return Field(fixed); }) {}
    template <std::invocable<const Prompt&> Make>
    Wording(Make make) : make_(make) {}

    void WriteTo(Field& field, const Prompt& prompt) const {
        if (make_) field = make_(prompt);
    }

private:
    std::function<Field(const Prompt&)> make_;
};
using CardWording = Wording<QString>;
using TextWording = Wording<Rich>;

/// Opens the question's screen and says where cards may be picked.
using Show = std::function<void(Prompt&)>;

/// One question of the server: how it is put to the player, and how a pick becomes its answer.
struct Question {
    int number;
    CardWording card;
    TextWording text;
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

CardWording Uid(int uid);
CardWording Scheme(int number);
CardWording Mastermind(int number);
CardWording SpecialVillager(int number);
/// The prompt's `cardName`.
QString NamedCard(const Prompt& prompt);
Rich Icon(const QString& word);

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
