#pragma once

#include "board/model/Card.h"
#include "engine/widgets/RichText.h"
#include "lobby/results/GameOver.h"
#include "match/records/BoardRecords.h"
#include "match/records/PlayerRecords.h"
#include "prompts/factory/FactoryRecords.h"
#include "prompts/queue/Step.h"

class IPrompt;

/// The cards and places that a question of the server offers.
struct PromptOffer {
    /// The discard pile to choose from, whose cards the answer names by their place.
    CardRow discard;
    Names hand, deck;
    QString from;
    Names alsoFrom;
    // The offered cards, and what goes with each of them by its place. The server names a card by its place in
    // `cardNames`, so a card whose name cannot be read keeps its place, empty, and nothing is shown for it.
    /// Figures by space (villagers, barred heroes), or the places of cards in a row (those of a combined play). An
    /// entry that cannot be read keeps its place as -1, which counts nothing and names no card: 0 is the first card.
    std::optional<json::Slots<int, -1>> cardIndicies;
    /// The seat that each offered card belongs to; -1 is one not given.
    Figures playerIndicies;
    Numbers koIndicies;
    MaybeSpaceNames cardNames, locations;
    /// Cards that join the hand, each on a place of its own.
    CardRow PutHand;
    Names PutDeck;
    bool cardsInHand = false, cardsInDiscard = false, gearlingsInHand = false, gearlingsInDiscard = false,
         matched = false;
    int handWounds = 0, discardWounds = 0, gearlingsInKOpile = 0;
};
BOOST_DESCRIBE_STRUCT(PromptOffer, (),
                      (discard, hand, deck, from, alsoFrom, cardIndicies, playerIndicies, koIndicies, cardNames,
                       locations, PutHand, PutDeck, cardsInHand, cardsInDiscard, gearlingsInHand, gearlingsInDiscard,
                       matched, handWounds, discardWounds, gearlingsInKOpile))

/// One entry of the prompt queue: a question of the server, read from its message, or a step of the client.
struct Prompt : PromptOffer {
    int prompt = 0;
    QString promptName, card, secondaryCard, type;
    /// How many answers may still be sent.
    int iterations = 0;
    /// Victory points by seat; -1 is one that could not be read, which leaves the seat's on show.
    MaybeFigures victory;
    int amountAdded = 0;
    QString location;
    /// For a question the seconds allowed, for a step the seconds on show so far.
    float timer = 0;
    float closeTime = 0;
    QString cardOwner, displayname;
    int playerIndex = 0;
    QString cardName, sourceCard;
    float revealTimer = 3;
    AddToDiscard addToDiscard;
    bool mastermind = false;
    int masterBystanders = 0;
    QString additionalData;
    int index = 0;
    QString fullServerMessage;
    /// What the screen asks or says. What the server sent is plain; the client's own questions may bring icons.
    Rich displayText;
    GameOver gameOverData;
    AmbushData ambushData;
    SchemeTwist schemeTwistData;
    std::optional<List<::multipleBystanders>> multipleBystanders;
    QString gameOverReason, message;

    List<Card> cardsList;
    /// The card that the step moves; it is destroyed with the step.
    Ref<SceneObject> obj;
    List<Ref<SceneObject>> tempObjects;
    IPrompt* promptObject = nullptr;
    /// The played cards that have been answered with; `koIndicies` holds those of the hand.
    Numbers pickedPlayed;
    /// The villain that the last answer attacked.
    Ref<SceneObject> namedVillain;
    /// Its clean-up has begun, and must not begin again.
    bool isEnding = false;

    explicit Prompt(int number = 0) : prompt(number) {}
};
BOOST_DESCRIBE_STRUCT(Prompt, (PromptOffer),
                      (prompt, promptName, card, secondaryCard, type, iterations, victory, amountAdded, location, timer,
                       closeTime, cardOwner, displayname, playerIndex, cardName, sourceCard, revealTimer, addToDiscard,
                       mastermind, masterBystanders, additionalData, index, fullServerMessage, displayText,
                       gameOverData, ambushData, schemeTwistData, multipleBystanders, gameOverReason, message))
