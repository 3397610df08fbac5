/*
 * Runs the collection book: it picks a kind by tab, shows its items two pages at a time, frames
 * the equipped one and opens items in the viewer. ButtonManager_Collection::Show leads to
 * ShowCategory, which takes the lists of the kind's CollectionAsset into the page state;
 * ChangePage and ChangeFilter alter that state and redraw through LoadImages. SetEquipedItems
 * copies what the profile names into the assets, where LoadImages looks it up. BurnExcess asks
 * before it burns duplicates and reports the silver gained.
 */
#include "economy/collection/UpdateUI_Collection.h"

#include "economy/collection/CollectionAsset.h"
#include "economy/inventory/Inventory.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "net/account/Profile.h"

using enum collectionCategory;

namespace {

const QString kDontShowKey = "CollectionInfo";

void Click() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

}  // namespace

void UpdateUI_Collection::OnStarted() {
    ShowDontShowCheck();
}

void UpdateUI_Collection::ShowCategory(collectionCategory c) {
    const CollectionAsset* list = CollectionAsset::Of(c);
    if (!list) return;
    // All ids of the kind go in as the last argument, so notOwnedItems holds what the book lists,
    // owned or not, and ownedItems only tells which of them are owned.
    ChangeCategory(c, list->ownedItemIds, list->allItemIds);
}

void UpdateUI_Collection::ChangeCategory(collectionCategory c, const List<QString>& ownedList,
                                         const List<QString>& notOwnedList) {
    category = c;
    ownedItems = ownedList;
    notOwnedItems = notOwnedList;
    // The old page may not exist in the new kind, so the book starts over. The count must come
    // before SetPageUI, which chooses the arrows by it.
    currentPage = 1;
    SetPageCount();
    SetPageUI(currentPage);
    LoadImages();
    ownedTabStates->OpenState(owned ? "Owned" : "Not Owned");
}

void UpdateUI_Collection::SetPageCount() {
    // Rounds up: with nine slots a page, 19 items give (19 + 8) / 9 = 3 pages. An empty list still
    // has one page, which keeps the limits in ChangePage in order.
    pageCount = std::max(1, (notOwnedItems.size() + kSlotsPerPage - 1) / kSlotsPerPage);
}

void UpdateUI_Collection::ChangePage(int i) {
    // A step below the first page stops there: 1 - 2 = -1 becomes 1.
    currentPage = std::min(std::max(currentPage + i, 1), pageCount);
    SetPageCount();
    SetPageUI(currentPage);
    LoadImages();
}

// The filter fades items and leaves the list alone, so the page can stay where it is.
void UpdateUI_Collection::ChangeFilter() {
    owned = !owned;
    ownedTabStates->OpenState(owned ? "Owned" : "Not Owned");
    SetPageCount();
    SetPageUI(currentPage);
    LoadImages();
}

void UpdateUI_Collection::SetPageUI(int page) {
    leftPageText->SetNumber(page);
    rightPageText->SetNumber(page + 1);
    // Two pages are open at once, so the arrows look past the right one. With 5 pages, page 1
    // offers right only, page 3 offers both because 5 > 4, and page 5 offers left only.
    if (page == 1) navButtonStates->OpenState(pageCount < 3 ? "none" : "right only");
    if (page >= 3) navButtonStates->OpenState(pageCount > page + 1 ? "both" : "left only");
}

void UpdateUI_Collection::LoadImages() {
    // The frame is hidden and taken off its slot first; otherwise it could stay on a slot that now
    // shows another item. SetSelectedOutline brings it back when a slot matches.
    equipedFrame->SetActive(false);
    equipedFrame->SetParent(Object());
    const QString equipped = QString::number(GetCategoryEquipedId());
    for (int k = 0; k < ninePerPageImages.size(); ++k) {
        Picture& slot = *ninePerPageImages[k];
        // Slots beyond the first kSlotsPerPage run on into the next page: with nine slots a page,
        // slot 10 on page 3 is entry 2 * 9 + 10 = 28.
        const int index = (currentPage - 1) * kSlotsPerPage + k;
        if (!notOwnedItems.HasIndex(index)) {
            // Slots are reused from page to page, so both the picture and the colour must be set
            // again, here and on the paths below.
            slot.SetSprite({});
            slot.SetColor(Qt::black);
            continue;
        }
        const QString id = notOwnedItems[index];
        const bool isOwned = ownedItems.Contains(id);
        if (id == equipped) SetSelectedOutline(&slot);

        // With the owned filter on, the first slot of the avatar frames shows the worn picture of
        // kPrestigeFrame instead of the listed item's own. If there is no such picture the slot
        // turns fully transparent. The id behind the slot stays the same, so ViewItemNineSlots
        // still opens the listed item.
        if (currentPage == 1 && k == 0 && category == AvatarFrames && owned) {
            const Sprite frame = ItemLooks::WornPictureOf(ItemLooks::kPrestigeFrame);
            if (!frame) {
                slot.SetSprite({});
                slot.SetColor(QColor(255, 255, 255, 0));
                continue;
            }
            slot.SetSprite(frame);
        } else {
            // An entry "-1" has no picture but keeps its slot, so positions on the page and in the
            // list still agree.
            slot.SetSprite(id == "-1" ? Sprite() : ItemLooks::PictureOf(id));
        }
        QColor tint(Qt::white);
        // With the filter on, an item that is not owned drops to 15% opacity; with it off,
        // everything is opaque.
        tint.setAlphaF(owned && !isOwned ? 0.15f : 1.f);
        slot.SetColor(tint);
    }
}

// The result is -1 for the kinds not named here, for a kind whose list is not loaded, and while
// its equippedItem is still empty.
int UpdateUI_Collection::GetCategoryEquipedId() const {
    switch (category) {
        case Avatars:
        case AvatarFrames:
        case CardSleeves:
        case Playmats:
        case AttackFX:
        case RecruitFX: {
            const CollectionAsset* list = CollectionAsset::Of(category);
            return list && !list->equippedItem.isEmpty() ? list->equippedItem.toInt() : -1;
        }
        default: return -1;
    }
}

void UpdateUI_Collection::SetSelectedOutline(SceneObject* slot) {
    // The parent comes first because the scale and position that follow are local to it. The frame
    // is shown last, once it is in place.
    equipedFrame->SetParent(slot, false);
    equipedFrame->SetSize(slot->Size());
    equipedFrame->SetLocalScale({1, 1, 1});
    equipedFrame->SetLocalPosition({});
    equipedFrame->SetActive(true);
}

void UpdateUI_Collection::ViewItemNineSlots(int value) {
    // This must stay the same sum as in LoadImages, or a click would open a different item from
    // the one shown. Slots without an item do nothing, not even click.
    const int index = (currentPage - 1) * kSlotsPerPage + value;
    if (!notOwnedItems.HasIndex(index)) return;
    const QString id = notOwnedItems[index];
    if (id.isEmpty() || id == "-1") return;
    UpdateUI_ItemViewer& viewer = *UpdateUI_ItemViewer::Reference;
    // The viewer gets the whole list rather than the open pages, and it needs both the list and
    // the index before CycleItems is called.
    viewer.itemList = notOwnedItems;
    viewer.itemIndex = index;
    // Settling the arrows already shows the entry; opening the viewer on the slot's id shows it again, so the server
    // is asked for its details twice.
    viewer.CycleItems(0);
    viewer.Init(id);
    Click();
}

void UpdateUI_Collection::UpdateProgressText(int ownedCount, int total, const QString& assetType) {
    // The keys are the asset types of the CollectionAsset kinds in upper case. A new kind needs an
    // entry here, or its progress is reported as an error.
    const QHash<QString, Label*> texts = {
        {"AVATARS", avatarProgressText},
        {"AVATARFRAMES", avatarFramesProgressText},
        {"EMOTES", emotesProgressText},
        {"CARDSLEEVES", cardSleevesProgressText},
        {"PLAYMATS", playmatsProgressText},
        {"RARECARDS", rareCardsProgressText},
        {"ULTRARARECARDS", ultraRareCardsProgressText},
        {"ATTACKFX", attackFXProgressText},
        {"RECRUITFX", recruitFXsProgressText},
    };
    const QString kind = assetType.toUpper();
    // This kind is accepted but has no label, so it leaves before the lookup would report it.
    if (kind == "PHYSICALGAMES") return;
    if (!texts.contains(kind)) return ReportError("CATEGORY NOT FOUND: " + assetType);
    texts[kind]->SetText(QString("(%1/%2)").arg(ownedCount).arg(total));
}

void UpdateUI_Collection::SetEquipedItems() {
    const profileStruct& profile = Profile::Data();
    UpdateEquipedImage(QString::number(profile.avatar), Strings::folder_Avatars);
    UpdateEquipedImage(QString::number(profile.avatarFrames), Strings::folder_AvatarFrames);
    UpdateEquipedImage(QString::number(profile.card_back), Strings::folder_CardBacks);
    UpdateEquipedImage(QString::number(profile.game_board), Strings::folder_GameBoards);
    UpdateEquipedImage(QString::number(profile.attackEffects), Strings::folder_AttackFX);
    UpdateEquipedImage(QString::number(profile.recruitEffects), Strings::folder_RecruitFX);
    // One redraw after all six updates is enough, since it reads the equippedItem fields that they
    // have just set.
    LoadImages();
}

void UpdateUI_Collection::UpdateEquipedImage(const QString& itemId, const QString& folder) {
    // The keys here are folder names, not asset types; sleeves answer to two of them. Emotes have
    // no picture of an equipped item, so their id is stored and the null picture is skipped.
    const QHash<QString, std::pair<collectionCategory, Picture*>> kinds = {
        {"AVATARS", {Avatars, avatarEquipedImage}},
        {"AVATARFRAMES", {AvatarFrames, avatarFrameEquipedImage}},
        {"CARDSLEEVES", {CardSleeves, cardSleeveEquipedImage}},
        {"CARDBACKS", {CardSleeves, cardSleeveEquipedImage}},
        {"GAMEBOARDS", {Playmats, playmatEquipedImage}},
        {"ATTACKFX", {AttackFX, attackFXEquipedImage}},
        {"RECRUITFX", {RecruitFX, recruitFXEquipedImage}},
        {"EMOTES", {Emotes, nullptr}},
    };
    const auto kind = kinds.find(folder.toUpper());
    if (kind == kinds.end()) return ReportError("FOLDER NOT FOUND: " + folder);
    if (CollectionAsset* list = CollectionAsset::Of(kind->first)) list->equippedItem = itemId;
    if (kind->second) kind->second->SetSprite(ItemLooks::WornPictureOf(itemId));
}

void UpdateUI_Collection::ToggleDontShowAgain() {
    PlayerPrefCheck::Toggle(kDontShowKey);
    ShowDontShowCheck();
}

void UpdateUI_Collection::ShowDontShowCheck() {
    // The mark is the inverse of the preference: it shows while CheckPlayerPref answers false.
    if (dontShowToggleCheck) dontShowToggleCheck->SetActive(!PlayerPrefCheck::CheckPlayerPref(kDontShowKey));
}

// The buttons.

const std::array<collectionCategory, 10> ButtonManager_Collection::kTabs = {
    Avatars, AvatarFrames, CardSleeves, Playmats, Emotes, AttackFX, RecruitFX, RareCards, UltraRareCards, PhysicalItems,
};

void ButtonManager_Collection::OnStarted() {
    const std::pair<Ref<Button>, void (ButtonManager_Collection::*)()> kinds[] = {
        {avatarsButton, &ButtonManager_Collection::ShowAvatars},
        {avatarFramesButton, &ButtonManager_Collection::ShowAvatarFrames},
        {cardSleevesButton, &ButtonManager_Collection::ShowCardSleeves},
        {playMatsButton, &ButtonManager_Collection::ShowPlayMats},
        {emotesButton, &ButtonManager_Collection::ShowEmotes},
        {attackEffectsButton, &ButtonManager_Collection::ShowAttackEffects},
        {recruitEffectsButton, &ButtonManager_Collection::ShowRecruitEffects},
        {rareCardsButton, &ButtonManager_Collection::ShowRareCards},
        {ultraRareCardsButton, &ButtonManager_Collection::ShowUltraRareCards},
        {physicalItemsButton, &ButtonManager_Collection::ShowPhysicalItems},
    };
    for (const auto& [button, show] : kinds) {
        // The table is gone when OnStarted returns, so each listener keeps its own copy of the
        // method pointer.
        button->onClick.AddListener(this, [this, show] {
            Click();
            (this->*show)();
        });
    }
    if (expansionsButton) expansionsButton->onClick.AddListener(this, [this] { ShowExpansions(); });
    if (pageLeftButton) pageLeftButton->onClick.AddListener(this, [this] { GoBackOnePage(); });
    if (pageRighButton) pageRighButton->onClick.AddListener(this, [this] { GoForwardOnePage(); });
    showOwnedButton->onClick.AddListener(this, [this] { ShowOwned(); });
    burnExcessButton->onClick.AddListener(this, [this] { BurnExcessItems(); });
    if (dontShowAgainButton) dontShowAgainButton->onClick.AddListener(this, [this] { ToggleDontShowAgain(); });
}

void ButtonManager_Collection::GoBackOnePage() {
    Click();
    // The step is two because a left and a right page are open together.
    UpdateUI_Collection::Reference->ChangePage(-2);
}

void ButtonManager_Collection::GoForwardOnePage() {
    Click();
    UpdateUI_Collection::Reference->ChangePage(2);
}

void ButtonManager_Collection::ShowOwned() {
    Click();
    UpdateUI_Collection::Reference->ChangeFilter();
}

void ButtonManager_Collection::BurnExcessItems() {
    Click();
    BurnExcess::Reference->_OpenWindow();
}

void ButtonManager_Collection::ToggleDontShowAgain() {
    Click();
    UpdateUI_Collection::Reference->ToggleDontShowAgain();
}

void ButtonManager_Collection_Pages::OnCreated() {
    Reference = this;
    for (int i = 0; i < nineSlotsButtons.size(); ++i)
        nineSlotsButtons[i]->onClick.AddListener(this, [this, i] { ViewAssetNineSlots(i); });
}

void ButtonManager_Collection_Pages::ViewAssetNineSlots(int slot) {
    UpdateUI_Collection::Reference->ViewItemNineSlots(slot);
}

void ButtonManager_Collection::Show(collectionCategory kind) {
    // The position in kTabs is the number of the tab, so the array must keep the order of the
    // tabs: Emotes gives 4. A kind missing from it would give 10, one past the last.
    const int tab = int(std::ranges::find(kTabs, kind) - kTabs.begin());
    tabSelection->Select(tab, false);
    UpdateUI_Collection::Reference->ShowCategory(kind);
}

// Burning duplicates.

void BurnExcess::_OpenWindow() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Burn Excess?",
        "Do you want to burn ALL your extra Skins, Sleeves, Playmats, Emotes, and Avatars? \n ( You will keep 1 of "
        "everything you own )",
        [this] { BurnAccept(); }, [this] { BurnDeny(); }, MessageAnswers::yesNo);
}

// Closes the question as soon as the burning has been asked for; the silver gained is told by
// BurnAllResponse in a message of its own.
void BurnExcess::BurnAccept() {
    Inventory::Reference->BurnAll();
    MessageWindow::Reference->CloseWindow();
}

void BurnExcess::BurnDeny() {
    MessageWindow::Reference->CloseWindow();
}

void BurnExcess::BurnAllResponse(int silverAmount) {
    MessageWindow::Reference->DisplayMessage("Burn excess SUCCESS!", QString("You got %1 silver!").arg(silverAmount));
    SoundController::Play(Strings::sound_RefreshEnergy, Mixers::menuSFX());
}
