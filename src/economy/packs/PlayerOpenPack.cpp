/*
 * Stages the opening of a pack, from the sealed picture to the revealed item, and lists the
 * player's physical product codes. StartCardOpenVideo resets the stage and fills in the result out
 * of sight, TapCard counts taps until the pack opens, and after a delay _ShowItem turns the
 * prepared parts on. _Close ends the show and cancels a pending reveal. The steps pass their
 * decisions through fields such as tapIndex and showViewInCollectionsButton, so StartCardOpenVideo
 * has to run first. PhysicalCodeMenu builds a cell for each stored coupon.
 */
#include "economy/packs/PlayerOpenPack.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/ItemLooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

using enum collectionCategory;

namespace {

// Position is the key: one index picks the type, the name, the sprite in packSprites and the count
// in the inventory's packs, so all four must keep the same order.
const QStringList kPackTypes = {"bronze_pack", "silver_pack", "gold_pack"};
const QStringList kPackNames = {"Bronze", "Silver", "Gold"};
// Indexed by category minus 200, so "203" gives BelacksGate.
const QStringList kHeroPieceTypes = {"Strength",     "Skill", "Ranged",    "BelacksGate",
                                     "Thaumwrights", "Magic", "Wayfarers", "Intelligence"};

/// The book's kind for each page the reveal leads to.
const QHash<QString, collectionCategory> kBookPages = {
    {"Sleeves", CardSleeves}, {"Playmats", Playmats}, {"Heroes", RareCards},
    {"Emotes", Emotes},       {"Avatars", Avatars},   {"GameCodes", PhysicalItems},
};

// What one category shows: the state in packItemStates, the state in typeStates and the collection
// page. An empty state marks an unknown category, an empty page an item without a collection
// button.
struct Shown {
    QString state, label, page;
};

}  // namespace

QString PlayerOpenPack::GetCategory(const QString& id) {
    return Inventory::GetCategory(id);
}

void PlayerOpenPack::OnStarted() {
    pack->SetPickable(true);
}

void PlayerOpenPack::StartCardOpenVideo(const ShopItemData& item) {
    packMenuStates->OpenState("PlayerOpenPack");
    revealedItem->SetActive(false);
    // Kept small and hidden until _ShowItem restores the full size.
    revealedItem->SetLocalScale({0.2f, 0.2f, 0.2f});
    tapIndex = 0;
    pack->SetActive(true);
    tapText->SetActive(true);
    lightCircle->SetActive(false);
    rarityGroup->SetActive(false);
    viewInCollectionsButton->SetActive(false);
    if (profileOverlay) profileOverlay->SetActive(false);
    lightOverlay->SetSource(lightSprites.ValueOr(0));

    const int kind = kPackTypes.indexOf(openedPackType);
    if (kind >= 0) {
        packPicture->SetSource(packSprites.ValueOr(kind));
        // The offer depends on what the inventory still holds: for silver_pack the index is 1, and
        // a packs[1] above 0 gives "Open Another Silver Pack".
        if (Inventory::Reference->inventoryData.packs.ValueOr(kind) > 0) {
            openAnotherPackText->SetText("Open Another " + kPackNames[kind] + " Pack");
            openAnotherPackType = openedPackType;
        }
    }
    // Used up here, so a later reveal that sets no type is not taken for one more pack of this
    // kind.
    openedPackType.clear();
    openAnotherPackButton->SetActive(false);

    const QString id = item.Id();
    const QString c = GetCategory(id);
    rarityStates->OpenState(item.rarity);
    // Without this, the listener of an earlier reveal would run beside the new one on a click.
    viewInCollectionsButton->onClick.RemoveListeners(this);
    showViewInCollectionsButton = true;

    Shown shown;
    if (c == "1" || c == "2")
        shown = {"Card", "Sleeve", "Sleeves"};
    else if (c == "3")
        shown = {"Playmat", "Playmat", "Playmats"};
    else if (c == "4")
        shown = {"UltraRareCard", "Card", "Heroes"};
    else if (c == "5")
        shown = {"RareCard", "Card", "Heroes"};
    else if (c == "6")
        shown = {"Emote", "Emote", "Emotes"};
    else if (c == "7" || c == "8" || c == "9")
        shown = {"Avatar", "Avatar", "Avatars"};
    else if (c == "10")
        shown = {"GameCode", "PhysicalCode", "GameCodes"};
    else if (c == "11")
        shown = {"Expansions", "Expansion", "Expansions"};
    else if (QStringList{"101", "102", "103"}.contains(c))
        shown = {"Silver", "Silver", {}};
    else if (QStringList{"104", "105", "106", "107"}.contains(c))
        shown = {"Gold", "Gold", {}};
    else if (c.size() == 3 && c.startsWith('2'))
        shown = {"HeroPiece", "HeroPiece", {}};

    packItemStates->CloseAll();
    if (shown.state.isEmpty()) {
        // An item of no known kind has no state, no kind to name and nothing to see in the collection; the last
        // item's would be a lie.
        typeStates->CloseAll();
        showViewInCollectionsButton = false;
        return;
    }
    packItemStates->OpenState(shown.state);
    typeStates->OpenState(shown.label);
    if (shown.page.isEmpty())
        showViewInCollectionsButton = false;
    else
        AddListener(shown.page);

    // QStringList::value gives an empty string past the end instead of failing. "102" has index 1
    // and shows 50 silver; on the next line "107" has index 3 and shows 100 gold.
    if (shown.state == "Silver") silverText->SetText(QStringList{"25", "50", "100"}.value(c.toInt() - 101));
    if (shown.state == "Gold") goldText->SetText(QStringList{"10", "20", "50", "100"}.value(c.toInt() - 104));
    if (shown.state == "HeroPiece") {
        heroPieceText->SetText("x" + QString::number(item.heroPieceAmount));
        itemPicture->SetSource("Type/" + kHeroPieceTypes.value(c.toInt() - 200));
    } else if (shown.state == "Expansions") {
        itemPicture->SetSource("Expansions/" + item.itemName);
        Profile::Data().amberfell = 1;
    } else if (shown.state != "Silver" && shown.state != "Gold") {
        itemPicture->SetSprite(ItemLooks::PictureOf(id, item.itemName));
    }
    if (shown.state == "Silver" || shown.state == "Gold") itemPicture->SetSource("Rewards/" + shown.state);

    if (audio) {
        // Maps the stored setting from -60..10 onto 0..1: -25 gives 0.5 and the default 0 about
        // 0.86. The clamp holds settings outside that range.
        audio->volume = std::clamp((Preferences::GetFloat("EffectsVolume", 0) + 60) / 70, 0.f, 1.f);
        audio->Play();
    } else {
        SoundController::Play(Strings::sound_PackOpen, Mixers::menuSFX());
    }
}

void PlayerOpenPack::ShowPackCounts(const List<int>& packs) {
    // Runs over the labels, so surplus counts are ignored and a label without a count takes the
    // fallback of ValueOr. A count of 0 also disables the button around the label.
    for (int kind = 0; kind < packCountTexts.size(); ++kind) {
        const int count = packs.ValueOr(kind);
        packCountTexts[kind]->SetText("x" + QString::number(count));
        if (const auto button = packCountTexts[kind]->FindAbove<Button>()) button->SetInteractable(count > 0);
    }
}

void PlayerOpenPack::AddListener(const QString& page) {
    // The page is captured by value because the click comes after this call has returned. _Close
    // runs first, to stop the reveal and its sound before another menu opens. Expansions have a
    // menu of their own and so no entry in kBookPages.
    viewInCollectionsButton->onClick.AddListener(this, [this, page] {
        _Close();
        Menu::Reference->CloseModals();
        if (page == "Expansions") return Menu::Reference->OpenMenu(Strings::menu_Expansions);
        Menu::Reference->OpenMenu(Strings::menu_Collection);
        ButtonManager_Collection::Reference->Show(kBookPages.value(page, Avatars));
    });
}

void PlayerOpenPack::TapCard() {
    // Taps after the last one are ignored, which keeps a second reveal from being scheduled during
    // the delay.
    if (tapIndex >= kTapsToOpen) return;
    ++tapIndex;
    if (tapIndex < kTapsToOpen) {
        if (const auto clips = pack->Find<ClipPlayer>()) clips->Play("PackOpenShake");
        lightOverlay->SetSource(lightSprites.ValueOr(tapIndex));
        return;
    }
    lightCircle->SetActive(true);
    pack->SetActive(false);
    After(
        showItemDelay, [this] { _ShowItem(); }, "show");
}

void PlayerOpenPack::_ShowItem() {
    revealedItem->SetActive(true);
    revealedItem->SetLocalScale({1, 1, 1});
    if (const auto clips = revealedItem->Find<ClipPlayer>()) clips->Play();
    rarityGroup->SetActive(true);
    pack->SetActive(false);
    tapText->SetActive(false);
    viewInCollectionsButton->SetActive(showViewInCollectionsButton);
    // Only a pack of the same kind is offered next, while there is one.
    openAnotherPackButton->SetActive(!openAnotherPackType.isEmpty());
}

void PlayerOpenPack::_Close() {
    // A reveal still waiting would otherwise switch the item on after the panel has closed.
    CancelDelayed("show");
    packMenuStates->OpenState("OpenPacks");
    packItemStates->CloseAll();
    lightOverlay->SetSource(lightSprites.ValueOr(0));
    if (profileOverlay) profileOverlay->SetActive(true);
    lightCircle->SetActive(false);
    viewInCollectionsButton->SetActive(false);
    rarityGroup->SetActive(false);
    if (audio) audio->Stop();
}

void PlayerOpenPack::_OpenAnotherPack() {
    _Close();
    // The type is cleared after it has been passed on; clearing it sooner would ask for a pack of
    // no type.
    Inventory::Reference->OpenPacks(openAnotherPackType);
    openAnotherPackType.clear();
}

// Coupons.

void PhysicalCodeMenu::OnEnabled() {
    if (!Inventory::Reference || Inventory::Reference->coupons.empty()) return;
    SpawnCoupons();
}

void PhysicalCodeMenu::SpawnCoupons() {
    // Clears the cells of the last visit, or enabling the menu again would add the whole list a
    // second time.
    MyExtensionMethods::DestroyAndClear(couponObjects);
    for (const CouponListData& coupon : Inventory::Reference->coupons) {
        const auto cell = Spawn(couponCell, cellParent);
        // The cells are told what they show, which they would otherwise not know.
        if (const auto content = cell->Find<CouponCell>()) content->Init(coupon);
        couponObjects.push_back(cell);
    }
}

void CouponCell::Init(const CouponListData& coupon) {
    codeText->SetText(coupon.code);
    const QString id = QString::number(coupon.itemId);
    picture->SetSprite(ItemLooks::PictureOf(id));
    const QHash<int, QString> kNames = {{100001, "Tessaran Boxed Game"},
                                        {100002, "Amberfell Box"},
                                        {100003, "Lanterns Box"},
                                        {100004, "Sleeve Set"},
                                        {100005, "Cloth Playmat"}};
    // Products missing from the table get the general name, so a new product needs an entry there
    // to show its own.
    nameText->SetText(kNames.value(coupon.itemId, "Physical product"));
}
