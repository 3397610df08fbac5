/*
 * Defines answer records and describes them to Boost.Describe, which lets generic code list their
 * fields by name. The others derive from SendPrompt and name it as their base, so that game and
 * promptResponse can be reached through them as well.
 */
#pragma once

// The answers that are written as whole records, without blanks.

#include "match/records/RecordTypes.h"

struct SendPrompt {
    bool game = true;
    int promptResponse = 0;
};
BOOST_DESCRIBE_STRUCT(SendPrompt, (), (game, promptResponse))

struct SendCardArray : SendPrompt {
    int cardIndex = 0;
    Names cardArray;
};
BOOST_DESCRIBE_STRUCT(SendCardArray, (SendPrompt), (cardIndex, cardArray))

struct SendPlayerOrder : SendPrompt {
    Numbers playerOrder;
};
BOOST_DESCRIBE_STRUCT(SendPlayerOrder, (SendPrompt), (playerOrder))

struct SendIndexAndLocation : SendPrompt {
    int cardIndex = 0;
    QString location;
};
BOOST_DESCRIBE_STRUCT(SendIndexAndLocation, (SendPrompt), (cardIndex, location))

struct SendHandDeckArrays : SendPrompt {
    Names PutDeck;
};
BOOST_DESCRIBE_STRUCT(SendHandDeckArrays, (SendPrompt), (PutDeck))
