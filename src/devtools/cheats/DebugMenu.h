#pragma once

#include "devtools/cheats/CheatRequests.h"
#include "engine/core/Component.h"

class DebugDropdown;
class InputField;
class Label;
class States;

/// The card cheat menu: takes a card of the HQ or the city into the hand, or draws a named card from a deck. It opens
/// over the card reader, and stays on its card until it is closed.
class DebugMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<DebugMenu> Reference;

    /// One state a source: "hq", "city", "villain deck", "hero deck".
    LINK(States, states);
    /// The card chosen.
    LINK(Label, searchResultsText);
    LINK(InputField, searchField);
    /// Every card of the deck, to pick from.
    OPTIONAL_LINK(DebugDropdown, deckList);
    SETTING(QString, searchText);
    /// The catalogue's villains, then its henchmen, then its villagers.
    SETTINGS(QString, villainNames);
    SETTINGS(QString, heroNames);
    ForceMoveCard cardToSend;
    SETTING(bool, open) = false;

    void OpenMenu(const ForceMoveCard& card);
    Q_INVOKABLE void CloseMenu();
    Q_INVOKABLE void Search(const QString& text);
    void SearchDeck(const QString& text, const List<QString>& names);
    /// A card picked from the deck's list.
    Q_INVOKABLE void Choose(const QString& cardName);
    Q_INVOKABLE void DrawCard();
    Q_INVOKABLE void GetCardByType(const QString& type);
    Q_INVOKABLE void GetCardByGroup(const QString& group);
    Q_INVOKABLE void SendTo(const QString& to);
    Q_INVOKABLE void DestroyCity();
    Q_INVOKABLE void SendToPlayer(int pid);

    /// For the console: opens the menu as a right-click on such a card would.
    Q_INVOKABLE void OpenOn(const QString& from, const QString& cardName, int cardIndex) {
        OpenMenu(ForceMoveCard(from, cardName, cardIndex));
    }

protected:
    void OnCreated() override;

private:
    static void Send(const QString& text);
};
