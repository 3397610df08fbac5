// Questions that are answered with a button or a widget.

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/platform/Platform.h"
#include "foundation/looks/LookAnimators.h"
#include "prompts/questions/Questions.h"
#include "prompts/widgets/Amounts.h"
#include "prompts/widgets/Pickers.h"

// The part of the server's message that Points needs. It is read from the full message because
// these numbers are not taken from Prompt.
struct FloodOfFearPrompt {
    int schemesPlayed = 0, attack = 0, recruit = 0;
};
// Boost.Describe finds members through this list, so a new member has to be added here too before
// it can be read. The macro must stay in the same namespace as the struct.
BOOST_DESCRIBE_STRUCT(FloodOfFearPrompt, (), (schemesPlayed, attack, recruit))

struct ChooseAmountPrompt {
    // Amount passes this to the widget as its amount.
    int choiceLimit = 0;
    QString type;
};
BOOST_DESCRIBE_STRUCT(ChooseAmountPrompt, (), (choiceLimit, type))

namespace prompts {
namespace {

constexpr int kShieldUid = 1006, kFearScheme = 14;

// Cards and texts.

QString SourceCard(const Prompt& prompt) {
    return prompt.sourceCard;
}

// The name goes on a line of its own, so a player called Robin gives "ROBIN'S" above "REVEAL".
Rich RevealText(const Prompt& prompt) {
    return Rich(prompt.displayname.toUpper()) + "'S\nREVEAL";
}

QString AvoidWoundText(const Prompt&) {
    return "Reveal " + CardDataBase::TitleOfUid(kShieldUid) + " to avoid Wound and draw card?";
}

Rich RansomText(const Prompt&) {
    return "PAY 1  " + Icon("RECRUIT") + "TO RESCUE A VILLAGER?";
}

Rich ResistFearText(const Prompt&) {
    return "Spend 1 " + Icon("Attack") + "or 1 " + Icon("Recruit") + "for each twist of '" +
           CardDataBase::TitleOfScheme(kFearScheme) + "'";
}

// Two cards have a text of their own, matched by exact name. For other cards the text already in
// the prompt is kept.
Rich ReturnAllyText(const Prompt& prompt) {
    if (prompt.cardName == "Gunnvar") return "Draw 2 cards and return " + prompt.cardName + " to the stack?";
    if (prompt.cardName == "Ondria") return "Draw a card and return " + prompt.cardName + " to the stack?";
    return prompt.displayText;
}

// Screens.

Show Choices(const QString& first, const QString& second) {
    return [=](Prompt&) { OpenChoices("2 Choices", first, second); };
}

// The card is set after the screen has been opened, since it belongs to a part of that screen.
Show ChoicesAboutCard(const QString& first, const QString& second) {
    return [=](Prompt& prompt) {
        OpenChoices("2 Choices Reveal", first, second);
        screen::SetCard("RevealCard", prompt.cardName);
    };
}

/// The screen shows the card. This one is for the flight that a result may send it on, and is hidden until then.
void TakeRevealedCard(const Prompt& prompt) {
    const auto card = Board().MakeCard(prompt.cardName, {}, {}, 1);
    card->Find<CardTexture>()->SetUnlitMaterial(true);
    card->SetActive(false);
    LocalPlayer().currentlyRevealedCard = card;
    // A card revealed from the hand is not added to the list of prompt cards. It is still held as
    // currentlyRevealedCard.
    if (prompt.location != "hand") Queue().promptCardList.push_back({card, true, card->Name()});
}

void DiscardOrPutBack(Prompt& prompt) {
    // The order of the two words must match the order given to Results in the table, because the
    // answer knows just the first and second button.
    ChoicesAboutCard("DISCARD", "PUT BACK")(prompt);
    TakeRevealedCard(prompt);
}

void PutBackOrKo(Prompt& prompt) {
    Allow({location::Hand});
    ChoicesAboutCard("PUT BACK", "KO")(prompt);
    TakeRevealedCard(prompt);
}

void TwoCards(Prompt& prompt) {
    OpenChoices("2 Choices 2 Cards", "NO", "YES");
    screen::SetCard("PromptCard_0", prompt.card);
    screen::SetCard("PromptCard_1", prompt.secondaryCard);
}

void WoundsByPlace(Prompt& prompt) {
    if (IsFilledDirectly(prompt)) return OpenLayout(prompt, "10", "Master Strike", "HAND", kRequired);
    Names places = prompt.locations.value_or(Names());
    // The count of cardIndicies decides how many places are valid. With places "hand" and
    // "discard" but one index, the list shrinks to "hand" and the discard choice is not shown. If
    // there are more indices than places, the added entries are empty and match neither test.
    places.resize(prompt.cardIndicies.value_or(Numbers()).size());
    screen::Open("10", prompt.displayText,
                 {prompt.card, Shown(places.Contains("hand")), Shown(places.Contains("discard"))});
}

// Passes the number of wounds in each place to the screen. The player's choice is kept by the
// WoundCount widget, from which Wounds reads it.
void WoundsByNumber(Prompt& prompt) {
    Allow({location::None});
    screen::Open("25", prompt.displayText,
                 {prompt.card, QString::number(prompt.handWounds), QString::number(prompt.discardWounds), kOptional});
}

// Runs as the cleanup of the wound count question, on the objects gathered in tempObjects.
void DestroyTemporaries(Prompt& prompt) {
    for (const auto& object : prompt.tempObjects) DestroyIfPresent(object);
}

void Players(Prompt& prompt) {
    screen::Open("24", prompt.displayText, {prompt.card, kRequired});
}

// The amounts go both to the labels and to the widget, which keeps the choice until SpentPoints
// asks for it. With attack 5, recruit 1 and schemesPlayed 2, the labels read 5 and 1 and the
// widget's limit is 2.
void Points(Prompt& prompt) {
    Allow({location::None});
    screen::Open("74");
    const auto data = json::Read<FloodOfFearPrompt>(prompt.fullServerMessage);
    const QString attack = QString::number(data.attack), recruit = QString::number(data.recruit);
    screen::SetText("attackText", attack);
    screen::SetText("recruitText", recruit);

    const auto widget = screen::Part("Recruit_Attack")->Find<SpendAttackRecruit>();
    widget->SetAttackAmount(attack);
    widget->SetRecruitAmount(recruit);
    widget->SetLimit(data.schemesPlayed);
}

void Classes(Prompt&) {
    screen::Open("ChooseSkillType");
    Queue().chooseSkillTypePositionStates->OpenState(0);
}

// The limit comes from the full server message, and ChosenAmount later reads the result from the
// same widget.
void Amount(Prompt& prompt) {
    screen::Open("ChooseAmount");
    const int limit = json::Read<ChooseAmountPrompt>(prompt.fullServerMessage).choiceLimit;
    screen::Part("ChooseAmount")->FindBelow<ChooseAmount>()->SetAmount(limit);
}

/// For the questions that the server sends without `iterations`.
void AllowOneAnswer(Prompt& prompt) {
    prompt.iterations = 1;
    prompt.closeTime = prompt.timer;
}

void CostGuess(Prompt& prompt) {
    AllowOneAnswer(prompt);
    // ZERO is the first button and NOT ZERO the second, which Guess turns into 0 and 1.
    OpenChoices("2 Choices", "ZERO", "NOT ZERO");
}

void HeroNames(Prompt& prompt) {
    AllowOneAnswer(prompt);
    screen::Open("ChooseHeroName", prompt.displayText, {prompt.card});
}

// Answers.

Answer YesWith(const QString& fields) {
    // YES is the second button on the screens used with this answer, so CHOICE2 sends the fields
    // and any other pick counts as Done. Empty fields give a plain yes.
    return [=](const Pick& pick) { return pick.Is("CHOICE2") ? pick.With(fields) : Done(pick); };
}

// The card's name differs from prompt to prompt, so the answer is made at the time of the pick and
// not when the table is built.
Reply YesWithCard(const Pick& pick) {
    return YesWith(Field("cardName", pick.prompt.cardName))(pick);
}

/// The word for the button that was pressed. Any other pick has none, and is an error in a debug build.
QString ChosenWord(const Pick& pick, const QString& first, const QString& second, const QString& error) {
    if (pick.Contains("CHOICE1")) return first;
    if (pick.Contains("CHOICE2")) return second;
    if (Platform::IsDebugBuild()) throw StepError(error);
    return {};
}

Answer Results(const QString& first, const QString& second) {
    return [=](const Pick& pick) {
        // In a release build an unknown button gives an empty word, which becomes an empty reply.
        // In a debug build ChosenWord throws before that.
        const QString result = ChosenWord(pick, first, second, "SEND DATA IS NULL");
        if (result.isEmpty()) return Reply();
        return pick.With(Field("promptResult", result) + Field("playerIndex", pick.prompt.playerIndex));
    };
}

// DISCARD is the first button and DRAW the second. The username sent is the prompt's cardOwner.
Reply DiscardOrDraw(const Pick& pick) {
    const QString word = ChosenWord(pick, "discard", "draw", "PROMPT RESPONSE RESULT IS EMPTY");
    return word.isEmpty() ? Reply() : pick.With(Field("location", word) + Field("username", pick.prompt.cardOwner));
}

// The name of the picked object is sent as it is, so renaming a button on the screen changes the
// answer.
Reply NamedPlace(const Pick& pick) {
    return pick.With(Field("location", pick.name));
}

Reply NamedSeat(const Pick& pick) {
    bool isNumber = false;
    const int seat = pick.name.toInt(&isNumber);
    // A failed toInt gives 0, which is also a real seat, so the flag has to decide. The name "2"
    // sends playerIndex 2, while a name that is not a number gives an empty reply.
    return isNumber ? pick.With(Field("playerIndex", seat)) : Reply();
}

Reply NamedClass(const Pick& pick) {
    // "Selection" is sent as "Strength". Other names go out unchanged.
    return pick.With(Field("type", pick.name == "Selection" ? "Strength" : pick.name));
}

Reply Wounds(const Pick& pick) {
    const auto count = Component::FindAny<WoundCount>();
    // Two zeros mean that nothing was chosen and are sent as a pass. With 1 from the hand and 0
    // from the discard pile, both numbers are sent.
    if (count->handChoiceAmount == 0 && count->discardChoiceAmount == 0) return DoneSpaced(pick);
    return pick.With(Field("handWounds", count->handChoiceAmount) + Field("discardWounds", count->discardChoiceAmount));
}

Reply SpentPoints(const Pick& pick) {
    // Skipping is handled before the widget is looked up, so amounts already set there are not
    // sent.
    if (pick.Is("SKIP")) return DoneSpaced(pick);
    const auto spent = Component::FindAny<SpendAttackRecruit>();
    return pick.With(Field("attack", spent->attackChoiceAmount) + Field("recruit", spent->recruitChoiceAmount));
}

// The pick only says that the player has finished. The number itself is in the widget.
Reply ChosenAmount(const Pick& pick) {
    return pick.With(Field("choiceAmount", Component::FindAny<ChooseAmount>()->choiceAmount));
}

Reply Guess(const Pick& pick) {
    // A pick that is neither button is sent as -1, which keeps it apart from both guesses.
    return pick.With(Field("cardIndex", pick.Is("CHOICE2") ? 1 : pick.Is("CHOICE1") ? 0 : -1));
}

// The name comes from the current entry of the drop-down list and not from the pick.
Reply ChosenHero(const Pick& pick) {
    return pick.With(Field("heroName", HeroNameDropDown::Reference->GetSelectedHeroName()));
}

}  // namespace

List<Question> ChoiceQuestions() {
    // NO comes first and YES second, the order that YesWith depends on.
    const Show noYes = Choices("NO", "YES");
    const Answer yes = YesWith({});
    // clang-format off
    return {
        {2, Uid(1022), RevealText, DiscardOrPutBack, Results("discard", "putback")},
        {4, Uid(2025), RevealText, PutBackOrKo, Results("putback", "ko")},
        {10, kAsSent, "YOU MAY KO A WOUND FROM YOUR HAND OR DISCARD PILE", WoundsByPlace, OrDone(NamedPlace)},
        {11, kAsSent, kAsSent, Choices("DISCARD", "DRAW"), DiscardOrDraw},
        {22, Uid(2009), "Do you want a Baillie Tumblewick?", noYes, YesWith(Flag("recruitMayor"))},
        {24, Uid(2019), "Choose a player to KO wounds from their hand and discard pile", Players, OrDone(NamedSeat)},
        {25, Uid(2019), "KO any number of wounds from your hand and discard piles", WoundsByNumber, Wounds,
         DestroyTemporaries},
        {30, Uid(kShieldUid), AvoidWoundText, noYes, YesWith(Flag("reveal"))},
        {33, Uid(1014), "Discard your hand and draw 4 new cards?", noYes, YesWith(Flag("discard") + ' ')},
        {34, Uid(1017), "Play top card of villain deck to gain +2 attack?", noYes, YesWith(Flag("play") + ' ')},
        {43, Uid(1015), "Gain a wound?", noYes, yes},
        {45, Uid(1036), "Do you want a Baillie Tumblewick?", noYes, yes},
        {47, Uid(kShieldUid), AvoidWoundText, noYes, YesWith(Flag("reveal"))},
        {54, Uid(1061), "Choose a player to Reveal the top card of their deck", Players, NamedSeat},
        {64, Scheme(9), RansomText, noYes, yes},
        {67, Uid(1079), "Do you want to draw the top card of your deck?", noYes, yes},
        {68, NamedCard, "FLYING: Put this card on the top of your deck?", noYes, yes},
        {69, SourceCard, kAsSent, ChoicesAboutCard("NO", "YES"), YesWithCard},
        {70, Uid(1010), "Do you want to return this card to your hand?", noYes, yes},
        {73, kAsSent, kAsSent, TwoCards, yes},
        {kSpendAgainstFear, Scheme(kFearScheme), ResistFearText, Points, SpentPoints},
        {77, kAsSent, kAsSent, Classes, NamedClass},
        {78, kAsSent, kAsSent, Amount, ChosenAmount},
        {82, SpecialVillager(4), "Guess Zero or Not Zero, draw the top card of your deck if you guessed its cost.",
         CostGuess, Guess},
        {83, SpecialVillager(5), "Choose a Hero name.", HeroNames, ChosenHero},
        {88, NamedCard, ReturnAllyText, noYes, yes},
    };
    // clang-format on
}

}  // namespace prompts
