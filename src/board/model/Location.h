#pragma once

#include <QString>

/// The places that a card can be in. `All` and `None` also serve selection masks.
enum class location {
    All,
    City,
    Discard,
    Hand,
    HQ,
    KO,
    Mastermind,
    /// The officer.
    Mayor,
    Played,
    Scheme,
    Victory,
    Prompt,
    PromptUI,
    DisplayOnly,
    citySlot,
    villainDeck,
    heroDeck,
    Allies,
    Stack,
    None,
};

/// The member's name, such as "HQ".
QString ToText(location place);
