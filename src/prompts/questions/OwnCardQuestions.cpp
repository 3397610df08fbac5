// Questions that are answered with one of the player's own cards: from the hand, the played row or a pile.

#include "board/piles/ViewPiles.h"
#include "prompts/questions/Questions.h"

namespace prompts {
namespace {

// Cards and texts.

QString MatchMastermind(const Prompt&) {
    // Read at the moment of asking, because the table is built once and a fixed value would go on
    // naming the mastermind of whichever match was running then.
    return Match().gameStateData.mastermind;
}

// The card already in the prompt wins, and the title of 3007 is looked up only when that one is
// empty. The prompt is const here, so the look-up goes into a local copy, which Question::Ask then
// stores in prompt.card.
QString CauseOfDiscard(const Prompt& prompt) {
    QString card = prompt.card;
    if (card.isEmpty()) Uid(3007).WriteTo(card, prompt);
    return card;
}

QString KoFromDiscardText(const Prompt& prompt) {
    // A count of 0 or 1 gives the singular, so iterations = 3 reads "KO 3 HEROES FROM YOUR
    // DISCARD."
    const QString heroes = prompt.iterations < 2 ? "A HERO" : QString::number(prompt.iterations) + " HEROES";
    return "KO " + heroes + " FROM YOUR DISCARD.";
}

Rich KeepHeroText(const Prompt& prompt) {
    return "CHOOSE ONE OF YOUR " + Icon(prompt.type) + " HEROES TO KEEP FOR NEXT TURN.";
}

QString KoHeroesText(const Prompt& prompt) {
    return "KO " + QString::number(prompt.iterations) + " of your heroes";
}

Rich RevealHeroText(const Prompt&) {
    return "Reveal a " + Icon("Thaumwrights") + " hero to draw a card";
}

Rich KoGearlingText(const Prompt&) {
    return "You may KO a " + Icon("Gearlings") + " card from Hand or Discard pile";
}

Rich CopyGearlingText(const Prompt&) {
    return "Play a copy of one of your " + Icon("Gearlings") + " heroes";
}

// The discard is tested first, so with both rows empty the text names the hand. SentHandOrDiscard
// tests in the same way and opens the hand in that case; keep the two in step.
QString KoAnyCardText(const Prompt& prompt) {
    if (prompt.discard.empty()) return "KO a card from your Hand";
    return prompt.hand.empty() ? "KO a card from your Discard" : "KO a card from Hand or Discard pile";
}

QString SetupBonusText(const Prompt&) {
    // The id counts from 0 and equals the number of extra cards: id 2 gives "You are seat 3. You
    // Drew 2 extra cards."
    const int seat = LocalPlayer().id;
    return "You are seat " + QString::number(seat + 1) + ". You Drew " + QString::number(seat) + " extra card" +
           (seat > 1 ? "s" : "") + ". Discard down to 6 cards.";
}

// Screens.

Show Hand(const QString& title = kNoTitle, const QString& done = kRequired) {
    // Title and done are captured by copy, since the returned function sits in the question table
    // long after this call's arguments are gone.
    return [=](Prompt& prompt) {
        Allow({location::Hand});
        OpenLayout(prompt, "ChooseFromHand", title, "HAND", done);
    };
}

Show Played(const QString& title = kNoTitle, const QString& done = kRequired) {
    return [=](Prompt& prompt) {
        Allow({location::Played});
        OpenLayout(prompt, "ChooseFromHand", title, "PLAYED", done);
    };
}

/// A place kept for a card that could not be read holds none to choose.
bool HoldsNoCard(const List<Card>& cards) {
    // True for an empty row as well, so callers need no separate test for one.
    return std::ranges::none_of(cards, [](const Card& card) { return bool(card.obj); });
}

Show HandOrPlayed(const QString& title = kNoTitle, const QString& done = kRequired) {
    return [=](Prompt& prompt) {
        // The rows are examined when the question is shown, not when the table is built. If only
        // one row holds a card, just that place is allowed and opened; if neither does, the played
        // row is opened, as the hand is tested first.
        if (HoldsNoCard(Board().hand)) return Played(title, done)(prompt);
        if (HoldsNoCard(Board().played)) return Hand(title, done)(prompt);
        Allow({location::Hand, location::Played});
        // On another player's turn the played row is theirs.
        OpenLayout(prompt, LocalPlayer().isMyTurn() ? "ChooseFromHandPlayed" : "ChooseFromHand", title, "HAND", done);
    };
}

void OpenDiscard(const Prompt& prompt, const QString& title, const QString& done) {
    // Allows the place and opens the layout, but does not fill the pile viewer. SentDiscard does
    // that with the offered cards, Gearlings without passing a list.
    Allow({location::Discard});
    OpenLayout(prompt, "ChooseFromDiscard", title, "DISCARD", done);
}

Show SentDiscard(const QString& title, const QString& done) {
    return [=](Prompt& prompt) {
        OpenDiscard(prompt, title, done);
        ViewPiles::Reference->ViewDiscardForPrompt(prompt.discard);
    };
}

void HandOrDiscard(Prompt& prompt) {
    Allow({location::Hand, location::Discard});
    OpenLayout(prompt, "ChooseFromHandDiscard", kNoTitle, "HAND", kOptional);
}

void AmbushDiscard(Prompt& prompt) {
    // For any other origin no layout is opened and no place is allowed; the card and the text have
    // been written by then.
    if (prompt.from == "discard") SentDiscard("Ambush", kRequired)(prompt);
}

void HeroToKeep(Prompt& prompt) {
    // Only a screen that is filled part by part gets the title here; the other way of opening
    // receives an empty one.
    HandOrPlayed(IsFilledDirectly(prompt) ? "Fight" : kNoTitle)(prompt);
}

void VictoryPile(Prompt& prompt) {
    Allow({location::Victory});
    // The discard layout serves the victory pile too, and the panel name tells them apart.
    OpenLayout(prompt, "ChooseFromDiscard", "Fight", "VICTORY", kRequired);
    ViewPiles::Reference->ViewVictoryForPrompt();
}

void CardForVillager(Prompt& prompt) {
    prompt.alsoFrom.push_back("discard");
    // Only the discard flag alone leads straight to the discard. With both flags set, or neither,
    // the combined layout opens on the hand.
    if (prompt.cardsInDiscard && !prompt.cardsInHand) return OpenDiscard(prompt, kNoTitle, kOptional);
    HandOrDiscard(prompt);
}

void Gearlings(Prompt& prompt) {
    prompt.alsoFrom.Append({"hand", "discard"});
    if (prompt.gearlingsInHand && prompt.gearlingsInDiscard) return HandOrDiscard(prompt);
    if (prompt.gearlingsInHand) return Hand(kNoTitle, kOptional)(prompt);
    // With neither flag set nothing is opened and no place is allowed, although both places have
    // been added to alsoFrom.
    if (!prompt.gearlingsInDiscard) return;
    OpenDiscard(prompt, kNoTitle, kOptional);
    ViewPiles::Reference->ViewDiscardForPrompt();
}

void SentHandOrDiscard(Prompt& prompt) {
    if (!prompt.discard.empty() && !prompt.hand.empty()) return HandOrDiscard(prompt);
    // Hand and SentDiscard each allow their own place, so this line adds the other one. The mask
    // thus holds both places even though only one of them is opened.
    Allow({prompt.discard.empty() ? location::Discard : location::Hand});
    (prompt.discard.empty() ? Hand(kNoTitle, kOptional) : SentDiscard(kNoTitle, kOptional))(prompt);
}

void Anywhere(Prompt& prompt) {
    Allow({location::Hand, location::Discard, location::Played});
    OpenLayout(prompt, "ChooseFromHandPlayedDiscard", kNoTitle, "HAND", kOptional);
}

void SetupBonus(Prompt& prompt) {
    Allow({location::Hand});
    // Opens its screen without OpenLayout, so no card or title is among the variables: just the
    // panel and "Done".
    screen::Open("SetupBonus", prompt.displayText, {"HAND", kRequired});
}

void ClosePiles(Prompt&) {
    ClosePileViewer();
}

// Answers.

Reply HeroNotWound(const Pick& pick) {
    // A card whose name contains "Wound" gets an empty reply unless it was picked from the hand,
    // where it is answered like any other card.
    return pick.place != "hand" && pick.name.contains("Wound") ? Reply() : IndexAndPlace(pick);
}

/// The cards stay where they are, so the same one could be named twice.
Reply NotPickedBefore(const Pick& pick) {
    // Places in the hand and in the played row are counted separately, so each has its own list:
    // index 2 of the hand does not block index 2 of the played row. A second pick of index 2 from
    // the same row gets an empty reply. The lists belong to the prompt, so they last as long as it
    // does.
    Numbers& picked = pick.place == "hand" ? pick.prompt.koIndicies : pick.prompt.pickedPlayed;
    if (picked.Contains(pick.index)) return {};
    picked.push_back(pick.index);
    return IndexAndPlace(pick);
}

Reply PassedOn(const Pick& pick) {
    // The local player's id travels with the index of the card.
    return pick.With(Field("cardIndex", pick.index) + Field("playerId", LocalPlayer().id));
}

Answer OrDismiss(const Answer& answer, const Answer& decline) {
    // A "DISMISS" pick is tested before the normal answer can treat it as a card. The same decline
    // also goes to OrDone, so both ways out send the same reply.
    return OrDone([=](const Pick& pick) { return pick.Contains("DISMISS") ? decline(pick) : answer(pick); }, decline);
}

}  // namespace

// A row gives number, card, text, show, answer, end and timed, in the order of the struct's
// fields. The last two may be left out, but a row that sets timed must spell out the end before
// it, as 75 does with nullptr. FindQuestion builds the table once and keeps it, so anything that
// depends on the match or the prompt has to be a function, not a value. kAsSent leaves the
// prompt's own card or text in place, and a null show, as in 31, opens nothing.
List<Question> OwnCardQuestions() {
    // Wrapped in From for the hand alone; the rows below take copies of these.
    const Answer handIndex = From({"hand"}, Index), handCard = From({"hand"}, IndexAndPlace);
    const Answer anyHero = OrDone(IndexAndPlace, Unspent(Done));
    // clang-format off
    return {
        {1, Uid(1020), "Choose a card from your hand to put on top of the deck.", Hand(), handIndex},
        {3, kAsSent, kAsSent, HandOrPlayed("Fight"), From({"hand", "played"}, HeroNotWound)},
        {5, Uid(2001), KoFromDiscardText, AmbushDiscard, From({"discard"}, HeroNotWound)},
        {6, kAsSent, KeepHeroText, HeroToKeep, From({"hand", "played"}, NotPickedBefore)},
        {9, MatchMastermind, "DISCARD DOWN TO FOUR CARDS.", Hand("Master Strike"), handIndex},
        {12, CauseOfDiscard, "DISCARD A CARD", Hand(), handCard},
        {13, MatchMastermind, "PUT TWO CARDS ON TOP OF YOUR DECK.", Hand("Master Strike"), handIndex},
        {16, Mastermind(3), "KO A HERO FROM YOUR HAND.", Hand("Master Strike"), handCard},
        {19, Uid(3009), "KO up to 4 cards from your discard pile", SentDiscard("Fight", kOptional), OrDone(Index)},
        {20, Uid(3010), "KO a villain from your victory pile", VictoryPile, From({"victory"}, Index), ClosePiles},
        {26, Uid(2022), KoHeroesText, HandOrPlayed("Fight"), From({"hand", "played"}, IndexAndPlace)},
        {27, Uid(1001), "KO a card from your Hand or Discard to gain a villager", CardForVillager,
         OrDone(From({"hand", "discard"}, IndexAndPlace)), ClosePiles},
        {29, kAsSent, "DISCARD A CARD FROM YOUR HAND.", Hand(), handCard},
        {31, kAsSent, kAsSent, nullptr, handCard},
        {35, Uid(1018), RevealHeroText, HandOrPlayed(kNoTitle, kOptional), anyHero},
        {36, Uid(1036), KoGearlingText, Gearlings, OrDismiss(Listed(IndexAndPlace), Done), ClosePiles},
        {37, kAsSent, "Discard 1 Card", Hand("Villain Escape"), handCard},
        {38, NamedCard, KoAnyCardText, SentHandOrDiscard, OrDismiss(IndexAndPlace, Unspent(DoneSpaced)), ClosePiles},
        {42, Uid(1042), "Choose a card to copy from your played cards", Played(), From({"played"}, Index)},
        {44, Uid(1015), "Choose a card to send to the player on your left", Hand(), From({"hand"}, PassedOn),
         AllowRequests},
        {48, Uid(2001), kAsSent, Hand("Escape"), handIndex},
        {52, Uid(2033), "DISCARD A CARD FROM YOUR HAND", Hand("Ambush"), Index},
        {56, Uid(1065), "YOU MAY KO A CARD", Anywhere, OrDone(IndexAndPlace)},
        {59, Uid(1071), "PUT 2 CARDS ON TOP OF YOUR DECK", Hand(), IndexAt("hand")},
        {60, Uid(1073), "PUT A CARD ON TOP OF YOUR DECK", Hand(), IndexAt("hand")},
        {66, Scheme(11), "DISCARD DOWN TO THREE CARDS.", Hand("Scheme Twist"), handIndex},
        {75, kAsSent, "KO 1 of your non-grey heroes", HandOrPlayed(), anyHero, nullptr, /*timed*/ false},
        {79, kAsSent, kAsSent, Hand(), Index},
        {85, SpecialVillager(2), CopyGearlingText, HandOrPlayed(), anyHero},
        {86, Mastermind(11), "KO A NON GREY HERO FROM YOUR HAND.", Hand("Master Strike"), handCard},
        {87, kAsSent, SetupBonusText, SetupBonus, handIndex},
    };
    // clang-format on
}

}  // namespace prompts
