#pragma once

#include "engine/core/Component.h"

class Button;
class Camera;
class CardTexture;
class PositionStates;
class SelectionManager;
class States;
class TransformStates;

/// Divides the screen between the board and the side panel (MobileUIManager.cpp), and fills that panel with the
/// selected card, what can be done with it and why not (MobileUIManagerPanel.cpp).
class MobileUIManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    struct TeleportSend {
        bool game = true;
        bool teleport = true;
        QString name;
        int index = 0;
    };
    struct FocusSend {
        bool game = true;
        bool focus = true;
        QString name;
        int index = 0;
    };

    static inline Ref<MobileUIManager> Reference;

    // The board, the side panel and the pile viewer lay themselves out in these viewports.
    LINK(Camera, main);
    LINK(Camera, mobile);
    LINK(Camera, piles);

    /// The lines of the panel; several are open at once.
    LINK_AS(States, states, machine);
    /// "Selected" and "NotSelected".
    LINK(States, selectedCardStates);
    /// The panel's pages: "selectedCard", "profile", "revealCard", "tacticCard" and "spectators".
    LINK(States, sidePanelStates);
    LINK(CardTexture, selectedCard);
    LINK(CardTexture, capturedCard);
    LINK(CardTexture, defaultCardTexture);
    /// The attack badge: a label, then a picture.
    LINK(SceneObject, vorrak);
    /// Resource paths.
    SETTINGS(QString, attackSprites);
    LINK(Button, leftButton);
    LINK(Button, rightButton);

    // What the shape of the screen moves.
    LINK(SceneObject, foregroundElements);
    LINK(SceneObject, handSlot);
    LINKS(SceneObject, sidePanelRects);
    LINK(SceneObject, pilesTitle);
    LINK(SceneObject, pilesCloseButton);
    LINK(SceneObject, viewGameBoardButton);
    OPTIONAL_LINK(SceneObject, promptTitles);
    OPTIONAL_LINK(SceneObject, gameboardMessage);
    LINK(SceneObject, discardGridLayout);
    LINK(SceneObject, koGridLayout);
    LINK(SceneObject, victoryGridLayout);
    LINKS(TransformStates, transformStates);
    LINKS(PositionStates, positionStates);

    // Set from the console, each applies the layout of that screen.
    SETTING(bool, fourXthree) = false;
    SETTING(bool, sixteenXnine) = false;
    SETTING(bool, sixteenXten) = false;
    SETTING(bool, pixelC) = false;
    SETTING(bool, iphoneX) = false;

    /// The edge that the side panel is on, "left" or "right".
    static QString screenSidePref();
    Q_INVOKABLE void _ScreenSideSelection(const QString& side);
    /// Takes an aspect class, as DeviceInfo gives it.
    Q_INVOKABLE void RatioSwitch(int ratio);

    static void SetSelectedCard(SelectionManager* selection, bool interactWithCard);
    /// Shows a card that is not on the board, for the tutorial.
    static void SetSelectedCard(const QString& cardName);
    static void DeselectCard();
    static void ClearSidePanelButtons();

    Q_INVOKABLE void ActionButtonPressed();
    void TeleportButtonPressed(SelectionManager* selection);
    void FocusButtonPressed(SelectionManager* selection);
    // The server has answered.
    void ResetTeleportButton(const QString& message);
    void ResetFocusButton();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void PlaceCameras();
    void MoveElements();
    void FollowWindow();

    void ShowCardView(bool selected);
    void Describe(SelectionManager& selection);
    void DescribeCityCard(SelectionManager& selection);
    void DescribeMastermind(SelectionManager& selection);
    void DescribeHQCard(SelectionManager& selection);
    void DescribeHandCard(SelectionManager& selection);
    void DescribePlayedCard(SelectionManager& selection);
    void DescribeScheme();
    void DescribeDeck(const QString& deck);

    void SetActionButton(SelectionManager& selection, const QString& action);
    void CanAttackSwitch(const QString& cardName);
    void SetTeleportButton(SelectionManager& selection);
    void SetFocusButton(SelectionManager& selection);
    void SetVillagerCount(SelectionManager& selection);
    void SetAttack(SelectionManager& selection, int index);
    void SetCapturedCard(SelectionManager& selection);
    void ShowVillainAbilities(const QString& cardName);
    void ShowHeroAbility(const QString& cardName);
    void ShowTwistBadge(const QString& cardName);
    void ShowBadge(int value);
    /// Opens a line of the panel and writes into one of its labels.
    void Write(const QString& state, const QString& label, const QString& text);
    Ref<Button> PanelButton(const QString& name) const;

    int aspectClass = 1;
    QVector2D laidOutFor;
};
