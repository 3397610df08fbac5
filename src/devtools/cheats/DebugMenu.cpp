/*
 * Keeps one pending request, cardToSend, while the menu is open, and sends the game server JSON
 * built from it. OpenMenu fills it from a card or a deck, Search and Choose put in a card name,
 * and the draw, type, group and player actions send. The names to search are gathered in
 * OnCreated, so that has to run before a deck is opened. Sending leaves the request and the menu
 * as they are; CloseMenu resets both.
 */
#include "devtools/cheats/DebugMenu.h"

#include "catalogue/cards/CardDataBase.h"
#include "devtools/editor/DebugDropdown.h"
#include "engine/platform/Logging.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "net/connection/Network.h"

QString cheats::DrawNamedVillain(const QString& cardName) {
    // The name is escaped because it is pasted between quotes: a quote inside it would otherwise
    // end the JSON string early.
    return R"({"cheats": true, "game": true, "forceDrawVillain": true, "cardName": ")" + json::Escape(cardName) +
           R"("})";
}

void DebugMenu::OnCreated() {
    Reference = this;
    villainNames.clear();
    for (const auto& names :
         {CardDataBase::GetVillainNames(), CardDataBase::GetHenchMenNames(), CardDataBase::GetVillagerNames()}) {
        for (const QString& name : names) villainNames.push_back(name);
    }
    heroNames = CardDataBase::GetHeroCardNames();
    states->CloseAll();
    Object()->SetActive(false);
    if (deckList) deckList->onSelected.AddListener(this, [this](const QString& name) { Choose(name); });
}

void DebugMenu::OpenMenu(const ForceMoveCard& card) {
    cardToSend = card;
    open = true;
    Object()->SetActive(true);
    states->OpenStateSetVariables(card.from, {card.from});
    // A card of "hq" or "city" arrives with its name, so only the two decks get the search field
    // and the list.
    searchField->SetActive(card.from.endsWith("deck"));
    if (deckList && card.from.endsWith("deck"))
        deckList->SetOptions(card.from == "villain deck" ? villainNames : heroNames);
    searchResultsText->SetText(card.cardName);
    // Applies the text still in the field to the new deck. For "hq" and "city" neither deck test
    // in Search matches, so the name set above stays.
    Search(searchField->Text());
}

void DebugMenu::CloseMenu() {
    states->CloseAll();
    if (deckList) deckList->selectionWindow->SetActive(false);
    cardToSend.Reset();
    open = false;
    Object()->SetActive(false);
}

void DebugMenu::Search(const QString& text) {
    searchText = text;
    if (cardToSend.from == "villain deck") SearchDeck(text, villainNames);
    if (cardToSend.from == "hero deck") SearchDeck(text, heroNames);
    if (open && searchField->IsActive()) searchField->Select();
}

void DebugMenu::SearchDeck(const QString& text, const List<QString>& names) {
    // The first name containing the text wins, whatever its case. An empty text is contained in
    // every name and so picks the first; without a match the earlier choice stays.
    const QString wanted = text.toUpper();
    for (const QString& name : names) {
        if (!name.toUpper().contains(wanted)) continue;
        return Choose(name);
    }
}

void DebugMenu::Choose(const QString& cardName) {
    searchResultsText->SetText(cardName);
    cardToSend.cardName = cardName;
}

void DebugMenu::DrawCard() {
    if (cardToSend.from == "villain deck") Send(cheats::DrawNamedVillain(cardToSend.cardName));
    if (cardToSend.from == "hero deck") {
        Send(json::Write(ForceDrawHero{
            .cheats = true, .game = true, .forceDrawHero = true, .cardName = cardToSend.cardName, .player = 1}));
    }
}

void DebugMenu::GetCardByType(const QString& type) {
    cardToSend.cardType = type;
    SendTo("hand");
}

void DebugMenu::GetCardByGroup(const QString& group) {
    cardToSend.cardGroup = group;
    SendTo("hand");
}

void DebugMenu::SendTo(const QString& to) {
    cardToSend.to = to;
    Send(json::Write(cardToSend));
}

void DebugMenu::DestroyCity() {
    Send(cheats::kDestroyCity);
}

void DebugMenu::SendToPlayer(int pid) {
    LogLine("SendToPlayer: " + QString::number(pid));
    // Built afresh because ForceMoveCard has no player field; only the chosen name is carried
    // over, and cardIndex keeps its default of 0.
    Send(json::Write(MoveCardSend{.from = "hero deck", .to = "hand", .cardName = cardToSend.cardName, .player = pid}));
}

void DebugMenu::Send(const QString& text) {
    // Without a network object the request is dropped silently.
    if (Network::Reference) Network::Reference->SendToGameServerCheck(text);
}
