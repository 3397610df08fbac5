#include "journeys/MatchJourney.h"

#include "board/model/Gameboard.h"
#include "board/motion/CardAnimation.h"
#include "board/piles/ViewPiles.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"
#include "standin/lobby/Matches.h"
#include "standin/wire/Json.h"

using standin::wire::Number;
using standin::wire::Text;

namespace {

/// Four bots' turns at the slowest speed fit in this.
constexpr float kLongestWaitSeconds = 400;
/// Keeps one click from pairing with the one before it, and lets cards come to rest.
constexpr float kPauseSeconds = 0.4f;

/// What the cards show, which is not always what the lists say.
QStringList Faces(const List<Card>& cards) {
    QStringList faces;
    for (const Card& card : cards) faces << (card.obj ? card.obj->Name() : "");
    return faces;
}

void CollectCards(const SceneObject& parent, List<Ref<SceneObject>>& cards) {
    for (const auto& child : parent.Children()) {
        // An object that is not live is skipped with all that lies beneath it.
        if (!child->IsLive()) continue;
        if (!child->IsFlat() && SelectionOf(child)) cards.push_back(child);
        CollectCards(*child, cards);
    }
}

}  // namespace

MatchJourney::MatchJourney() {
    frameSeconds = 1.f / 20;
    // `rig` is looked at when a match is set up, not here, so a test can set it at any time before
    // Deal.
    serverOptions.adjustMatch = [this](standin::MatchSetup& setup) {
        if (rig) rig(setup);
    };
}

void MatchJourney::Deal(int seats, int ownSeat) {
    // Every seat but the player's own stays null. `ownSeat` counts from 0 and must be below
    // `seats`.
    QList<standin::Account*> players(seats, nullptr);
    players[ownSeat] = &AccountOf();
    standin::MatchSetup setup;
    setup.lobbyType = seats > 1 ? standin::LobbyType::Private : standin::LobbyType::Solo;
    server->Get<standin::Matches>().Start(setup, players);
    WaitForOwnMove();
}

standin::Match& MatchJourney::Match() {
    // Looked up at each call. A seat at a table comes before a table that is only watched.
    standin::Matches& matches = server->Get<standin::Matches>();
    standin::HostedMatch* hosted = matches.PlayedBy(AccountOf());
    if (!hosted) hosted = matches.WatchedBy(AccountOf());
    if (!hosted) throw StepError("The player sits at no table");
    return *hosted->match;
}

bool MatchJourney::IsQuiet() {
    const Ref<GameState> state = GameState::Reference;
    // The tests run from the outside in: the state must exist before its player is asked, and
    // Match(), which throws when there is no table, comes last.
    if (!state || !state->gameStart || state->loadingState || state->player->drawingHand) return false;
    return !state->promptManager->isPromptActive() && state->player->canRequest && Match().View().started;
}

// Returns true when a move is due and false when the match is over; throws if neither comes in
// time. The condition does work of its own on the way: it clicks messages away and compares the
// boards.
bool MatchJourney::WaitForOwnMove() {
    bool wasQuiet = false;
    const auto isOver = [&] { return GameState::Reference && GameState::Reference->gameOver; };
    const auto isOwnMove = [&] {
        if (!GameState::Reference || GameState::Reference->loadingState) return false;
        if (isOver()) return true;
        const PromptManager& queue = *PromptManager::Reference;
        if (queue.IsCurrentPrompt(step::Message) || queue.IsCurrentPrompt(step::FocusResponse)) {
            ClickAnyOf({"Done", "Dismiss"});
        }
        const bool quiet = IsQuiet();
        if (quiet && !std::exchange(wasQuiet, quiet) && compareWhenQuiet && !Match().Outcome()) ExpectSameBoard();
        wasQuiet = quiet;
        // Both sides must agree. A question from the server counts although the client is not
        // quiet then, and without advice for this seat the wait goes on, as during another
        // player's turn.
        return (quiet || queue.isCurrentPromptServer()) && Match().Advice(Player::Reference->id);
    };
    if (!WaitUntil(isOwnMove, kLongestWaitSeconds)) throw StepError("The match has come to a stop");
    return !isOver();
}

void MatchJourney::ExpectSameBoard() {
    ++comparisons;
    // HasFailure covers the whole test, so an earlier failure is noted here to keep it from being
    // taken for a difference between the boards.
    const bool hadFailed = HasFailure();
    const standin::MatchView view = Match().View();
    const Gameboard& board = *Gameboard::Reference;
    const Player& player = *Player::Reference;
    SCOPED_TRACE("turn " + std::to_string(view.turnNumber));
    EXPECT_EQ(player.turn, view.turn);
    const bool watching = GameState::Reference->gameStateData.isSpectator;
    // A spectator must see no hand at all, whatever the seat holds.
    EXPECT_EQ(Faces(board.hand), watching ? QStringList() : view.seats[player.id].hand);
    EXPECT_EQ(Faces(board.played), view.seats[view.turn].played);
    EXPECT_EQ(Faces(board.cityList), view.city);
    EXPECT_EQ(Faces(board.hqList), view.hq);
    EXPECT_EQ(board.hqCardsLeftTxt[0]->Text(), QString("%1 Cards Left").arg(view.heroDeckCount));
    EXPECT_EQ(board.villainCardsLeftTxt[0]->Text(), QString("%1 Cards Left").arg(view.villainDeckCount));
    // The attack and recruit points are compared only during the player's own turn, while the
    // victory points below are compared for every seat at any time.
    if (player.isMyTurn()) {
        EXPECT_EQ(player.attackTxt[0]->Text().toInt(), view.seats[view.turn].attack);
        EXPECT_EQ(player.recruitTxt[0]->Text().toInt(), view.seats[view.turn].recruit);
    }
    for (int seat = 0; seat < view.seats.size(); ++seat) {
        const auto points = board.usernames[seat]->Descendant("vpText").As<Label>();
        EXPECT_EQ(points->Text().toInt(), view.seats[seat].victoryPoints) << "seat " << seat;
    }
    if (HasFailure() && !hadFailed) {
        Shot("board-differs");
        throw StepError("The boards differ");
    }
}

void MatchJourney::ExpectTidyTable() {
    // Looked up each time: a rebuilt table is another.
    const auto board = []() -> const Gameboard& { return *Gameboard::Reference; };
    const auto faults = [&] {
        QStringList found;
        List<Ref<SceneObject>> cards;
        CollectCards(*Scenes::Root("Game"), cards);
        for (const auto& card : cards) {
            // Only cards that the board has registered and that can be picked count; others may
            // lie anywhere.
            const bool isTableCard = board().gameSceneObjects.Contains(card) && card->IsPickable();
            if (isTableCard && board().GetLocationEnum(card) == location::None) found << "a stray " + card->Name();
        }
        for (int slot = 0; slot < board::kSlots; ++slot) {
            for (const auto& [card, home] : {std::pair(board().cityList[slot].obj, board().citySlots[slot]),
                                             std::pair(board().hqList[slot].obj, board().hqSlots[slot])}) {
                if (!card) continue;
                // A card may be off by up to 0.3 in distance and 5 in angle, and must be live.
                // Empty slots were skipped above.
                if (!card->IsLive() || Distance(card->Position(), home->Position()) > 0.3f ||
                    AngleBetween(card->Rotation(), board::kFaceUp) > 5) {
                    found << card->Name() + " is out of place";
                }
            }
        }
        return found;
    };
    // Cards may still be moving, so the table has three seconds to become tidy. The faults are
    // gathered afresh at each look, and what is left at the end goes into the message.
    EXPECT_TRUE(WaitUntil([&] { return faults().isEmpty(); }, 3)) << faults().join(", ");
}

// The condition is asked only when a move is due, so it sees a settled table, and it is not asked
// once the match is over.
void MatchJourney::PlayUntil(const std::function<bool()>& condition) {
    while (WaitForOwnMove() && !condition()) Move();
}

void MatchJourney::PlayToTheEnd() {
    PlayUntil([] { return false; });
}

// Makes one move and makes sure that it was sent. Waiting again after the pause matters, since the
// table may have changed or the match ended meanwhile, and the advice must fit the table as it is
// now.
void MatchJourney::Move() {
    while (ClickAnyOf({"Button_NextReveal"})) Wait(kPauseSeconds);
    Wait(kPauseSeconds);
    if (!WaitForOwnMove()) return;
    const auto advice = Match().Advice(Player::Reference->id);
    // Looking into a pile also sends a request, which is no move, so those are taken off: five
    // game requests of which two are "getPiles" count as three.
    const auto gameRequests = [&] { return Sent(R"("game":)").size() - Sent("getPiles").size(); };
    const auto before = gameRequests();
    // A question is answered before anything else is tried, as its advice names a prompt and not
    // an action.
    if (advice->contains("promptResponse")) {
        Answer(*advice);
    } else {
        Act(*advice);
    }
    if (WaitUntil([&] { return gameRequests() > before; }, 3)) return Step();
    Shot("move-failed");
    throw StepError("Nothing was sent for " + QString::fromUtf8(standin::wire::Encode(*advice)));
}

// Each kind of advice has its own gesture, and advice that names none of them means that the turn
// ends. Indexes are places in the client's own lists, which is why the boards must agree before a
// move.
void MatchJourney::Act(const boost::json::object& advice) {
    // Looked up each time: a rebuilt table is another.
    const auto board = []() -> const Gameboard& { return *Gameboard::Reference; };
    const int index = Number(advice, "index");
    // The allies stay in the place of the HQ until they are put away.
    if (board().showAlliesSelectionWindow) Click("UIGameButtons.alliesSelectionButton");
    if (advice.contains("playCard")) return Use(board().hand[Number(advice, "cardIndex")].obj);
    if (advice.contains("attackVillain")) return Use(board().cityList[index].obj);
    if (advice.contains("attackVillainGuild")) return Use(board().hqList[index].obj);
    // The mastermind takes two gestures: the double click, and then a click on a card back, which
    // needs time to appear.
    if (advice.contains("attackMastermind")) {
        Use(board().mastermind);
        Wait(2);
        return Click("Cardback");
    }
    if (advice.contains("recruit")) return Recruit(advice);
    if (advice.contains("focus")) {
        driver.Click(PointOn(board().played[index].obj));
        return Click("focusButton");
    }
    ExpectTidyTable();
    EndTurn();
    // Ending the turn may raise a question first, and the advice already holds its answer: true is
    // the second choice.
    if (PromptManager::Reference->IsCurrentPrompt(step::RestChoice)) {
        Click(advice.at("rest").as_bool() ? "CHOICE2" : "CHOICE1");
    }
}

void MatchJourney::Recruit(const boost::json::object& advice) {
    // Looked up each time: a rebuilt table is another.
    const auto board = []() -> const Gameboard& { return *Gameboard::Reference; };
    // An index means a card in the HQ. Otherwise the advice gives a name, which is the officer's
    // or that of an ally, and the allies must be opened before one can be used. The next Act puts
    // them away.
    if (advice.contains("index")) return Use(board().hqList[Number(advice, "index")].obj);
    const QString name = Text(advice, "name");
    if (name == board().officer->Name()) return Use(board().officer);
    Click("UIGameButtons.alliesSelectionButton");
    Use(board().alliesList[board().GetAlliesIndex(name)].obj);
}

// The button has to be held, not clicked: it is pressed, frames run until the request goes out or
// the rest question opens, and only then is it let go.
void MatchJourney::EndTurn() {
    const QString button = "Gameboard.endTurnButton";
    if (!WaitUntil([&] { return driver.CanClick(button); }, 3)) throw StepError("The turn cannot be ended");
    // Counted before the press, so that the "endTurn" of an earlier turn is not taken for this
    // one.
    const auto before = Sent("endTurn").size();
    const QPointF point = driver.Locate(button);
    driver.Press(point);
    const bool ended = WaitUntil(
        [&] { return Sent("endTurn").size() > before || PromptManager::Reference->IsCurrentPrompt(step::RestChoice); });
    driver.Release(point);
    // Thrown rather than expected, so that a journey that cuts connections may try again at the rebuilt table.
    if (!ended) throw StepError("Holding the end-turn button sent nothing");
}

// Tries the most exact reading of the advice first: a move from one city place to another, then a
// card by place and index, then a button, then a card by name. The first that fits ends the
// search.
void MatchJourney::Answer(const boost::json::object& advice) {
    // Looked up each time: a rebuilt table is another.
    const auto board = []() -> const Gameboard& { return *Gameboard::Reference; };
    const int prompt = Number(advice, "promptResponse");
    Shot(QString("question-%1").arg(prompt));
    if (advice.contains("currentIndex")) {
        // Moving a card within the city takes two picks, the card and then its new slot, with a
        // pause so that the clicks do not pair up.
        Pick(board().cityList[Number(advice, "currentIndex")].obj);
        Wait(kPauseSeconds);
        return Pick(board().citySlotSelections[Number(advice, "newIndex")]->Object());
    }
    int index = -1;
    // Each key falls back on the index found so far, so the last key present wins: "cardIndex" 2
    // with "cityIndex" 4 gives 4, and with no key it stays -1.
    for (const char* key : {"cardIndex", "index", "cityIndex", "villainIndex"}) index = Number(advice, key, index);
    if (const auto card = CardToPick(Text(advice, "location"), index)) return Pick(card);

    // The other questions take any answer on offer, and the stand-in's table follows it.
    if (advice.contains("done") && ClickAnyOf({"Done", "CHOICE1", "SKIP"})) return;
    // A missing location gives an empty text, which ClickAnyOf skips.
    if (ClickAnyOf({Text(advice, "location"), QString::number(Number(advice, "playerIndex", -1)), "CHOICE2"})) return;
    const List<Card>& offered = PromptManager::Reference->promptCardList;
    const auto named = std::ranges::find(offered, Text(advice, "cardName"), &Card::name);
    if (named != offered.end()) return Pick(named->obj);
    // As a last resort takes the offered card at the index, or the first one when the index lies
    // outside the list. With nothing offered it does nothing, and Move then reports that no
    // request went out.
    if (!ClickAnyOf({"Selection", "Done"}) && !offered.empty()) Pick(offered.ValueOr(index, offered[0]).obj);
}

Ref<SceneObject> MatchJourney::CardToPick(const QString& place, int index) {
    // Looked up each time: a rebuilt table is another.
    const auto board = []() -> const Gameboard& { return *Gameboard::Reference; };
    // Comes before the test of the index, because there is one mastermind and the advice need not
    // number it.
    if (place == "mastermind") return board().mastermind;
    if (index < 0) return {};
    // A question that offers several places has a tab for each.
    if (ClickAnyOf({"Tab_" + place})) Wait(kPauseSeconds);
    if (place == "city") return board().cityList[index].obj;
    if (place == "hq") return board().hqList[index].obj;
    if (place == "citySlot") return board().citySlotSelections[index]->Object();
    if (place == "hand") return board().hand[index].obj;
    if (place == "played") return board().played[index].obj;
    // In the piles the list holds an entry around each card, so the card to click is the entry's
    // first child.
    if (place == "discard") return ViewPiles::Reference->discardCards[index]->Child(0);
    if (place == "victory") return ViewPiles::Reference->victoryCards[index]->Child(0);
    // An unknown place gives no card, which tells Answer to try its other ways.
    return {};
}

// The order of the targets is their preference. At most one is clicked, and finding none is an
// ordinary result that callers use to go on to something else.
bool MatchJourney::ClickAnyOf(const QStringList& targets) {
    for (const QString& target : targets) {
        if (target.isEmpty() || !driver.CanClick(target)) continue;
        driver.Click(target);
        return true;
    }
    return false;
}

void MatchJourney::Use(Ref<SceneObject> card) {
    driver.DoubleClick(PointOn(card));
}

void MatchJourney::Pick(Ref<SceneObject> card) {
    driver.Click(PointOn(card));
    Click("actionButton");
}

// Returns a point in the window where a click lands on this card and not on one that overlaps it.
// Cards in a scrolling strip are brought into view first, and then the card must come to rest.
QPointF MatchJourney::PointOn(Ref<SceneObject> card) {
    constexpr int kSteps = 12;
    QPointF point;
    const auto isUncovered = [&] {
        for (int step = 1; step < kSteps; ++step) {
            // Tries eleven points from left to right, two fifths of the way down. On a card 120
            // wide they lie at 10, 20 and so on to 110, so a narrow uncovered edge is enough.
            point = card->mapToScene(QPointF(card->width() * step / kSteps, card->height() * 0.4));
            if (Pointer::Pick(Screen::FromWindow(point)) == card) return true;
        }
        return false;
    };
    if (const auto strip = card->FindAbove<ScrollView>()) {
        // Turns the wheel one notch at a time and looks again after each, towards the side of the
        // strip's middle where the card lies. A hundred notches is the limit, so a card that stays
        // covered cannot hold the loop.
        for (int notch = 0; notch < 100 && !isUncovered(); ++notch) {
            const QPointF middle = Driver::CentreOf(strip), way = Driver::CentreOf(card) - middle;
            driver.TurnWheel(middle, (strip->IsHorizontal() ? way.x() : way.y()) > 0 ? -1 : 1);
        }
    }
    // It may still be on its way there.
    QVector3D last(0, -1, 0);
    // Compares the position with that of the look before, so it takes two looks to find a card at
    // rest; the starting value only stands in for the first.
    const auto isAtRest = [&] { return Distance(std::exchange(last, card->Position()), card->Position()) < 0.001f; };
    // isUncovered comes last because it also sets `point`: the point returned was found in the
    // same look that saw the card at rest.
    if (WaitUntil([&] { return isAtRest() && !card->Find<CardAnimation>() && isUncovered(); }, 3)) return point;
    Shot("card-covered");
    throw StepError(card->Name() + " cannot be reached");
}

void MatchJourney::LeaveResults() {
    Click("Button_LeaveResults", 60);
    // The click alone proves little, so the journey goes on only when the game's scene has been
    // unloaded.
    if (!WaitUntil([] { return !Scenes::IsLoaded("Game"); })) throw StepError("The results do not close");
}
