/*
 * Names a place by using its enum value as an index into a table, so the table must keep the order
 * of the enum's declaration.
 */
#include "board/model/Location.h"

#include <QStringList>

QString ToText(location place) {
    static const QStringList kNames{"All",         "City",       "Discard",  "Hand",        "HQ",
                                    "KO",          "Mastermind", "Mayor",    "Played",      "Scheme",
                                    "Victory",     "Prompt",     "PromptUI", "DisplayOnly", "citySlot",
                                    "villainDeck", "heroDeck",   "Allies",   "Stack",       "None"};
    // HQ has the value 4 and gives "HQ"; a value beyond the table gives an empty string.
    return kNames.value(static_cast<int>(place));
}
