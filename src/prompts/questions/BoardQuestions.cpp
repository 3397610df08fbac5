// Questions that are answered with a card or a space of the city, the HQ or the mastermind.

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SlotSelection.h"

namespace prompts {
namespace {

constexpr int kWandererUid = 2034;
// Indices of city spaces, in the numbering that citySlotSelection uses.
constexpr int kForest = 2, kMountains = 4;
// Prompt numbers that the functions below branch on, named so that the table rows and the branches
// cannot drift apart.
constexpr int kCaptureVillager = 32, kMoveAnywhere = 39;

// Cards and texts.

QString CurrentScheme(const Prompt&) {
    return CardDataBase::TitleOfScheme(UISchemeManager::CurrentNumber());
}

Rich RecruitThaumwrightText(const Prompt&) {
    return "RECRUIT A " + Icon("Thaumwrights") + " HERO FROM THE GUILD HALL.";
}

Rich RecruitMagicOrRangedText(const Prompt&) {
    return "RECRUIT A " + Icon("Magic") + "OR " + Icon("Ranged") + " HERO FROM THE GUILD HALL.";
}

// The limit is read from gearlingsInKOpile, so a prompt that holds 4 there reads "less than 4".
QString AttackWeakerText(const Prompt& prompt) {
    return "Select a Villain or Mastermind to attack that is less than " + QString::number(prompt.gearlingsInKOpile);
}

QString MoveWandererText(const Prompt&) {
    return "SELECT FOREST OR MOUNTAINS TO MOVE " + CardDataBase::TitleOfUid(kWandererUid).toUpper();
}

// Screens.

Show Hq(const QString& title = kNoTitle, const QString& done = kRequired) {
    // Captures by value, because the returned function is kept in the question table long after
    // the arguments are gone.
    return [=](Prompt& prompt) {
        Allow({location::HQ});
        OpenLayout(prompt, "ChooseFromHQ", title, {}, done);
    };
}

Show City(const QString& title = kNoTitle, const QString& done = kRequired) {
    return [=](Prompt& prompt) {
        Allow({location::City});
        OpenLayout(prompt, "ChooseFromCity", title, {}, done);
    };
}

void CityOrMastermind(Prompt& prompt) {
    Allow({location::City, location::Mastermind});
    OpenLayout(prompt, "ChooseFromCityMastermind", kNoTitle, {}, kRequired);
}

// The combined layout has a city half and an HQ half, each with its own text, card and Done
// button. Both are filled at once, so the player can change halves without anything being set
// again. It opens on the city half.
void OpenCityAndHq(const Prompt& prompt, const QString& layout, const QString& done) {
    Allow({location::City, location::HQ, location::Mastermind});
    screen::Open(layout);
    screen::OpenInPart("Prompt_City_HQ_group", "city");
    // Capturing a villager is the one question that shows its card through SetPlainCard.
    const auto setCard = prompt.prompt == kCaptureVillager ? screen::SetPlainCard : screen::SetCard;
    for (const char* half : {"var_PromptText_City", "var_PromptText_HQ"}) screen::SetText(half, prompt.displayText);
    for (const char* half : {"PromptCard_City", "PromptCard_HQ"}) setCard(half, prompt.card);
    for (const char* half : {"Done_City", "Done_HQ"}) screen::ShowPart(half, done == kOptional);
}

/// Villains stand in the city, but in one scheme also in the HQ; there the server says where those it means are, and
/// a question that names no place, or one place of neither kind, has no screen.
bool HasVillainScreen(const Prompt& prompt) {
    // Outside this scheme the locations are not looked at, so a prompt without them still has a
    // screen.
    if (UISchemeManager::CurrentNumber() != schemes::kTraitors) return true;
    if (!prompt.locations) return false;
    const Names& places = *prompt.locations;
    // An empty list or a list of two passes, and so does a single "city" or "hq". A single
    // "mastermind" does not.
    return places.size() != 1 || places[0] == "city" || places[0] == "hq";
}

// Picks the screen when the question is shown, not when the table is built, because the scheme is
// known only then. In the traitors scheme, locations of "city" and "hq" open the combined layout,
// "city" alone runs inCityOnly, and "hq" alone opens the HQ screen. In other schemes `usually`
// runs whatever the locations say.
Show Villains(const Show& usually, const Show& inCityOnly, const QString& combined, const QString& done = kRequired) {
    return [=](Prompt& prompt) {
        if (UISchemeManager::CurrentNumber() != schemes::kTraitors) return usually(prompt);
        if (!HasVillainScreen(prompt)) return;
        // The dereference relies on HasVillainScreen having turned away a prompt without
        // locations.
        const Names& places = *prompt.locations;
        if (places.size() != 1) return OpenCityAndHq(prompt, combined, done);
        if (places[0] == "city") return inCityOnly(prompt);
        Hq(kNoTitle, done)(prompt);
    };
}

/// For the questions whose countdown would otherwise run with nothing on screen to answer.
Show TimedOnScreen(const Show& show) {
    // Rows that use this wrapper set timed to false in the table, and the countdown is started
    // here instead, after the screen has been opened.
    return [=](Prompt& prompt) {
        show(prompt);
        if (HasVillainScreen(prompt)) Match().SetCircleTimer(prompt.timer);
    };
}

void VillainOrMastermind(Prompt& prompt) {
    Villains(CityOrMastermind, CityOrMastermind, "ChooseFromCityHQ")(prompt);
}

void Captor(Prompt& prompt) {
    // This changes the prompt itself, so whatever reads alsoFrom afterwards finds the mastermind
    // there as well.
    prompt.alsoFrom.push_back("mastermind");
    VillainOrMastermind(prompt);
}

void VillainForForest(Prompt& prompt) {
    const Show city = City(kNoTitle, kOptional);
    // Holding `city` by reference works because the Show built from this lambda is run before the
    // function returns. It could not be stored in the table like the others.
    const auto withMastermind = [&](Prompt& asked) {
        city(asked);
        Allow({location::Mastermind});
    };
    Villains(city, withMastermind, "ChooseFromCityHQVillains", kOptional)(prompt);
}

// The HQ together with the city or the mastermind needs the combined layout, so that pair is
// tested first. The city without the HQ gets the layout it shares with the mastermind, and the HQ
// alone gets its own. A list with neither city nor HQ opens nothing.
void PlacesAsSent(Prompt& prompt) {
    const Names& places = prompt.alsoFrom;
    const bool city = places.Contains("city"), hq = places.Contains("hq");
    if (hq && (city || places.Contains("mastermind"))) return OpenCityAndHq(prompt, "ChooseFromCityHQ", kRequired);
    if (city) return CityOrMastermind(prompt);
    if (hq) Hq()(prompt);
}

// Opens the screen for a two-step answer: MoveVillain takes a villain from the city first and a
// city space second, so both kinds of place are allowed here.
void VillainThenSpace(Prompt& prompt) {
    const bool optional = prompt.prompt == kMoveAnywhere || prompt.cardName == CardDataBase::TitleOfSpecialVillager(1);
    City(kNoTitle, Shown(optional))(prompt);
    Allow({location::citySlot});
}

// The pick is a space and not a card, and just the two named spaces are offered.
void ForestOrMountains(Prompt& prompt) {
    Allow({location::citySlot});
    OpenLayout(prompt, "ChooseFromCity", kNoTitle, {}, kRequired);
    Board().citySlotSelection->Show({kForest, kMountains});
}

// Serves both as the cleanup of the move questions and as the last step of MoveVillain, so that no
// villain index or marked space is carried into the next question.
void ClearSpaces(Prompt&) {
    Board().promptSelections.clear();
    Board().citySlotSelection->ShowAll(false);
}

void EndWandering(Prompt& prompt) {
    AllowRequests(prompt);
    ClearSpaces(prompt);
}

// Answers.

Reply NameAndIndex(const Pick& pick) {
    return pick.With(Field("name", pick.name) + Field("index", pick.index));
}

Reply RecruitOrPass(const Pick& pick) {
    // This button is recognised by name before the general path, and its reply goes through
    // Unspent instead of OrDone.
    if (pick.name == "Done_SendToPlayer") return Unspent(Done)(pick);
    return OrDone(From({"hq"}, NameAndIndex))(pick);
}

Reply CityIndex(const Pick& pick) {
    return pick.With(Field("cityIndex", pick.index));
}

Reply VillainIndex(const Pick& pick) {
    return pick.With(Field("villainIndex", pick.index) + Field("location", pick.place));
}

// The mastermind is sent by place alone, while a card in the city or the HQ needs its index too.
Reply Enemy(const Pick& pick) {
    return pick.place == "mastermind" ? pick.With(Field("location", pick.place)) : IndexAndPlace(pick);
}

/// The server goes on as after an attack on the pick.
Answer Attacking(const QStringList& places, const Answer& answer) {
    return From(places, [=](const Pick& pick) {
        // The picked object is recorded on the player and in the prompt before the reply is built,
        // so `answer` already finds it in both.
        LocalPlayer().attackedVillain = pick.prompt.namedVillain = pick.object;
        return answer(pick);
    });
}

/// Choosing another villain before a space replaces the first.
void OfferSpacesFor(const Pick& villain) {
    // Assigning a list of one, instead of appending, is what makes a second villain replace the
    // first.
    Board().promptSelections = {villain.index};
    const bool anywhere = villain.prompt.prompt == kMoveAnywhere;
    // For a move to an adjacent space this call first clears the marks left by an earlier villain.
    // ShowAdjacent then marks the neighbours of the new one.
    Board().citySlotSelection->ShowAll(anywhere);
    if (!anywhere) Board().citySlotSelection->ShowAdjacent(villain.index);
}

// Works in two steps that share promptSelections. Picking the villain at city index 3 stores 3,
// marks the spaces and returns an empty reply. Picking space 1 then sends currentIndex 3 and
// newIndex 1. A space picked before any villain also gives an empty reply.
Reply MoveVillain(const Pick& pick) {
    if (pick.place == "city") OfferSpacesFor(pick);
    if (pick.place != "citySlot" || Board().promptSelections.empty()) return {};

    // The villain's index has to be read before ClearSpaces empties the list.
    QString fields = Field("currentIndex", Board().promptSelections.front()) + Field("newIndex", pick.index);
    if (pick.prompt.prompt == kMoveAnywhere) fields += Field("location", "city");
    ClearSpaces(pick.prompt);
    return pick.With(fields);
}

}  // namespace

// A row holds the prompt number, the card to show, the text, the screen and the answer, then an
// optional cleanup and whether the question is timed. A new row must pair a screen with an answer
// that accepts the places the screen allows.
List<Question> BoardQuestions() {
    // Several rows share these two, so a change here alters each of those questions.
    const Answer hqIndex = From({"hq"}, Index), enemy = Attacking({"city", "hq", "mastermind"}, Enemy);
    // clang-format off
    return {
        {7, Uid(3003), RecruitThaumwrightText, Hq("Fight"), From({"hq"}, NameAndIndex)},
        {8, kAsSent, "KO A HERO THAT COSTS 6 OR LESS FROM THE GUILD HALL.", Hq("Villain Escape"), hqIndex},
        {14, Uid(3004), RecruitMagicOrRangedText, Hq("Fight", kOptional), RecruitOrPass, AllowRequests},
        {18, Uid(3008), "Choose a villain to Defeat", City("Fight"), Attacking({"city"}, CityIndex)},
        {28, Uid(1003), "Choose a villain with a villager", Captor, enemy},
        {kCaptureVillager, Uid(1012), "Choose a villain to capture a villager",
         Villains(City(), CityOrMastermind, "ChooseFromCityHQ"), VillainIndex},
        {kMoveAnywhere, NamedCard, "Move a villain to a different Calderis spot", VillainThenSpace,
         OrDone(MoveVillain, Done), ClearSpaces},
        {40, Uid(1039), AttackWeakerText, VillainOrMastermind, enemy},
        {49, CurrentScheme, "PICK A HERO COSTING 6 OR LESS TO PUT UNDER THE HERO DECK.", Hq("Scheme Twist"), hqIndex},
        {50, CurrentScheme, "KO A HERO THAT COSTS 6 OR LESS FROM THE GUILD HALL.", Hq("scheme Twist"), hqIndex},
        {53, Uid(kWandererUid), MoveWandererText, ForestOrMountains, Index, EndWandering},
        {57, Uid(1067), "Move a villain to the Forest", TimedOnScreen(VillainForForest), OrDone(IndexAndPlace), nullptr,
         /*timed*/ false},
        {61, Uid(1075), "RECRUIT A HERO FOR FREE", Hq(), IndexAt("hq")},
        {62, Scheme(12), "KO A HERO FROM THE GUILD HALL", Hq("scheme Twist"), hqIndex},
        {71, NamedCard, "Move a villain to an adjacent Calderis space", VillainThenSpace, OrDone(MoveVillain, Done),
         ClearSpaces},
        {72, Uid(1097), "Defeat a Villain of 5 or 6 attack",
         TimedOnScreen(Villains(City(), City(), "ChooseFromCityHQVillains")), Attacking({"city", "hq"}, IndexAndPlace),
         nullptr, /*timed*/ false},
        {76, Scheme(16), kAsSent, Hq(), Listed(Index)},
        {81, kAsSent, kAsSent, PlacesAsSent, Listed(IndexAndPlace), nullptr, /*timed*/ false},
    };
    // clang-format on
}

}  // namespace prompts
