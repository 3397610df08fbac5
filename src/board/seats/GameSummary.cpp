/*
 * Copies the counts a caller supplies into this window's labels, a present 0 included, but hands
 * the player deck's size to the pile viewer, whose Reference therefore has to be set before such a
 * count arrives.
 */
#include "board/seats/GameSummary.h"

#include "board/piles/ViewPiles.h"
#include "engine/widgets/Label.h"

void GameSummary::SetUp(const GameData& data) {
    const auto show = [](Label* label, std::optional<int> count) {
        if (count) label->SetNumber(*count);
    };
    show(villainDeck, data.villainDeck);
    show(heroDeck, data.heroDeck);
    show(bystanderDeck, data.bystanderDeck);
    show(villainEscape, data.villainEscape);
    show(twistReveal, data.twistReveal);
    show(masterStrike, data.masterStrike);
    if (data.playerDeck) ViewPiles::Reference->SetDeckSize(*data.playerDeck);
}

void GameSummary::SetCurrentUserName(const QString& name) {
    currentUser->SetText(name);
}
