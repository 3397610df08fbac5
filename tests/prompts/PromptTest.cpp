/*
 * Turns short texts into server messages and pointer moves, so that a test can put a question and
 * answer it in a line or two. Sit comes first, since it shows the match and starts the record of
 * answers; Ask and Tell then send messages, and Play works through the moves one by one.
 */
#include "prompts/PromptTest.h"

#include "board/piles/ViewPiles.h"
#include "catalogue/faces/CardTexture.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"
#include "prompts/ordering/SelectionController.h"
#include "prompts/selection/SelectionManager.h"

using prompts::Queue;

void PromptTest::Sit() {
    frameSeconds = 1.f / 30;
    Resume();
    Network::Reference->onSent.AddListener(PromptManager::Reference, [this](const QString& text) {
        if (text.contains("promptResponse")) answers << text;
    });
}

// Each single quote becomes a double one, in the values too, so a text with an apostrophe would
// break the JSON.
void PromptTest::Tell(const QString& id, const QString& fields) {
    Send(QString("{'messageId': '%1', %2}").arg(id, fields).replace('\'', '"'));
}

// A number of zero or less gets neither timer nor iterations. Fields that bring their own
// iterations keep them: Ask(6, "'iterations': 3") adds only the timer.
void PromptTest::Ask(int number, const QString& fields) {
    QStringList members{"'prompt': " + QString::number(number)};
    if (number > 0) members << "'timer': 30";
    if (number > 0 && !fields.contains("iterations")) members << "'iterations': 1";
    if (!fields.isEmpty()) members << fields;
    Tell("prompt", members.join(", "));
}

void PromptTest::Play(const QString& moves) {
    for (const QString& move : moves.split(", ")) {
        Wait(0.4f);
        Move(move.split(' '));
    }
}

Ref<SceneObject> PromptTest::CardAt(const QString& place, int index) {
    if (place == "hand") return Board().hand[index].obj;
    if (place == "played") return Board().played[index].obj;
    if (place == "city") return Board().cityList[index].obj;
    if (place == "hq") return Board().hqList[index].obj;
    if (place == "mastermind") return Board().mastermind;
    if (place == "space") return Board().citySlotSelections[index]->Object();
    if (place == "offered" || place == "tick") return Queue().promptCardList[index].obj;

    // Any other place is looked up in a pile, which is filled here first. Every name but "discard"
    // ends up in the victory pile.
    Tell("allPiles", "'discardPile': ['Stockel', 'Parlan', 'First Light'], 'victoryPile': ['Bog Ogre', 'Villager']");
    Wait(0.4f);
    const ViewPiles& piles = *ViewPiles::Reference;
    return (place == "discard" ? piles.discardCards : piles.victoryCards)[index]->Child(0);
}

// A move is split at spaces, so a single word is a control and a control whose name has a space
// cannot be played this way.
void PromptTest::Move(const QStringList& words) {
    if (words.size() == 1) return Click(words[0]);
    if (words[0] == "drag") {
        const auto at = [](const QString& place) {
            return Driver::CentreOf(SelectionController::OnShow()->selectionObjects[place.toInt()]->Object());
        };
        return driver.Drag(at(words[1]), at(words[2]));
    }
    Select(CardAt(words[0], words[1].toInt()));
    if (words[0] != "tick") Click("Button_Offer");
}

QString PromptTest::OpenScreen() {
    return Queue().promptStatesReference->currentState;
}

QStringList PromptTest::Queued() {
    QStringList numbers;
    for (const auto& prompt : Queue().promptList) numbers << QString::number(prompt->prompt);
    return numbers;
}

// A card counts as stray when none of the lists gathered here holds it and the board gives it no
// location.
QStringList PromptTest::StrayCards() {
    const Gameboard& board = Board();
    List<Card> held = board.mBystanderList;
    held.Append(board.cityHeroList);
    held.Append(board.capturedCardHQList);
    held.Append(board.discard);
    for (const auto* places : {&board.cityBystanderList, &board.hqBystanderList}) {
        for (const BystanderList& place : *places) held.Append(place.bystanders);
    }
    QStringList strays;
    for (const auto& object : board.gameSceneObjects) {
        if (!object || !object->Find<CardTexture>() || std::ranges::count(held, object, &Card::obj) > 0) continue;
        if (board.GetLocationEnum(object) == location::None) strays << object->Name();
    }
    return strays;
}
