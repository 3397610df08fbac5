/*
 * Runs the older item panels, where one item is looked at, equipped, burnt or bought.
 * UpdateUI_ViewItems and BuyItem share a pattern: viewing an item records its id and category and
 * calls Inventory, a later reply fills in the count and burn price, and the buttons pass the
 * recorded id back to Inventory. An item must therefore be viewed before its buttons or replies
 * make sense. ViewItem is a list cell that tells a click from a drag and draws its own lock, while
 * InventoryCell shows a card back or play-mat and asks before equipping it.
 */
#include "economy/older/OlderItemPanels.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/ItemLooks.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/paging/Paging.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/State.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

using enum collectionCategory;

namespace {

// Ids travel as text while the profile compares numbers; toInt gives 0 for text that is not a
// number.
bool IsEquipped(const QString& id) {
    return Profile::Reference->IsEquipped(id.toInt());
}

// Both panels call this when itemCount is exactly 1, which is why the text can name the number.
// The callbacks they pass in close the window themselves.
void AskToBurnTheLast(std::function<void()> yes, std::function<void()> no) {
    MessageWindow::Reference->DisplayMessageWithOptions("Burn Item?",
                                                        "You only have 1 of this item do you want to burn it?",
                                                        std::move(yes), std::move(no), MessageAnswers::yesNo);
}

/// "+" and the silver gained, in the text of the animation's third child.
void ShowBurnt(SceneObject& animation, int burnCost) {
    animation.SetActive(true);
    // Index 2 is the third child; with fewer children the animation is still shown, just without
    // an amount.
    if (const auto third = animation.Children().ValueOr(2)) {
        if (const auto label = third->FindBelow<Label>()) label->SetText("+" + QString::number(burnCost));
    }
}

void Scale(SceneObject& object, float factor) {
    object.SetLocalScale({factor, factor, factor});
}

}  // namespace

// The panel.

void UpdateUI_ViewItems::CycleViewItem(int direction) {
    const UpdateUI_Collection& book = *UpdateUI_Collection::Reference;
    LogLine("CycleViewItem: " + currentId + " " + currentRareId + " " + QString::number(int(book.category)));
    // SplitInventoryIntoCategories fills notOwnedItems with the whole list, so stepping meets
    // owned items as well and ownership is looked up at the end.
    const List<QString>& shown = book.notOwnedItems;
    // An empty list has to leave here: the upper bound below would be -1, under the lower bound 0,
    // which std::clamp does not allow, and there would be no element to show.
    if (shown.empty()) return;
    const bool cardArt = book.category == RareCards || book.category == UltraRareCards;
    // Card-art lists hold art ids, while currentId is the id ViewItem translated, so those pages
    // search for currentRareId. The ends do not wrap: from index 4 of 5 a step of 1 gives 5,
    // clamped to 4, and the same item is viewed again.
    const int position =
        std::clamp(shown.IndexOf(cardArt ? currentRareId : currentId) + direction, 0, shown.size() - 1);
    ViewItem(position, shown[position], book.ownedItems.Contains(shown[position]));
}

// Records the item, then picks three things from its category: the page in states, the button in
// equipedStates and the picture's scale. The defaults set before the chain serve categories that
// override nothing, such as 12 and 13.
void UpdateUI_ViewItems::ViewItem(int index, const QString& id, bool owned) {
    LogLine("ViewItem: index: " + QString::number(index));
    LogLine("ViewItem: id: " + id);
    LogLine(QString("ViewItem: owned: ") + (owned ? "true" : "false"));
    const collectionCategory shown = UpdateUI_Collection::Reference->category;
    LogLine("ViewItem: category: " + QString::number(int(shown)));
    QString numeric = id;
    currentRareId.clear();
    if (shown == UltraRareCards || shown == RareCards) {
        // The two card-art lists are keyed by art id, but the profile and the Inventory calls use
        // the translated id, so both are kept.
        numeric = shown == UltraRareCards ? CardDataBase::GetUltraRareCardIdString(id)
                                          : CardDataBase::GetRareCardIdString(id);
        currentRareId = id;
    }
    currentId = numeric;
    currentCategory = Inventory::GetCategory(numeric);
    LogLine("ViewItem: itemId: " + currentId);
    LogLine("ViewItem: currentRareId: " + currentRareId);
    Inventory::Reference->ViewItem(currentId, owned);

    const QString& c = currentCategory;
    const bool equipped = IsEquipped(currentId);
    QString action = owned ? state_equip : state_promo;
    QString equip = equipped ? "equiped" : "equip";
    float scale = 1;
    if (c == "1" || c == "2") {
        scale = 0.44f;
    } else if (c == "3") {
        scale = 0.3f;
    } else if (c == "4" || c == "5") {
        scale = 0.44f;
        // Cards can be taken off again, so an equipped one offers unequip where sleeves and
        // play-mats just read as equipped.
        equip = equipped ? "unequip" : "equip";
    } else if (c == "6") {
        // Emotes get no equip page here: an owned one opens the burn page, any other the promo
        // page.
        action = owned ? state_burnOnly : state_promo;
        equip = equipped ? "off" : "equip";
    } else if (c == "7" || c == "8") {
        scale = 2;
    } else if (c == "9") {
        scale = 1.8f;
        if (currentId == ItemLooks::kPrestigeFrame) {
            action = state_equipOnly;
            equip = equipped ? "unequip" : "equip";
        } else {
            itemImage->SetSize({200, 300});
        }
    } else if (c == "10") {
        action = state_physical_item;
        equip.clear();
        // Cells of the product viewed before go first, since the loop adds one cell per code of
        // this product and would otherwise mix the two.
        MyExtensionMethods::DestroyAndClear(physicalCodeCells);
        for (const CouponListData& coupon : Inventory::Reference->coupons) {
            if (QString::number(coupon.itemId) != currentId) continue;
            const auto cell = Spawn(physicalCodeCell, physicalCodeParent);
            if (const auto label = cell->FindBelow<Label>()) label->SetText(coupon.code);
            physicalCodeCells.push_back(cell);
        }
    } else if (c != "12" && c != "13") {
        // Any other category ends here, with the id recorded and passed to Inventory but the
        // picture and states left as they were.
        return;
    }
    itemImage->SetSprite(c == "4" || c == "5" ? Sprite::Load(Strings::folder_RareThumbnails + '/' + currentId)
                                              : ItemLooks::WornPictureOf(currentId));
    Scale(*itemImage, scale);
    states->OpenState(action);
    // Physical products emptied equip, so their button state is left alone.
    if (!equip.isEmpty()) equipedStates->OpenState(equip);
}

void UpdateUI_ViewItems::SetViewItem(const QString& message) {
    const auto data = json::Read<ViewItemRecieve>(message);
    // The count is text so that a missing value differs from "0": missing leaves the shown count
    // alone, "0" blanks it.
    if (!data.cardCount.isEmpty()) SetCardCount(data.cardCount.toInt());
    if (!data.reason.isEmpty()) {
        // The promo page opens first because SetReason merely writes into it for the reasons that
        // are not chests; its three chest cases then open their own page.
        states->OpenState(state_promo);
        SetReason(data.reason, data.chestName);
    }
    burnText->SetText(data.defaultItem ? "Can't Burn" : "Burn for " + QString::number(data.burnCost) + " SILVER");
}

// Reasons are tested before the chest name, so a listed reason wins even if a chest is given, and
// an empty chest name means retired. Matching ignores case, but the text keeps chestName as sent:
// "Pellam" with an unlisted reason opens the silver-shop page and reads "This item can be found in
// Pellam chests".
void UpdateUI_ViewItems::SetReason(const QString& reason, const QString& chestName) {
    const QString why = reason.toUpper(), chest = chestName.toUpper();
    const auto write = [this](const QString& state, const QString& first, const QString& second, bool open) {
        // The label is looked up under the first object of the state's goState. If a link of that
        // chain is missing the text is skipped, yet the state still opens when asked to.
        const auto found = states->GetState(state);
        const auto page = found ? found->goState.ValueOr(0) : Ref<SceneObject>();
        if (const auto text = page ? page->Descendant("Text_Reason").As<Label>() : Ref<Label>())
            text->SetText(first + "\n" + second);
        if (open) states->OpenState(state);
    };
    if (why == "CAMPAIGN")
        return write(state_promo, "CAMPAIGN ITEM: ", "This item can be acquired by playing campaign", false);
    if (why == "EPICCAMPAIGN")
        return write(state_promo, "EPIC CAMPAIGN ITEM: ", "This item can be acquired by playing the EPIC campaign",
                     false);
    if (why == "BUNDLE")
        return write(state_promo, "BUNDLE ITEM: ", "This item can only be acquired by purchasing a deal", false);
    if (why == "PROMO") return write(state_promo, "PROMO ITEM: ", "This is a promotional item", false);
    if (why == "PRESTIGE")
        return write(state_promo, "PRESTIGE ITEM: ", "This item can be acquired by leveling up your prestige", false);
    if (chestName.isEmpty())
        return write(state_promo, "RETIRED ITEM: ", "This item can not be acquired at this time", false);
    const QString foundIn = "This item can be found in " + chestName + " chests";
    if (chest == "EVENT")
        return write(state_chest_item, "EVENT CHEST ITEM: ", foundIn + " obtained by playing Raids and Gauntlet", true);
    if (chest == "PELLAM") return write(state_chest_item_silverShop, "SILVER CHEST ITEM: ", foundIn, true);
    write(state_chest_item_shop, "CHEST ITEM: ", foundIn, true);
}

void UpdateUI_ViewItems::SetCardCount(int cardCount) {
    // Stored even when 0, because BurnItem decides by itemCount whether to ask; the label is blank
    // for 0 instead of reading x0.
    itemCount = cardCount;
    countText->SetText(cardCount > 0 ? "x" + QString::number(cardCount) : QString());
}

void UpdateUI_ViewItems::SetBurnItem(const BurnItemRecieve& data) {
    SetCardCount(data.cardCount);
    ShowBurnt(*burnAnimation, data.burnCost);
}

void UpdateUI_ViewItems::EquipItem() {
    // Cards are equipped through their own call. Other items go through EquipInventoryItem, with
    // -1 in the place where BuyItem::EquipEmote passes its index.
    if (currentCategory == "4" || currentCategory == "5")
        return Inventory::Reference->EquipCard(currentId, true, false);
    Inventory::Reference->EquipInventoryItem(currentId, -1);
}

void UpdateUI_ViewItems::UnEquip() {
    Inventory::Reference->EquipCard(currentId, false, false);
}

void UpdateUI_ViewItems::BurnItem() {
    // Only a count of exactly 1 asks first; any other count, 0 included, goes straight to
    // Inventory.
    if (itemCount != 1) return Inventory::Reference->BurnItem(currentId);
    AskToBurnTheLast([this] { ConfirmBurnOne(); }, [this] { CancelBurnOne(); });
}

void UpdateUI_ViewItems::ConfirmBurnOne() {
    Inventory::Reference->BurnItem(currentId);
    MessageWindow::Reference->CloseWindow();
}

void UpdateUI_ViewItems::CancelBurnOne() {
    MessageWindow::Reference->CloseWindow();
}

// The cell.

void ViewItem::OnEnabled() {
    buyItem = UpdateUI_ViewItems::Reference;
}

void ViewItem::OnPointerPressed() {
    mouseDownPos = Input::MousePosition().toVector3D();
}

void ViewItem::OnPointerDragged() {
    // Measured from the press point, not along the path. Moving 6 and 8 pixels gives 10, which is
    // still a click; 9 and 12 gives 15 and marks a drag, and the mark stays even if the pointer
    // returns.
    dragDist = mouseDownPos.distanceToPoint(Input::MousePosition().toVector3D());
    if (dragDist > kDragPixels) dragged = true;
}

void ViewItem::OnPointerReleased() {
    paging = Component::FindAny<Paging>();
    if (dragged) {
        // A release that ends a drag uses up the mark and opens nothing, so the next press starts
        // as a click again.
        dragged = false;
        return;
    }
    if (Object()->Name() != "coming soon") OpenMenu();
}

void ViewItem::OpenMenu() {
    [[maybe_unused]] const bool showing = MessageWindow::Reference->windowOpen;
}

void ViewItem::Initialize() {
    // The object's name serves as the item id.
    Initialize(Object()->Name());
}

void ViewItem::Initialize(const QString& id) {
    itemId = id;
    SetCategory(id);
}

void ViewItem::SetCategory(const QString& id) {
    // What stands before the last four digits is the category: "100004" gives "10" and "30012"
    // gives "3". An id of another length leaves category as it was.
    if (id.size() == 6) category = id.left(2);
    if (id.size() == 5) category = id.left(1);
}

void ViewItem::ViewThisItem() {
    // The flag is worked out anew for sleeves and play-mats; other categories keep the value they
    // had.
    if (category == "1" || category == "2") equiped = itemId == QString::number(Profile::Data().card_back);
    if (category == "3") equiped = itemId == QString::number(Profile::Data().game_board);
}

// Call after Initialize: the category picks the overlay's prefab, the padlock's place and the
// dimming.
void ViewItem::Lock() {
    locked = true;
    const bool round = QStringList{"6", "7", "8", "9"}.contains(category);
    // The overlay is spawned once and reused, so its shape follows the category at the first lock,
    // while the steps after this block run on every lock.
    if (!lockedObject) {
        lockedObject = Spawn(round ? "Prefabs/Lock Overlay Circle" : "Prefabs/Lock Overlay", Object());
        lockedObject->SetLocalPosition({0, 0, -0.9f});
        Scale(*lockedObject, 1);
    }
    lockedObject->SetActive(true);
    const auto padlock = lockedObject->Children().ValueOr(0);
    if (category == "3") {
        if (padlock) padlock->SetLocalPosition({70, -50, 0});
        Scale(*lockedObject, 0.56f);
    } else if (round) {
        if (padlock) padlock->SetLocalPosition({33, -41, 0});
    } else if (category == "4" || category == "5") {
        if (const auto image = Picture::Of(Object())) image->SetColor(QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1));
        Scale(*lockedObject, 1.162361f);
    }
}

void ViewItem::UnLock() {
    locked = false;
    if (lockedObject) lockedObject->SetActive(false);
    // Undoes the grey tint that Lock puts on cards; other categories are not tinted.
    if (category == "4" || category == "5") {
        if (const auto image = Picture::Of(Object())) image->SetColor(Qt::white);
    }
}

void ViewItem::UnEquip() {
    // Hides the marker and nothing else: neither equiped nor the profile changes here.
    if (equipedObject) equipedObject->SetActive(false);
}

// The buy-and-equip panel.

void BuyItem::ViewItem(const QString& id, bool owned) {
    Inventory::Reference->ViewItem(id, owned);
    currentId = id;
    currentCategory = Inventory::GetCategory(id);
    states->CloseAll();
    // ViewItemInfo tests currentState for "buy", so a value left from the previous item must not
    // survive.
    states->currentState.clear();
    const QString& c = currentCategory;
    const Sprite picture = ItemLooks::PictureOf(id);
    if (c == "5") {
        cardStates->OpenState("rareCard");
        rareCard->SetSprite(picture);
    } else if (c == "4") {
        cardStates->OpenState("ultraRareCard");
        ultraRareCard->SetSprite(picture);
        states->CloseAll();
    } else if (c == "6") {
        cardStates->OpenState("emotes");
        states->OpenState("equip emotes");
        // Emotes share the avatar picture, as the panel has no separate link for a viewed emote.
        avatar->SetSprite(picture);
    } else if (c == "1" || c == "2") {
        cardStates->OpenState("sleeve");
        sleeve->SetSprite(picture);
    } else if (c == "3") {
        cardStates->OpenState("playmat");
        playMat->SetSprite(picture);
    } else if (c == "7" || c == "8" || c == "9") {
        cardStates->OpenState("avatar");
        avatar->SetSprite(picture);
    }
    // The overlay's height stays; only its distance from the left follows the kind.
    lockOverlay->setX(c == "3" ? 38.5 : 32.9);
    lockObj->SetActive(owned);
}

void BuyItem::ViewItemInfo(const ViewItemRecieve& data) {
    // Checked before the branches below open another state, since it asks what the panel showed
    // when the reply came: one still on "buy" turns on the unlock animation.
    if (states->currentState == "buy") unlockAnimation->SetActive(true);
    const QString& c = currentCategory;
    const QString burnPrice = "Burn for " + QString::number(data.burnCost) + " silver";
    const bool equipped = Profile::Reference->IsEquipped(currentId.toInt());
    if (c == "4" || c == "5") {
        states->OpenStateSetVariables("equip", {burnPrice});
        equipCardStates->OpenState(equipped ? "unequip" : "equip");
    } else if (c == "6") {
        states->OpenStateSetVariables("equip emotes", {burnPrice});
        // Emotes keep the equip choice whether worn or not, and the pictures below show which ones
        // are worn.
        equipCardStates->OpenState("equip");
        const List<int>& worn = Profile::Data().emotes;
        // Bounded by both lists: with four pictures and three worn emotes, the first three are
        // painted and the fourth keeps what it had.
        for (int i = 0; i < equippedEmotes.size() && i < worn.size(); ++i)
            equippedEmotes[i]->SetSprite(ItemLooks::PictureOf(QString::number(worn[i])));
    } else if (QStringList{"1", "2", "3", "7", "8", "9"}.contains(c)) {
        states->OpenStateSetVariables("equip", {burnPrice});
        // A worn item of these kinds shows no button; unequip is offered for cards alone.
        if (equipped)
            equipCardStates->CloseAll();
        else
            equipCardStates->OpenState("equip");
    } else {
        equipCardStates->OpenState("equip");
        states->OpenStateSetVariables("equip", {burnPrice});
    }
    // An empty count blanks the labels without touching itemCount.
    if (data.cardCount.isEmpty()) {
        for (const auto& text : countText) text->SetText({});
        return;
    }
    ShowCount(data.cardCount.toInt());
}

void BuyItem::ShowCount(int count) {
    // Counts from 1 up are remembered; 0 blanks the labels and leaves itemCount at its last value,
    // unlike SetCardCount in the other panel, which stores 0.
    if (count >= 1) itemCount = count;
    for (const auto& text : countText) text->SetText(count >= 1 ? "x" + QString::number(count) : QString());
}

void BuyItem::Equip() {
    if (currentId.isEmpty()) return;
    // Nothing is equipped here: the method makes the buttons match what the profile says about the
    // current item, so the profile must be up to date before the call.
    if (!Profile::Reference->IsEquipped(currentId.toInt())) {
        equipStates->CloseAll();
        equipCardStates->OpenState("equip");
        return;
    }
    const QString& c = currentCategory;
    // An empty cardState closes the equip buttons; cards are the one kind that passes a name, to
    // offer unequip.
    const auto show = [this](const QString& state, const QString& equipState, const QString& cardState) {
        states->OpenState(state);
        equipStates->OpenState(equipState);
        if (cardState.isEmpty())
            equipCardStates->CloseAll();
        else
            equipCardStates->OpenState(cardState);
    };
    if (c == "4" || c == "5")
        show("equip", "card", "unequip");
    else if (c == "6")
        show("equip emotes", "sprite", {});
    else if (c == "1" || c == "2")
        show("equip", "card", {});
    else if (c == "3")
        show("equip", "playmat", {});
    else if (c == "7" || c == "8" || c == "9")
        show("equip", "sprite", {});
}

void BuyItem::EquipItem() {
    if (currentCategory == "4" || currentCategory == "5")
        return Inventory::Reference->EquipCard(currentId, true, false);
    Inventory::Reference->EquipInventoryItem(currentId, -1);
}

void BuyItem::UnEquipCard() {
    Inventory::Reference->EquipCard(currentId, false, false);
}

void BuyItem::EquipEmote(int index) {
    Inventory::Reference->EquipInventoryItem(currentId, index);
}

void BuyItem::_BurnItem() {
    if (itemCount != 1) return Inventory::Reference->BurnItem(currentId);
    AskToBurnTheLast([this] { ConfirmBurnOne(); }, [this] { CancelBurnOne(); });
}

void BuyItem::ConfirmBurnOne() {
    Inventory::Reference->BurnItem(currentId);
    MessageWindow::Reference->CloseWindow();
}

void BuyItem::CancelBurnOne() {
    MessageWindow::Reference->CloseWindow();
}

void BuyItem::_BuyItem() {
    Inventory::Reference->BuyCollectionItem(currentId);
}

void BuyItem::BurnItemCallBack(const BurnItemRecieve& data) {
    if (data.cardCount > 0) itemCount = data.cardCount;
    for (const auto& text : countText)
        text->SetText(data.cardCount > 0 ? "x" + QString::number(data.cardCount) : QString());
    ShowBurnt(*burnAnimation, data.burnCost);
}

// A cell of an older list.

void InventoryCell::SetImage() {
    // Categories other than 1 and 3 keep the pictures they have.
    if (category == 3) return SetImage(Strings::folder_GameBoards + '/' + QString::number(itemId), true);
    if (category == 1) SetImage(Strings::folder_CardBacks + '/' + QString::number(itemId), false);
}

void InventoryCell::SetImage(const QString& texture, bool isGameBoard) {
    defaultImage->SetSource(texture);
    equipImage->SetSource(texture);
    // Read after SetSource, because the ratio comes from the sprite just set. A sprite without a
    // size falls back to the board ratio, which also avoids dividing by zero. A card back of 300
    // by 400 gives 0.75, so a picture 200 high becomes 150 wide.
    const QSize size = defaultImage->CurrentSprite().Size();
    Fit(isGameBoard || size.isEmpty() ? kGameBoardAspect : float(size.width()) / float(size.height()));
}

void InventoryCell::Fit(float aspect) {
    for (Picture* image : {defaultImage.Get(), equipImage.Get()}) image->setWidth(image->height() * aspect);
}

void InventoryCell::EquipCheck() {
    // The state doubles as the record that this item is in use, so the question is skipped once it
    // has been agreed to.
    if (states->currentState == "Equip") return;
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Equip?", "Do you want to equip this gameboard and use it in game?",
        [this] {
            // Asked and agreed to, so it is equipped for real; the answer brings the profile with it.
            Inventory::Reference->EquipInventoryItem(QString::number(itemId), -1);
            Profile::Reference->GetProfile();
            MessageWindow::Reference->CloseWindow();
            states->OpenState("Equip");
        },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}
