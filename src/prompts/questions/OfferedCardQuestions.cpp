// Questions that lay cards out, to be picked or to be given their places.

#include "board/flights/CardPlayerDeck.h"
#include "board/overlays/CardUI.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/states/States.h"
#include "prompts/answers/AnswerRecords.h"
#include "prompts/ordering/SelectionController.h"
#include "prompts/questions/Questions.h"

namespace prompts {
namespace {

constexpr int kGaleUid = 3015;
// Distance between the centres of neighbouring cards laid out for sorting.
constexpr float kSortedSpacing = 2.5f;

// A prompt without card names is treated as one that offers no cards.
Names Offered(const Prompt& prompt) {
    return prompt.cardNames.value_or(Names());
}

// Cards to pick.

void Row(Prompt& prompt, const QString& done) {
    screen::Open("ChooseFromCardArray", prompt.displayText, {prompt.card, done});
    Queue().SpawnPromptCards(Offered(prompt));
}

void OneOfRow(Prompt& prompt) {
    Allow({location::Prompt});
    Row(prompt, kRequired);
}

// Seats and cards are matched by position, so a card without an object is skipped but still uses
// up its index. Cards must already have been spawned when this runs.
void NameOwners(const Prompt& prompt) {
    const List<Card>& cards = Queue().promptCardList;
    for (int i = 0; i < cards.size(); ++i) {
        if (!cards[i].obj) continue;
        const auto plate = cards[i].obj->Add<CardUIPlayerName>();
        plate->Initialize();
        plate->LabelNamed("name Text")->SetText(Match().names.ValueOr(prompt.playerIndicies.ValueOr(i, -1)));
    }
}

void OnePlayersCard(Prompt& prompt) {
    OneOfRow(prompt);
    NameOwners(prompt);
}

void CardsToTick(Prompt& prompt) {
    Row(prompt, kOptional);
    NameOwners(prompt);
    for (const Card& card : Queue().promptCardList) {
        if (!card.obj) continue;
        const auto box = card.obj->Add<CardUICheckBox>();
        box->Initialize();
        // Each box starts with its states closed.
        box->states->CloseAll();
    }
}

// The ticks lie in promptSelections, which the questions about moving a villain use too. If they
// stayed there, a later question could take them for its own.
void ForgetTicks(Prompt&) {
    Board().promptSelections.clear();
}

// One pick answers the question, so the Done group is hidden after the layout has been opened.
Show OneOfList(const QString& title) {
    return [=](Prompt& prompt) {
        Allow({location::Prompt});
        OpenLayout(prompt, "ChooseFromCardArrayScroll", title, {}, kRequired);
        screen::ShowPart("DoneGroup_find", false);
        Queue().SpawnPromptCardsScroll(Offered(prompt), screen::Part("Content"));
    };
}

Reply CardName(const Pick& pick) {
    return pick.With(Field("cardName", pick.name));
}

/// A card whose seat is not given is nobody's to name.
Reply Owner(const Pick& pick) {
    // The picked card's index looks up the seat: with seats 2 and 0, the second card sends
    // playerIndex 0. Seat 0 is valid, so only negative values are refused.
    const int seat = pick.prompt.playerIndicies.ValueOr(pick.index, -1);
    if (seat < 0) return {};
    return pick.With(Field("playerIndex", seat));
}

// Sends the positions of the ticked cards as text, in the order in which they are stored.
// Positions 0 and 2 become "0" and "2", and no ticks give an empty array, which is a proper answer
// here.
Reply Ticked(const Pick& pick) {
    SendCardArray answer;
    answer.promptResponse = pick.prompt.prompt;
    for (const int index : Board().promptSelections) answer.cardArray.push_back(QString::number(index));
    return {json::Write(answer)};
}

// Cards to give their places.

/// Without `labels` the panel keeps those of its scene.
void OpenOrdering(const Prompt& prompt, const QString& layout, const Names& labels = {}) {
    screen::Open(layout, prompt.displayText, {prompt.card, kOptional});
    // The labels are set after the screen has been opened, because they belong to the panel that
    // is then on show.
    if (!labels.empty()) SelectionController::OnShow()->SetNames(labels);
}

void LayOutToSort(const Names& names) {
    // The panel gives each card its place by name, so one without a name is left out.
    Names named;
    std::ranges::copy_if(names, std::back_inserter(named), [](const QString& name) { return !name.isEmpty(); });
    for (int i = 0; i < named.size(); ++i) {
        // Centres the row on kShowcase. Three cards stand at -2.5, 0 and 2.5, and two at -1.25 and
        // 1.25. Dividing by a float matters, since an integer division would push an even number
        // of cards off centre.
        const QVector3D offset(kSortedSpacing * (i - (named.size() - 1) / 2.f), 0, 0);
        const auto card = Board().MakeCard(named[i], kShowcase + offset, board::kFaceUp, 1);
        Queue().promptCardList.push_back({card, true, named[i]});
    }
    // The panel takes the cards from those just added, so this comes last. There may be no panel,
    // as SortTopOfDeck opens none for some counts.
    if (const auto panel = SelectionController::OnShow()) panel->SetSelectedCards();
}

void KoOne(Prompt& prompt) {
    OpenOrdering(prompt, "15");
    LayOutToSort(Offered(prompt));
}

void SortThree(Prompt& prompt) {
    Names labels{prompt.displayText.Plain(), prompt.card, kOptional};
    // Both sides are put in upper case, so the comparison does not depend on how the name was
    // written.
    const QString cause = prompt.cardName.toUpper();
    if (cause == CardDataBase::TitleOfUid(kGaleUid).toUpper()) {
        // The text must be replaced before OpenOrdering, which reads it from the prompt. The
        // labels have to match the keys in ThreeSorted letter for letter.
        prompt.displayText = "KO A CARD, DISCARD A CARD, PUT ONE BACK.";
        labels = {"KO", "DISCARD", "PUT BACK"};
    } else if (cause == "MIRELLE AMULET") {
        prompt.displayText = "KO A CARD, DISCARD A CARD, DRAW A CARD.";
        labels = {"KO", "DISCARD", "DRAW"};
    }
    OpenOrdering(prompt, "17", labels);
    LayOutToSort(Offered(prompt));
}

// Cards bound for the hand are drawn at once, and the rest are laid out. There are panels for two
// and three cards; with any other count the cards are laid out without one.
void SortTopOfDeck(Prompt& prompt) {
    LocalPlayer().DrawCards(prompt.PutHand);
    const int count = prompt.PutDeck.size();
    if (count == 2 || count == 3) OpenOrdering(prompt, count == 2 ? "41 2" : "41 3");
    LayOutToSort(prompt.PutDeck);
}

// Cleanup for prompt 41. Prompt 58 has the same screen and answer but does not send the cards back
// this way.
void ReturnToDeck(Prompt&) {
    if (!CardPlayerDeck::Reference) return Log::SendToServer("PromptManager PromptDone 41: CardPlayerDeck is null");
    CardPlayerDeck::Reference->ReturnCardsToDeck();
}

// When `matched` is set, the first card goes to the hand and two to the deck. DeckStacked tests
// the same flag and must use the same labels.
void StackDeck(Prompt& prompt) {
    OpenOrdering(prompt, "17",
                 prompt.matched ? Names{"HAND", "DECK 1", "DECK 2"} : Names{"DECK 1", "DECK 2", "DECK 3"});
    LayOutToSort(Offered(prompt));
}

void HeroForEachPlayer(Prompt& prompt) {
    // The players' names serve as labels, so placing a hero under a label assigns it to that
    // player.
    OpenOrdering(prompt, "23", Match().names);
    if (UISchemeManager::CurrentNumber() != schemes::kTraitors) return;
    const Numbers barred = prompt.cardIndicies.value_or(Numbers());
    for (int slot = 0; slot < board::kSlots; ++slot) {
        const auto card = Board().hqList[slot].obj;
        // The numbers run parallel to the HQ slots, and a 1 bars the slot: 0, 1, 0 marks just the
        // second hero. Empty slots are passed over.
        if (card && barred.ValueOr(slot) == 1) card->Add<CardUIX>()->Initialize();
    }
}

// Runs whatever the scheme is, and cards without a mark are left alone.
void LiftBars(Prompt&) {
    for (const Card& card : Board().hqList) {
        if (const auto bar = ComponentOf<CardUIX>(card.obj)) bar->DestroyUI();
    }
}

// The Done button is not part of the panel, so the panel on show is used for it. Otherwise the
// picked object itself must carry the panel; if it does not, the callers return an empty reply.
Ref<SelectionController> PanelOf(const Pick& pick) {
    return pick.Is("DONE") ? SelectionController::OnShow() : pick.object->Find<SelectionController>();
}

/// Where in the answer the card under each label goes.
using Slots = QHash<QString, int>;

// Turns the panel into an array whose order is set by slotOfLabel and not by the order on screen.
// A card under "DISCARD" mapped to 1 goes to cardArray[1] wherever that label stands. Each slot
// number must be below the number of selectionObjects, which sets the size of the array.
Reply Sorted(const Pick& pick, const Slots& slotOfLabel, const QString& indexedLabel = {}) {
    const auto panel = PanelOf(pick);
    if (!panel) return {};

    SendCardArray answer;
    answer.promptResponse = pick.prompt.prompt;
    answer.cardArray.resize(panel->selectionObjects.size());
    for (int place = 0; place < panel->selectionObjects.size(); ++place) {
        const SelectionObject& entry = *panel->selectionObjects[place];
        // An unknown label or an empty place is skipped, and its slot in the array stays empty.
        if (!slotOfLabel.contains(entry.name) || !entry.selectedCard) continue;
        // The engine object's name can carry this suffix, which is not part of the card's name.
        answer.cardArray[slotOfLabel[entry.name]] = entry.selectedCard->Name().remove("(Clone)");
        // cardIndex is the position in the panel, which can differ from the slot in the array.
        if (entry.name == indexedLabel) answer.cardIndex = place;
    }
    return {json::Write(answer)};
}

Reply OneKnockedOut(const Pick& pick) {
    return Sorted(pick, {{"KO", 0}, {"Put Back", 1}}, "KO");
}

Reply ThreeSorted(const Pick& pick) {
    // "PUT BACK" and "DRAW" can share slot 2 because SortThree shows one or the other.
    return Sorted(pick, {{"KO", 0}, {"DISCARD", 1}, {"PUT BACK", 2}, {"DRAW", 2}});
}

Reply TopOfDeckSorted(const Pick& pick) {
    // These labels come from the scene, and the lookup is case-sensitive, so "Put Back" here is a
    // different key from "PUT BACK" above.
    return Sorted(pick, {{"KO", 0}, {"Discard", 1}, {"Put Back", 2}});
}

Reply DeckStacked(const Pick& pick) {
    if (pick.prompt.matched) return Sorted(pick, {{"HAND", 0}, {"DECK 1", 1}, {"DECK 2", 2}});
    return Sorted(pick, {{"DECK 1", 0}, {"DECK 2", 1}, {"DECK 3", 2}});
}

// Sends the order that the panel works out, with no table of labels, since the labels here are the
// players' names.
Reply PlayerOrder(const Pick& pick) {
    const auto panel = PanelOf(pick);
    if (!panel) return {};
    SendPlayerOrder answer;
    answer.promptResponse = pick.prompt.prompt;
    answer.playerOrder = panel->GetPlayerOrder();
    return {json::Write(answer)};
}

}  // namespace

// The sorting rows depend on labels that agree between screen and answer. When either is changed,
// the other has to follow, or cards are dropped from the reply without an error.
List<Question> OfferedCardQuestions() {
    // clang-format off
    return {
        {15, Uid(4000), "KO A CARD\nPUT THE OTHER BACK ON YOUR DECK.", KoOne, OneKnockedOut},
        {17, NamedCard, kAsSent, SortThree, ThreeSorted},
        {23, Uid(2012), "Choose a Hero in the Guild Hall for each player", HeroForEachPlayer, PlayerOrder, LiftBars},
        {41, Uid(1047), "Reorder cards", SortTopOfDeck, TopOfDeckSorted, ReturnToDeck},
        {51, Uid(3018), "JOWLSY WILL FEAST ON THE PLAYER YOU CHOOSE", OnePlayersCard, Owner},
        {kTickCardsToDiscard, Uid(1062), "Choose any number of these cards to be discarded", CardsToTick, Ticked,
         ForgetTicks},
        {58, Uid(1068), "Reorder cards", SortTopOfDeck, TopOfDeckSorted},
        {63, Uid(3021), "CHOOSE A TACTIC TO SHUFFLE BACK INTO QUESSA'S MASTERMIND TACTICS", OneOfRow, CardName},
        {65, Scheme(10), "PUT AN DRUBB VILLAIN ON TOP OF THE VILLAIN DECK", OneOfList("Scheme Twist"), CardName},
        {80, Uid(3027), kAsSent, OneOfList(kNoTitle), CardName},
        {84, SpecialVillager(5), kAsSent, StackDeck, DeckStacked},
    };
    // clang-format on
}

}  // namespace prompts
