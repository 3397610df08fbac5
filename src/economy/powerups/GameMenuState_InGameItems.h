#pragma once

#include "engine/core/Component.h"

class Button;
class InGameItem;
class Label;
class Picture;
class SimpleState;
class SimpleStateMachine;

/// The match's power-up menu: the four power-ups the profile counts, an amount, and the question before one is used.
class GameMenuState_InGameItems : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<GameMenuState_InGameItems> Reference;

    /// +1 Attack, +1 Recruit, +1 Draw and Replace Hand.
    LINKS(InGameItem, inGameItems);
    Ref<InGameItem> currentSelection;
    LINK(SceneObject, descriptionObj);
    LINK(SceneObject, noneOwnedObj);
    LINK(SceneObject, buttonsObj);
    LINK(SceneObject, powerUpButtonsObj);
    /// Shown while the chosen amount can be used.
    LINK(SceneObject, canUseAnimation);
    /// Round the use button: white while the amount can be used, grey when not.
    LINK(Picture, buttonOutline);
    LINK(SimpleStateMachine, powerUpButtonStates);
    /// On while an amount is being chosen; it starts at one.
    LINK(SimpleState, chooseAmountState);
    LINK(Label, useText);
    LINK(Label, descriptionText);
    LINK(Button, addPowerUpButton);
    LINK(Button, minusPowerUpButton);
    LINK(Button, usePowerUpsButton);

    int amount = 1;
    int useAmount = 0;
    /// Power-ups are not sold during a match, so these are only reset.
    int buyAmount = 0;
    int cost = 0;

    void SetAttack();
    void SetRecruit();
    void SetDraw();
    void SetNewHand();
    void SelectPowerUp(InGameItem* item);
    void RefreshAfterPurchase();
    Q_INVOKABLE void ChangeAmount(int value, bool setValue);
    int firstPowerUpOwned() const;

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void AskToUse();
    /// The counts shown last, to notice the profile's updates.
    std::array<int, 4> shownCounts_{};
};
