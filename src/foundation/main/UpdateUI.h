#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;
class SOData;
class States;

/// Pours the profile into the menus. A label or picture on any screen joins with `linkedTo: "UpdateUI.goldText"`.
class UpdateUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI> Reference;

    LINKS(Label, nameTMP);
    /// Only ever emptied.
    LINKS(Label, nameText);
    LINKS(Label, levelText);
    LINKS(Label, prestigeText);
    LINKS(Label, vpText);
    LINKS(Label, highestVPText);
    LINKS(Label, winText);
    LINKS(Label, loseText);
    LINKS(Label, bystandersSavedText);
    LINKS(Label, maxAttackComboText);
    LINKS(Label, maxRecruitComboText);
    LINKS(Label, xpText);
    LINKS(Label, goldText);
    LINKS(Label, silverText);
    LINKS(Label, campaignProgress);
    LINKS(Label, versionText);
    LINKS(Picture, xpBar);
    LINKS(Picture, avatar);
    LINKS(Picture, avatarFrames);
    /// A state for each campaign world that charges no energy, "1" to "4".
    OPTIONAL_LINK(States, ownedStates);
    LINK(SOData, soCanSpectate);
    OPTIONAL_LINK(SceneObject, selectedChestOutline);
    OPTIONAL_LINK(Picture, selectedChestItem);
    LINK(Label, addEmailErrorText);

    /// Refreshes every menu, and then lets a sign-in go on to the main menu.
    Q_INVOKABLE void SetUI();
    Q_INVOKABLE void ResetUI();

    /// The text forms handle the server's balance messages.
    void SetGold(const QString& message);
    void SetGold(int gold);
    void SetSilver(const QString& message);
    void SetSilver(int silver);
    void SetVersionText(int v);

    void ResetSelectedOutline();
    void SetSelectedOutline(Ref<SceneObject> cell);
    void DisplaySelectedChestItem(const QString& itemID, const QString& itemName);

    void ShowAddEmailError(const QString& message);
    void HideAddEmailError();

protected:
    void OnCreated() override;

private:
    void FillLabels();
    void FillPictures();
    void RefreshWhatCostsEnergy();
    void SetOwnedStates();
};
