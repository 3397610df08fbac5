/*
 * Plain records in the same form as the rest of the message shapes: a struct whose members carry
 * defaults, followed by a Boost.Describe line that lists them. The description is what lets
 * generic code reach the members by name, so a member added to a struct must also be added to its
 * list. None of them has methods or refers to another.
 */
#pragma once

// Shapes that the servers know and that the client has no use for at present.

#include "match/records/RecordTypes.h"

struct BunchAJunk {
    bool bunchAJunk = false;
};
BOOST_DESCRIBE_STRUCT(BunchAJunk, (), (bunchAJunk))

struct ContinueSaveGame {};
// A record without members still gets a description, with both lists empty, so that generic code
// can accept it like the others.
BOOST_DESCRIBE_STRUCT(ContinueSaveGame, (), ())

struct PlaySavedGame {
    bool play = false;
};
BOOST_DESCRIBE_STRUCT(PlaySavedGame, (), (play))

struct KOdVillagerData {
    int villagersKo = 0;
};
BOOST_DESCRIBE_STRUCT(KOdVillagerData, (), (villagersKo))

struct PromptConfirmation {
    bool promptConfirm = false;
    int promptType = 0;
};
BOOST_DESCRIBE_STRUCT(PromptConfirmation, (), (promptConfirm, promptType))

struct AlreadyLoggedInData {
    bool alreadyLoggedIn = false;
    QString from;
};
BOOST_DESCRIBE_STRUCT(AlreadyLoggedInData, (), (alreadyLoggedIn, from))

struct CloneData {
    Names cardNames;
};
BOOST_DESCRIBE_STRUCT(CloneData, (), (cardNames))

struct RevealArrayData {
    // The description takes its names from these identifiers exactly, capitals included.
    Names PutHand, PutDeck;
};
BOOST_DESCRIBE_STRUCT(RevealArrayData, (), (PutHand, PutDeck))

struct KeepDarkPactData {
    bool keepDarkPact = false;
};
BOOST_DESCRIBE_STRUCT(KeepDarkPactData, (), (keepDarkPact))

struct AddCardToCity {
    bool addCardToCity = false;
};
BOOST_DESCRIBE_STRUCT(AddCardToCity, (), (addCardToCity))

struct CardNameData {
    QString cardName;
};
BOOST_DESCRIBE_STRUCT(CardNameData, (), (cardName))

struct PingTestData {
    bool masterPingTest = false, gamePingTest = false;
};
BOOST_DESCRIBE_STRUCT(PingTestData, (), (masterPingTest, gamePingTest))

struct ConnectedData {
    bool connectedAndReady = false, connectedToGameAndReady = false, disconnectedFromGameServer = false;
};
BOOST_DESCRIBE_STRUCT(ConnectedData, (), (connectedAndReady, connectedToGameAndReady, disconnectedFromGameServer))

struct RefreshGameStateStruct {
    bool refreshGameState = false;
};
BOOST_DESCRIBE_STRUCT(RefreshGameStateStruct, (), (refreshGameState))

struct ExecuteAfterPrompt {
    QString message;
    int promptNum = 0;
    // Starts as true, unlike the other flags here, so a record that is never given a value counts
    // as active.
    bool active = true;
};
BOOST_DESCRIBE_STRUCT(ExecuteAfterPrompt, (), (message, promptNum, active))
