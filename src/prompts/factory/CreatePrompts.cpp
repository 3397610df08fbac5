/*
 * Turns server messages and local events into numbered Prompt records and hands them to the queue.
 * Methods that take a message usually parse it first, and several drop it when its flag is unset.
 * A step gets either the fields it needs or the raw message. Some methods also change the board or
 * a shared counter at once, so that state can be ahead of the prompts still waiting. The order of
 * the Add calls within a method is the order in which its steps are handed over.
 */
#include "prompts/factory/CreatePrompts.h"

#include "match/tutorial/GameTutorial.h"

#include "board/overlays/CardCounters.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/faces/GameResourceManager.h"
#include "prompts/questions/Questions.h"
#include "prompts/selection/SelectionManager.h"

using namespace prompts;

namespace {

constexpr int kPlainRecruitEffect = 130000;
/// A longer message names the mastermind only in passing.
constexpr int kLongestMastermindFight = 32;

// Runs fill before it returns, so callers' lambdas may capture locals by reference. Whatever fill
// copies into the prompt is the state at this moment, not at the step's turn.
void Add(int number, const std::function<void(Prompt&)>& fill = {}) {
    Prompt prompt(number);
    // A step with nothing to fill in passes no function, and calling an empty std::function would
    // throw.
    if (fill) fill(prompt);
    Queue().AddPrompt(std::move(prompt));
}

/// For a step that reads the message when its turn comes.
void AddWithMessage(int number, const QString& message) {
    Add(number, [&](Prompt& prompt) { prompt.fullServerMessage = message; });
}

void AddWithCard(int number, const QString& card) {
    Add(number, [&](Prompt& prompt) { prompt.card = card; });
}

void AddWithAmount(int number, int amount) {
    Add(number, [&](Prompt& prompt) { prompt.amountAdded = amount; });
}

void AddEnding(int number, const GameOver& data) {
    Add(number, [&](Prompt& prompt) {
        prompt.gameOverReason = data.gameOverReason;
        prompt.gameOverData = data;
    });
}

void ShowHeldVillagers(const HeldVillagers& held) {
    Board().SetCityVillagerTypes(held.villagerTypes);
    Board().SetHQVillagerTypes(held.villagerTypesHQ);
    Board().SetMMVillagerTypes(held.villagerTypesMM);
}

/// The end of the match shows that blow instead.
bool IsFinalBlow(const QString& attackType) {
    // With tacticsCount at 2 a mastermind attack still gets its effect, at 1 it gets none. The
    // count is the one held when the effect is about to be queued.
    return attackType == "mastermind" && CardUIMastermindTactics::tacticsCount == 1;
}

QString PlaceOf(const Ref<SceneObject>& card) {
    const auto selection = ComponentOf<SelectionManager>(card);
    // A card without a SelectionManager is taken to be in the city.
    return ToText(selection ? selection->currentLocation : location::City);
}

}  // namespace

void CreatePrompts::AddServerPrompt(const QString& message) {
    LogLine("PROMPT: AddServerPrompt");
    auto prompt = json::Read<Prompt>(message);
    // The raw text is added after parsing, because the parsed record replaces the whole prompt.
    prompt.fullServerMessage = message;
    // Comes before AddPrompt, so that it cannot act on the prompt that has just arrived.
    if (prompt.prompt == kSpendAgainstFear) Queue().PromptDone();
    Queue().AddPrompt(std::move(prompt));
}

void CreatePrompts::DiscardHand(const QString& message) {
    // The leading :: picks the record, since the plain name means the method inside this class.
    // The same holds for the other records that share a method's name.
    if (!json::Read<::DiscardHand>(message).discardHand) return;
    // The cards move into the prompt and the board's hand is empty from here on. Cards that arrive
    // before the step runs go into a fresh list and are not discarded with these.
    Add(step::DiscardCards, [](Prompt& prompt) { prompt.cardsList = std::exchange(Board().hand, {}); });
}

void CreatePrompts::DestroyCard(const QString& message) {
    AddWithMessage(step::DestroyCard, message);
}

void CreatePrompts::EndTurnWaiting(const QString& message) {
    const auto data = json::Read<EndTurnWaitingData>(message);
    // An unset flag is itself an instruction: it closes the waiting prompt instead of adding one.
    if (!data.endTurnWaiting) return Queue().CloseEndTurnWaitingPrompt();
    Add(step::EndTurnWaiting, [&](Prompt& prompt) {
        prompt.card = data.card;
        prompt.displayText = data.displayText;
    });
}

void CreatePrompts::UpdateCity(const QString& message) {
    const auto data = json::Read<UpdateCityData>(message);
    // Held villagers are shown at once and even when the message has no city; the city itself
    // waits for its step.
    ShowHeldVillagers(data);
    if (data.city) AddWithMessage(step::UpdateCity, message);
}

void CreatePrompts::UpdateHq(const QString& message) {
    AddWithMessage(step::UpdateHq, message);
}

void CreatePrompts::SetHQ(const QString& message) {
    AddWithMessage(step::SetHq, message);
}

void CreatePrompts::SchemeTwist(const QString& message) {
    const auto twist = json::Read<::SchemeTwist>(message);
    // Shared by the reveal and the HQ step, so that both carry the same card name and twist data.
    const auto describe = [&](Prompt& prompt) {
        prompt.card = "Scheme Twist";
        prompt.schemeTwistData = twist;
    };
    Add(step::RevealVillainDeckCard, describe);
    Add(step::PlaceBystander, [](Prompt& prompt) {
        prompt.card = "Scheme Twist";
        prompt.index = board::kSchemeIndex;
    });
    // Set now, while the steps that show the twist are still to come.
    CardUISchemeTwist::schemeCount = twist.schemeCount;

    if (!twist.hq) return;
    // A newIndex other than -1 changes the HQ at once and adds no step: 2 calls SetHQ with place
    // 2, while -1 queues SchemeTwistHq with the whole twist.
    if (twist.newIndex != -1) return Board().SetHQ(*twist.hq, twist.newIndex);
    Add(step::SchemeTwistHq, describe);
}

void CreatePrompts::VillainEscapePrompt(const QString& message) {
    const auto data = json::Read<VillainEscapeData>(message);
    Prompt prompt(data.withVillager ? step::EscapeWithVillager : step::VillainEscape);
    prompt.index = data.villainIndex;
    prompt.cardName = data.villainName;
    // With -1 the villain has no place in the city, and the prompt carries only its name and
    // index. Any other value is used as an index into cityList.
    if (data.villainIndex != -1) {
        Card& entry = Board().cityList[data.villainIndex];
        const auto selection = ComponentOf<SelectionManager>(entry.obj);
        if (data.withVillager && selection) {
            // The fan goes by the card's index, which is otherwise only found when the card is touched.
            selection->SetIndex();
            selection->FanBystanders();
        }
        // Takes the object out of the city now and leaves it to the prompt. The place counts as
        // empty from here on, for instance when AddBystanderPrompt looks for a villain. The fan
        // above has to come first, while the entry still holds its object.
        prompt.obj = std::exchange(entry.obj, {});
    }
    Queue().AddPrompt(std::move(prompt));
}

void CreatePrompts::CaptureHostage(const QString& message) {
    if (json::Read<CaptureHostageData>(message).captureHostage) AddWithMessage(step::CaptureHostage, message);
}

void CreatePrompts::DisplayPromptMessage(const QString& message) {
    const auto data = json::Read<::DisplayPromptMessage>(message);
    Add(step::Message, [&](Prompt& prompt) {
        prompt.cardName = data.cardName;
        prompt.cardNames = data.cardNames;
        prompt.displayText = data.message;
    });
}

void CreatePrompts::MasterStrike(const QString& message) {
    // Shares its step with scheme twists and villagers; the card name tells them apart.
    if (json::Read<MasterStrikeData>(message).masterstrike) AddWithCard(step::RevealVillainDeckCard, "Master Strike");
}

void CreatePrompts::Portal(const QString& message) {
    AddWithCard(step::Portal, json::Read<::Portal>(message).cardName);
}

void CreatePrompts::VillainDeckDraw(const QString& message) {
    const auto draw = json::Read<::VillainDeckDraw>(message);
    // Without the flag nothing in the message is used, not even its held villagers.
    if (!draw.villainDeckDraw) return;
    ShowHeldVillagers(draw);
    if (draw.vorrakAttack) Board().SetVorrakAttack(draw.vorrakAttack);
    // No prompt is added here: the board gets the raw message and takes over.
    Board().DrawVillainFix(message);
}

void CreatePrompts::Feast(const QString& message) {
    const auto data = json::Read<FeastData>(message);
    Add(step::Feast, [&](Prompt& prompt) {
        prompt.cardName = data.feastCard;
        prompt.card = data.cardSource;
    });
}

void CreatePrompts::FocusResponse(const QString& message) {
    if (Match().gameStateData.isSpectator) return;
    const auto data = json::Read<FocusResponseData>(message);
    if (data.focusResponse) Add(step::FocusResponse, [&](Prompt& prompt) { prompt.displayText = data.displayText; });
    // Runs whether or not a response is wanted, but not for spectators, who left above.
    MobileUIManager::Reference->ResetFocusButton();
}

void CreatePrompts::AdjustAttackRecruit(const QString& message) {
    AddWithMessage(step::AdjustAttackRecruit, message);
}

void CreatePrompts::CanAttackRecruit(const QString& message) {
    AddWithMessage(step::CanAttackRecruit, message);
}

void CreatePrompts::FirstTurn(const QString& message) {
    if (json::Read<GSData>(message).firstTurn) AddWithMessage(step::FirstTurn, message);
}

void CreatePrompts::NextTurn(const QString& message) {
    if (json::Read<NTData>(message).nextTurn) AddWithMessage(step::NextTurn, message);
}

void CreatePrompts::Fight(const QString& message) {
    const auto cardName = json::Read<FightData>(message).cardName;
    // Only the player whose turn it is gets the step; a message without a card name adds nothing.
    if (!cardName || !LocalPlayer().isMyTurn()) return;
    AddWithCard(step::Fight, *cardName);
    // The limit counts the whole raw message, braces and quotes included.
    // {"cardName":"mastermind"} has 25 characters, so a second step named "Mastermind" follows the
    // first. The search for the word is case-sensitive.
    if (message.contains("mastermind") && message.size() <= kLongestMastermindFight) {
        AddWithCard(step::Fight, "Mastermind");
    }
}

void CreatePrompts::EndAllPrompts(const QString& message) {
    // Nothing is cleared here: the end of the prompts is itself a prompt, handed over like the
    // others.
    AddWithMessage(step::EndAllPrompts, message);
}

// Queues two steps for one card, the gain and then its way to the discard pile.
void CreatePrompts::AddToDiscardPrompt(const AddToDiscard& data) {
    Add(step::GainCard, [&](Prompt& prompt) {
        prompt.card = data.cardName;
        prompt.displayText = "Add To Discard Pile";
        prompt.addToDiscard = data;
    });
    AddToDiscard flight = data;
    // Changed in a copy, so the first step keeps its place: data with hqIndex 3 gives GainCard 3
    // and AddToDiscard -1.
    flight.hqIndex = -1;
    AddToDiscardRecruitPrompt(flight);
}

void CreatePrompts::AddToDiscardRecruitPrompt(const AddToDiscard& data) {
    Add(step::AddToDiscard, [&](Prompt& prompt) { prompt.addToDiscard = data; });
}

void CreatePrompts::AddToVictoryPrompt(const AddToVictory& data) {
    Add(step::AddToVictory, [&](Prompt& prompt) {
        prompt.victory = data.victory;
        prompt.amountAdded = data.amountAdded;
        prompt.cardNames = data.cardNames;
    });
}

void CreatePrompts::AddVictoryPointsPrompt(const MaybeFigures& victory, int added) {
    // Without figures there is nothing to show, and no step is added even if `added` is not zero.
    if (!victory) return;
    Add(step::VictoryPoints, [&](Prompt& prompt) {
        prompt.victory = victory;
        prompt.amountAdded = added;
        // The local player's own figure, looked up by player id and turned into text now.
        prompt.additionalData = QString::number(victory->ValueOr(LocalPlayer().id));
    });
}

void CreatePrompts::AddBystanderPrompt(const MaybeNumbers& bystanders, int mBystanders, const QString& villagerName) {
    Add(step::RevealVillainDeckCard, [&](Prompt& prompt) {
        prompt.card = villagerName.isEmpty() ? "Villager" : villagerName;
        prompt.cardIndicies = bystanders;
        // With no object left in the city, the villagers go to the mastermind, and only then is
        // mBystanders passed on. An empty cityList gives the same result, as none_of is true for
        // an empty range.
        prompt.mastermind = std::ranges::none_of(Board().cityList, [](const Card& card) { return bool(card.obj); });
        if (prompt.mastermind) prompt.masterBystanders = mBystanders;
    });
}

void CreatePrompts::ShuffleDeckPrompt() {
    Add(step::ShuffleDeck);
}

void CreatePrompts::RecruitFX(Ref<SceneObject> obj, int index) {
    const auto& effects = GameResourceManager::Reference->recruitEffectsList;
    // The effect is the list entry at the number of the turn; a turn beyond the list gets the
    // plain effect, as does the whole tutorial.
    const int effect =
        Match().isTutorialGame ? kPlainRecruitEffect : effects.ValueOr(LocalPlayer().turn, kPlainRecruitEffect);
    Add(step::RecruitEffect, [&](Prompt& prompt) {
        prompt.obj = obj;
        prompt.index = index;
        prompt.additionalData = QString::number(effect);
    });
}

void CreatePrompts::AttackFX(const QString& attackType) {
    // The tutorial names the card that its step picked, where it picked one.
    const bool picked = Match().isTutorialGame && GameTutorial::Reference && GameTutorial::Reference->attackedVillain;
    const auto attacked = picked ? GameTutorial::Reference->attackedVillain : LocalPlayer().attackedVillain;
    // Outside the tutorial an effect needs a villain that was attacked. The tutorial queues one
    // even without, and the prompt then keeps its default index.
    if (IsFinalBlow(attackType) || (!attacked && !Match().isTutorialGame)) return;
    Add(step::AttackEffect, [&](Prompt& prompt) {
        if (const auto selection = ComponentOf<SelectionManager>(attacked)) prompt.index = selection->currentIndex;
        prompt.location = PlaceOf(attacked);
    });
}

// The caller supplies the object and its index, which the prompt carries itself; AttackFX instead
// reads the attacked villain and leaves the prompt's object unset.
void CreatePrompts::AttackFXSpectator(Ref<SceneObject> obj, int index, const QString& attackType) {
    if (IsFinalBlow(attackType) || Match().isTutorialGame) return;
    Add(step::AttackEffect, [&](Prompt& prompt) {
        prompt.obj = obj;
        prompt.index = index;
        prompt.location = PlaceOf(obj);
    });
}

void CreatePrompts::MoveCity(const Names& city, const Names& cityHeroes) {
    Add(step::MoveCity, [&](Prompt& prompt) {
        // The two lists travel in general fields, the city in cardNames and the heroes in deck, so
        // the code that runs the step has to read them from there.
        prompt.cardNames = city;
        prompt.deck = cityHeroes;
    });
}

void CreatePrompts::DrawVillainCard(const QString& cardName) {
    Add(step::DrawVillainCard, [&](Prompt& prompt) { prompt.cardName = cardName; });
}

void CreatePrompts::UpdateMastermindTactic(int tacticCount) {
    // The count goes into amountAdded unchanged, as in the three methods below: it is the figure
    // passed in, not a difference worked out here.
    AddWithAmount(step::TacticsCount, tacticCount);
}

void CreatePrompts::UpdateSchemeStat(int schemeCount) {
    AddWithAmount(step::SchemeCount, schemeCount);
}

void CreatePrompts::UpdateVillainDeckStat(int deckCount) {
    AddWithAmount(step::VillainDeckCount, deckCount);
}

void CreatePrompts::UpdateHeroDeckStat(int deckCount) {
    AddWithAmount(step::HeroDeckCount, deckCount);
}

void CreatePrompts::UpdateScore(const QString& dataString) {
    // Passed on as text, without being parsed or checked here.
    Add(step::UpdateScore, [&](Prompt& prompt) { prompt.additionalData = dataString; });
}

void CreatePrompts::GameOverWin(const GameOver& data) {
    AddEnding(step::GameOverWin, data);
}

void CreatePrompts::GameOverLose(const GameOver& data) {
    AddEnding(step::GameOverLose, data);
}

void CreatePrompts::GameOverTie(const GameOver& data) {
    AddEnding(step::GameOverTie, data);
}

void CreatePrompts::GameOverDestroyMastermind(const GameOver& data) {
    // Carries the reason alone, whereas the endings queued through AddEnding also carry the full
    // data.
    Add(step::DestroyMastermind, [&](Prompt& prompt) { prompt.gameOverReason = data.gameOverReason; });
}

void CreatePrompts::TutorialMoveWindow() {
    Add(step::TutorialMoveWindow);
}

void CreatePrompts::TutorialShowWords() {
    Add(step::TutorialWords);
}

void CreatePrompts::TutorialHilightObjects() {
    Add(step::TutorialHighlight);
}

void CreatePrompts::TutorialFade(bool value) {
    // Here fullServerMessage holds a bare word and no JSON, so the step must compare it as text.
    AddWithMessage(step::TutorialFade, value ? "True" : "False");
}

void CreatePrompts::TutorialPlayerActionsAreDone() {
    Add(step::TutorialActionsDone);
}

void CreatePrompts::TutorialShowPlayerTasks() {
    // Also a bare word, but in lower case, so a case-sensitive comparison tells it from the
    // "False" of TutorialFade.
    AddWithMessage(step::TutorialTasks, "false");
}

void CreatePrompts::TutorialFadeOutUI() {
    Add(step::TutorialFadeOut);
}

void CreatePrompts::TutorialRequirePlayerConfimation() {
    Add(step::TutorialConfirmation);
}
