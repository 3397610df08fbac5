/*
 * Reads digit keys each frame, builds the prompt of that number with test data, queues it and
 * finishes it after a delay. `TestPrompt` fills in what depends on the number alone;
 * `ExecutePrompt` adds the timer and whatever needs the live board or match, and may change that
 * state so the prompt has something to show. Digits typed with Shift held gather in `numbers`
 * until Shift is let go.
 */
#include "devtools/prompts/PromptTest.h"

#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/cards/CardDataBase.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

namespace {

constexpr int kWoundUid = 5003;
constexpr float kTestTimer = 10;

// The position in the table is the digit itself, so the keys must stay in this order.
const Qt::Key kDigits[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                           Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};

QString Uid(int uid) {
    return CardDataBase::TitleOfUid(uid);
}

Names Uids(std::initializer_list<int> uids) {
    Names names;
    for (const int uid : uids) names.push_back(Uid(uid));
    return names;
}

}  // namespace

// A number without a case still gives a prompt, with nothing set but its number.
Prompt PromptTest::TestPrompt(int num) {
    Prompt prompt(num);
    switch (num) {
        case 0: prompt.card = "Mending Knack", prompt.cardOwner = kTestOwner; break;
        case 2:
        case 4: prompt.card = Uid(kWoundUid), prompt.cardOwner = kTestOwner; break;
        case 10:
            prompt.card = "Relentless Grudgemaw";
            prompt.cardIndicies = Numbers{3};
            prompt.cardNames = Names{Uid(kWoundUid)};
            prompt.locations = Names{"hand", "discard"};
            break;
        case 15: prompt.cardNames = Names(2, "Rampart Sergeant"); break;
        case 17: prompt.cardNames = Uids({0, 1, 2021}); break;
        case 19: prompt.card = "Mending Knack"; break;
        case 25: prompt.handWounds = 4, prompt.discardWounds = 2; break;
        case 27: prompt.cardsInDiscard = false; break;
        case 41:
            prompt.deck = Uids({0, 1, 1001});
            prompt.hand = Uids({1001, 1017});
            break;
        case 55: prompt.cardNames = Uids({0, 1, 1001, 1, 1001}); break;
        case 65: prompt.cardNames = Names(10, Uid(1001)); break;
        case -6: prompt.addToDiscard = {.cardName = Uid(kWoundUid), .numOfCard = 1, .hqIndex = 0}; break;
        case -35: prompt.cardName = Uid(1001); break;
        case -37:
            prompt.cardNames = Names(5, Uid(1001));
            prompt.displayText = "ADD TO BOTTOM OF VILLAIN DECK";
            break;
        default: break;
    }
    return prompt;
}

void PromptTest::ExecutePrompt(int num) {
    // This number only parses the ambush record into the member: no prompt is queued and no
    // closing is scheduled.
    if (num == -2) {
        neg_2_AmbushData = json::Read<AmbushData>(testJson_neg_2);
        return;
    }
    Prompt prompt = TestPrompt(num);
    prompt.timer = kTestTimer;
    if (num == 5) {
        // The card named twice is the first of the hand; the board's own piles are left as they are.
        const Ref<Gameboard> board = Gameboard::Reference;
        // Without a board or with an empty hand, the title of uid 0 stands in, so the discard list
        // still holds two equal names.
        const QString card = board && !board->hand.empty() ? board->hand[0].name : Uid(0);
        prompt.iterations = 5;
        prompt.from = "discard";
        prompt.discard = Names(2, card);
    }
    if (num == 20 && ViewPiles::Reference) ViewPiles::Reference->SpawnVictory(Uids({0, 1, 2021}));
    if (num == 23) {
        if (const Ref<GameState> match = GameState::Reference) match->names = {"Name 0", "Name 1", "Name 2"};
        const Ref<Gameboard> board = Gameboard::Reference;
        // Cards are dealt only when no slot of the HQ holds a named card, so a match under way
        // keeps its HQ.
        if (board && std::ranges::all_of(board->hqList, [](const Card& card) { return card.name.isEmpty(); })) {
            board->DrawHq(Names(5, Uid(1047)));
        }
    }
    if (num == 55 && GameState::Reference) {
        GameState::Reference->names = {"player 1", "player 2", "player 3", "player 4", "player 5"};
    }
    PromptManager::Reference->AddPrompt(std::move(prompt));
    // Each call schedules its own closing, which carries no prompt number: `PromptDoneTest` just
    // tells the manager that a prompt is done.
    After(testCloseTime, [this] { PromptDoneTest(); });
}

void PromptTest::PromptDoneTest() {
    if (PromptManager::Reference) PromptManager::Reference->PromptDone("");
}

void PromptTest::OnFrame() {
    if (!Platform::IsDebugBuild() || Input::IsTyping()) return;
    if (Input::KeyHeld(Qt::Key_Shift)) {
        shift = true;
        for (int digit = 0; digit < 10; ++digit) {
            // Digits count when the key is let go, and in that order: with Shift held, 4 and then
            // 1 make 41, or -41 with `negativePrompt`.
            if (Input::KeyUp(kDigits[digit])) numbers.push_back(digit);
        }
        return;
    }
    shift = false;
    const int sign = negativePrompt ? -1 : 1;
    // Without Shift, a digit runs its prompt at once. The frame in which Shift is let go skips
    // this and handles the gathered number below.
    if (!Input::KeyUp(Qt::Key_Shift)) {
        for (int digit = 0; digit < 10; ++digit) {
            if (Input::KeyUp(kDigits[digit])) ExecutePrompt(sign * digit);
        }
        return;
    }
    promptNum.clear();
    // Emptying `numbers` here lets the next number start afresh, while `promptNum` keeps the last
    // one. Shift pressed alone leaves it empty and runs nothing.
    for (const int digit : std::exchange(numbers, {})) promptNum += QString::number(digit);
    if (promptNum.isEmpty()) return;
    bool fits = false;
    const int number = promptNum.toInt(&fits);
    // Digits that make no 32-bit number inject nothing.
    if (fits) ExecutePrompt(sign * number);
}
