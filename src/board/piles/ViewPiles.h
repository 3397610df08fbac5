#pragma once

#include "engine/core/Component.h"

class Camera;
class Label;
class QQmlComponent;
class ScrollView;
class States;

/// Shows a seat's discard and victory piles and the shared knocked-out and escaped ones, on request or for a prompt.
class ViewPiles : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ViewPiles> Reference;

    LINK(SceneObject, discardParent);
    LINK(SceneObject, koParent);
    LINK(SceneObject, escapeParent);
    LINK(SceneObject, victoryParent);
    LINK(QQmlComponent, cardCell);
    SETTING(float, cardScale) = 0.76f;
    LINK_AS(States, states, machine);
    /// The whole window, and the scroller in it.
    LINK(SceneObject, scrollView);
    LINK(ScrollView, scrollRect);
    /// Its viewport is where the cards show, and they show only while it is drawing.
    LINK(Camera, viewPilesCamera);
    LINK(Label, emptyText);
    LINK(Label, discardCount);
    LINK(Label, koCount);
    LINK(Label, escapeCount);
    LINK(Label, victoryCount);
    LINKS(Label, playerDeck);
    LINK(Label, villagerCount);
    LINK(Label, woundCount);
    LINK(Label, mayorCount);
    LINKS(SceneObject, playerCells);
    LINK(Label, currentUser);

    /// The cells, in the server's order. A cell's first child is its card.
    List<Ref<SceneObject>> discardCards, koCards, escapeCards, victoryCards;
    bool turnCameraBackOn = false;

    Q_INVOKABLE void GetPileData(int seat);
    Q_INVOKABLE void _GetPileData();
    void GetEscapePileData(int seat);

    void SpawnDiscard(const List<QString>& cardNames);
    void SpawnVictory(const List<QString>& cardNames);
    void SpawnKO(const List<QString>& cardNames);
    void SpawnEscape(const List<QString>& cardNames);
    void SetDeckSize(int size);
    /// Nothing leaves the count on show.
    void SetExtra(std::optional<int> villagers, std::optional<int> wounds, std::optional<int> mayors);
    void SetCurrentUser(int seat);

    Q_INVOKABLE void OpenMenu();
    /// The close button cannot dismiss a pile that a server prompt is asking about.
    Q_INVOKABLE void CloseMenu(bool closedByButton);
    /// Toggles the current view, or else the last one.
    void ToggleViewMenu(bool currentState);
    Q_INVOKABLE void ToggleViewMenu(const QString& state);
    void ToggleViewMenu(const char* state) { ToggleViewMenu(QString(state)); }
    Q_INVOKABLE void ViewDiscard();
    Q_INVOKABLE void ViewVictory();
    Q_INVOKABLE void ViewKO();
    Q_INVOKABLE void ViewEscape();

    void ViewDiscardForPrompt(const List<QString>& cardNames);
    void ViewDiscardForPrompt();
    void ViewVictoryForPrompt();
    void ChooseDiscardForPrompt();

    /// While the button is held, the board shows from under the viewer and the cards of a prompt.
    Q_INVOKABLE void _ViewGameBoardButtonDown();
    Q_INVOKABLE void _ViewGameBoardButtonUp();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    /// How a pile's cards are chosen: by their place in the pile, or each card by itself for a prompt.
    enum class Picked { ByPlace, ForPrompts };
    void AddCells(const List<QString>& cardNames, List<Ref<SceneObject>>& cells, SceneObject& grid, Label& count,
                  Picked picked);
    void View(const QString& state, const QString& title);
    void ShowPromptCards(bool show);
};

/// One seat's row in the pile viewer.
class ViewPIlePlayerCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, playerName);

    Q_INVOKABLE void ViewDiscard() { ViewPiles::Reference->ViewDiscard(); }
    Q_INVOKABLE void ViewVictory() { ViewPiles::Reference->ViewVictory(); }
};
