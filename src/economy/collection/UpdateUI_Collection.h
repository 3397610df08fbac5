#pragma once

#include "economy/inventory/ItemLooks.h"
#include "engine/core/Component.h"

class Button;
class Input_TabSelection;
class Label;
class Picture;
class States;

/// The book of everything collectable: one kind at a time, on two facing pages of nine.
class UpdateUI_Collection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Collection> Reference;
    static constexpr int kSlotsPerPage = 9;

    collectionCategory category = collectionCategory::Avatars;
    List<QString> ownedItems;
    /// Every id of the kind on show, owned or not.
    List<QString> notOwnedItems;
    int currentPage = 1;
    int pageCount = 1;
    /// Dims what the player does not own.
    bool owned = true;

    LINKS(Picture, ninePerPageImages);
    LINK(Label, leftPageText);
    LINK(Label, rightPageText);
    LINK(Label, avatarProgressText);
    LINK(Label, avatarFramesProgressText);
    LINK(Label, emotesProgressText);
    LINK(Label, cardSleevesProgressText);
    LINK(Label, playmatsProgressText);
    LINK(Label, rareCardsProgressText);
    LINK(Label, ultraRareCardsProgressText);
    LINK(Label, attackFXProgressText);
    LINK(Label, recruitFXsProgressText);
    LINK(Picture, avatarEquipedImage);
    LINK(Picture, avatarFrameEquipedImage);
    LINK(Picture, cardSleeveEquipedImage);
    LINK(Picture, playmatEquipedImage);
    LINK(Picture, attackFXEquipedImage);
    LINK(Picture, recruitFXEquipedImage);
    /// "Owned" and "Not Owned".
    LINK(States, ownedTabStates);
    /// "none", "right only", "left only" and "both".
    LINK(States, navButtonStates);
    LINK(SceneObject, equipedFrame);
    OPTIONAL_LINK(SceneObject, dontShowToggleCheck);

    void ChangeCategory(collectionCategory c, const List<QString>& ownedList, const List<QString>& notOwnedList);
    /// Shows a kind from its own list.
    void ShowCategory(collectionCategory c);
    Q_INVOKABLE void ChangePage(int i);
    Q_INVOKABLE void ChangeFilter();
    /// Counted over both pages from 0.
    Q_INVOKABLE void ViewItemNineSlots(int value);
    void UpdateProgressText(int ownedCount, int total, const QString& assetType);
    /// From the profile.
    void SetEquipedItems();
    void UpdateEquipedImage(const QString& itemId, const QString& folder);
    void LoadImages();
    void SetPageCount();
    void SetPageUI(int page);
    int GetCategoryEquipedId() const;
    void SetSelectedOutline(SceneObject* slot);
    Q_INVOKABLE void ToggleDontShowAgain();
    void SetCurrentPage(int cp) { currentPage = cp; }
    /// Whether the slot shows the prestige frame rather than its own picture.
    bool IsPrestigeFrame(int startNum, int index) const {
        return startNum == 0 && index == 0 && category == collectionCategory::AvatarFrames && owned;
    }

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void ShowDontShowCheck();
};

/// The tabs and buttons of the book.
class ButtonManager_Collection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Collection> Reference;

    /// One tab a kind, in the order of `kTabs`.
    LINK(Input_TabSelection, tabSelection);
    // The tabs themselves, which show their kinds.
    LINK(Button, avatarsButton);
    LINK(Button, avatarFramesButton);
    LINK(Button, cardSleevesButton);
    LINK(Button, playMatsButton);
    LINK(Button, emotesButton);
    LINK(Button, attackEffectsButton);
    LINK(Button, recruitEffectsButton);
    LINK(Button, rareCardsButton);
    LINK(Button, ultraRareCardsButton);
    LINK(Button, physicalItemsButton);
    /// The book has no page of expansions, so a scene that has this button leaves it without effect.
    OPTIONAL_LINK(Button, expansionsButton);
    /// The page buttons turn pages by themselves, since there is a pair for each way the book can be turned.
    OPTIONAL_LINK(Button, pageLeftButton);
    OPTIONAL_LINK(Button, pageRighButton);
    LINK(Button, showOwnedButton);
    LINK(Button, burnExcessButton);
    OPTIONAL_LINK(Button, dontShowAgainButton);

    /// The kinds of the tabs, from the left.
    static const std::array<collectionCategory, 10> kTabs;

    /// Selects the kind's tab and shows it from page 1.
    void Show(collectionCategory kind);
    Q_INVOKABLE void ShowAvatars() { Show(collectionCategory::Avatars); }
    Q_INVOKABLE void ShowAvatarFrames() { Show(collectionCategory::AvatarFrames); }
    Q_INVOKABLE void ShowCardSleeves() { Show(collectionCategory::CardSleeves); }
    Q_INVOKABLE void ShowPlayMats() { Show(collectionCategory::Playmats); }
    Q_INVOKABLE void ShowEmotes() { Show(collectionCategory::Emotes); }
    Q_INVOKABLE void ShowAttackEffects() { Show(collectionCategory::AttackFX); }
    Q_INVOKABLE void ShowRecruitEffects() { Show(collectionCategory::RecruitFX); }
    Q_INVOKABLE void ShowRareCards() { Show(collectionCategory::RareCards); }
    Q_INVOKABLE void ShowUltraRareCards() { Show(collectionCategory::UltraRareCards); }
    Q_INVOKABLE void ShowPhysicalItems() { Show(collectionCategory::PhysicalItems); }
    /// The book has no page of expansions.
    Q_INVOKABLE void ShowExpansions() {}
    Q_INVOKABLE void GoBackOnePage();
    Q_INVOKABLE void GoForwardOnePage();
    Q_INVOKABLE void ShowOwned();
    Q_INVOKABLE void BurnExcessItems();
    Q_INVOKABLE void ToggleDontShowAgain();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

/// The slots of the two pages.
class ButtonManager_Collection_Pages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Collection_Pages> Reference;

    /// In the order of the book's images.
    LINKS(Button, nineSlotsButtons);

    /// Counted over both pages from 0.
    Q_INVOKABLE void ViewAssetNineSlots(int slot);

protected:
    /// Wired at once, because the book is filled before it is first shown.
    void OnCreated() override;
};

/// Burns every copy but one of every item, for silver.
class BurnExcess : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<BurnExcess> Reference;

    Q_INVOKABLE void _OpenWindow();
    void BurnAccept();
    void BurnDeny();
    void BurnAllResponse(int silverAmount);

protected:
    void OnCreated() override { Reference = this; }
};
