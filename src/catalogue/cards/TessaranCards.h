#pragma once

#include <vector>

#include "catalogue/cards/Character.h"

/// The game's content, read from the compiled-in data/catalogue.json. Ask `CardDataBase` rather than making another.
class TessaranCards {
public:
    TessaranCards();
    TessaranCards(const TessaranCards&) = delete;
    TessaranCards& operator=(const TessaranCards&) = delete;

    List<CardDB*> cardList;
    List<Character*> characterList;

private:
    std::vector<CardDB> cardRecords;
    std::vector<Character> characterRecords;
};
