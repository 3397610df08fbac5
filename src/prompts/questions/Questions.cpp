/*
 * Joins the question tables into one list and puts a question to the player. Ask fills the
 * prompt's card and text from its row, opens the screen and starts the timer; the small helpers
 * supply wordings, allowed places and layouts to the rows. They share the selection mask, which
 * they only add to, so it has to be cleared before each prompt.
 */
#include "prompts/questions/Questions.h"

#include "catalogue/cards/CardDataBase.h"
#include "foundation/states/States.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/selection/SelectionManager.h"

namespace prompts {
namespace {

CardWording Title(QString (*lookUp)(int), int number) {
    // The look-up waits until the question is asked, so building the tables does not touch the
    // card database.
    return [=](const Prompt&) { return lookUp(number); };
}

}  // namespace

void Question::Ask(Prompt& prompt) const {
    // Card and text come before show, because the layouts take both from the prompt.
    card.WriteTo(prompt.card, prompt);
    text.WriteTo(prompt.displayText, prompt);
    if (show) show(prompt);
    if (timed) Match().SetCircleTimer(prompt.timer);
}

const Question* FindQuestion(int number) {
    // Built on the first call and never changed, so the pointers returned stay valid. If two rows
    // had the same number, the earlier table would win.
    static const List<Question> questions = [] {
        List<Question> all;
        for (const auto table : {OwnCardQuestions, BoardQuestions, ChoiceQuestions, OfferedCardQuestions}) {
            all.Append(table());
        }
        return all;
    }();
    const auto found = std::ranges::find(questions, number, &Question::number);
    return found == questions.end() ? nullptr : &*found;
}

CardWording Uid(int uid) {
    return Title(CardDataBase::TitleOfUid, uid);
}

CardWording Scheme(int number) {
    return Title(CardDataBase::TitleOfScheme, number);
}

CardWording Mastermind(int number) {
    return Title(CardDataBase::TitleOfMastermind, number);
}

CardWording SpecialVillager(int number) {
    return Title(CardDataBase::TitleOfSpecialVillager, number);
}

QString NamedCard(const Prompt& prompt) {
    return prompt.cardName;
}

Rich Icon(const QString& word) {
    return Rich::Tags(GameState::GetIconString(word));
}

void Allow(std::initializer_list<location> places) {
    // Adds to the mask, so a show may call this several times and the places pile up.
    SelectionManager::selectionMask.Append(places);
}

bool IsFilledDirectly(const Prompt& prompt) {
    static const List<int> kOldest{1, 3, 5, 6, 7, 8, 9, 10};
    return screen::IsFilledDirectly() && kOldest.Contains(prompt.prompt);
}

void OpenLayout(const Prompt& prompt, const QString& layout, const QString& title, const QString& panel,
                const QString& done) {
    if (!IsFilledDirectly(prompt)) {
        // The order is fixed: Hand("Ambush") passes the card, "Ambush", "HAND" and "false".
        QStringList variables{prompt.card, title};
        if (!panel.isEmpty()) variables.append(panel);
        return screen::Open(layout, prompt.displayText, variables << done);
    }
    // Card and text are not passed this way; PromptManager::PromptSwitch sets them afterwards on
    // the parts it finds.
    screen::Open(layout);
    screen::OpenInPart("Titles", title);
    if (panel == "HAND" || panel == "PLAYED") SelectFromLocation::Reference->states->OpenState(panel);
    screen::ShowPart("Done", done == kOptional);
}

void OpenChoices(const QString& layout, const QString& first, const QString& second) {
    screen::Open(layout);
    screen::SetText("choice1Text", first);
    screen::SetText("choice2Text", second);
}

void AllowRequests(Prompt&) {
    LocalPlayer().canRequest = true;
}

}  // namespace prompts
