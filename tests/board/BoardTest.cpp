/*
 * Puts a fixed match on screen for the board tests and gives them ways to act on it and to wait
 * for it. The constructor fills the snapshot, a test may alter it, and Resume then sends it as the
 * server's setup message and waits until the match runs. Settle and Select build in the pauses
 * that the next action needs.
 */
#include "board/BoardTest.h"

#include "engine/core/Scenes.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

BoardTest::BoardTest() {
    // Tests rely on these values by index: city space 1 can be attacked, space 2 is empty, and
    // space 3 holds a villain with a hero.
    snapshot = json::Read<GSData>(R"({
        "mastermind": "Zurm Mirebane", "scheme": 1, "officer": "Baillie Tumblewick", "tacticsCount": 4,
        "allies": [{"name": "Baillie Tumblewick", "count": 30}, {"name": "Gunnvar", "count": 10}],
        "usernames": ["Ann", "Bertram the Bold", "Cora"], "vp": [4, 2, 0], "turn": 0, "turnTimer": 600,
        "cardBackIDs": [10000, 10003, 10000], "gameBoardIDs": [30000, 30001, 30000], "avatarIDs": [70000, 70001, 70002],
        "avatarFramesIDs": [90000, 90001, 90000], "levels": [12, 3, 1], "prestige": [1, 0, 0],
        "attackEffects": [120000, 120000, 120000], "recruitEffects": [130000, 130000, 130000],
        "handData": ["Stockel", "Through the Veil", "Parlan", "Wound"], "played": ["Parlan", "Quarry Wages"],
        "discard": ["Stockel", "Stockel", "First Light"], "attack": 4, "recruit": 3, "restCheck": true,
        "city": ["Bog Ogre", "Wartling Rabble", "", "Fen Phantom", ""], "bystanders": [2, 0, 0, 0, 0],
        "villagerTypes": [{"villagerTypeArray": ["Herbalist"]}], "cityHero": ["", "", "", "Roll Call", ""],
        "masterBystanders": 1, "hq": ["First Light", "Safe Passage", "Loaded Dice", "Grey Ward", "Last Vigil"],
        "hDeckCount": 64, "vDeckCount": 31, "schemeCount": 2, "evilWinsStatus": 2, "matchId": 12,
        "evilWinsCondition": "Evil wins with the seventh twist.", "starVPs": [10, 20, 30], "score": 100,
        "canAttack": [false, true, false, false, false, false],
        "canRecruit": [true, false, true, false, false, true, true, false],
        "adjustedAttack": [7, -1, -1, -1, -1, -1]})");
}

void BoardTest::Resume() {
    if (!std::exchange(signedIn_, true)) SignIn();
    // Position 1 is just behind the opening brace, so the message id becomes the first key of the
    // snapshot's own object.
    Send(json::Write(snapshot).insert(1, R"("messageId": "gameSetup", )"));
    Send(R"({"messageId": "resumeGame", "resumeGame": true})");
    // GameState may not exist yet while the match loads, so the reference is tested before its
    // flag.
    if (!WaitUntil([] { return GameState::Reference && GameState::Reference->gameStart; }))
        throw StepError("The match did not load");
    Send(R"({"messageId": "checkForActivePrompts"})");
    Settle();
}

void BoardTest::Settle() {
    if (!WaitUntil([] { return !PromptManager::Reference->isPromptActive(); }, 20))
        throw StepError("The prompts did not end");
    // Cards can still be moving when the last prompt has ended.
    Wait(1);
}

void BoardTest::Select(const Ref<SceneObject>& card) {
    // The left edge, which no neighbour in a row covers.
    driver.Click(card->mapToScene(QPointF(20, card->height() / 3)));
    Wait(0.4f);
}

QStringList BoardTest::NamesOf(const List<Card>& cards) {
    QStringList names;
    // An empty space gives an empty name, which keeps the names in step with the spaces.
    for (const Card& card : cards) names << (card.obj ? card.obj->Name() : QString());
    return names;
}

int BoardTest::CountOnTable(const QString& name) {
    // Looks at direct children of the scene root, so a card that hangs under another object is not
    // counted.
    return std::ranges::count(Scenes::Root("Game")->Children(), name, &SceneObject::Name);
}
