/*
 * Turns the player's wishes about items, chests and packs into JSON requests and files away what
 * the server answers. Requests that spend or equip go through SendOnce with a SpendingRequest that
 * names the answering messages, while plain queries go through Send. Answers come in through
 * Store, SetInventoryForGamePlayers, ShopItemCallback and EquipInventoryCallback, which update the
 * lists here, the profile or the screens. The lookups at the end search those stored lists afresh
 * on every call, so they reflect the last answer and find nothing after Forget.
 */
#include "economy/inventory/Inventory.h"

#include "economy/chests/ChestInventory.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/packs/PlayerOpenPack.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Mixers.h"
#include "foundation/audio/SoundController.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "match/dispatch/MessageHandler.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

// The requests. Some peers want their flags as the text "true", others as a JSON boolean.

struct ViewItemSend {
    QString inventory = "true";
    QString status = "viewItem";
    QString itemId;
    bool owned = false;
};
// Boost.Describe exposes just the members listed here, so a field added to a request or answer
// struct has to be added to its list as well.
BOOST_DESCRIBE_STRUCT(ViewItemSend, (), (inventory, status, itemId, owned))

struct OpenChestSend {
    bool inventory = true;
    QString status = "openChests";
    int chestId = 0;
    QString chestType;
    int openAll = 0;
};
BOOST_DESCRIBE_STRUCT(OpenChestSend, (), (inventory, status, chestId, chestType, openAll))

struct OpenPacksSend {
    bool inventory = true;
    QString status = "openPacks";
    QString packType;
};
BOOST_DESCRIBE_STRUCT(OpenPacksSend, (), (inventory, status, packType))

struct BurnItemSend {
    QString inventory = "true";
    QString status = "burnItem";
    int itemId = 0;
    // BurnItem leaves this as it is, so each of its requests asks for one copy.
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(BurnItemSend, (), (inventory, status, itemId, count))

struct BuyItemSend {
    QString newShop = "true";
    // BuyExpansion sends this struct too and replaces the status with "expansion" or
    // "heroesExpansion".
    QString status = "buyItem";
    int itemId = 0;
    QString currency;
    int purchaseAmount = 0;
    QString os;
};
BOOST_DESCRIBE_STRUCT(BuyItemSend, (), (newShop, status, itemId, currency, purchaseAmount, os))

struct EquipInventorySend {
    bool inventory = true;
    QString status = "equip";
    int itemId = 0;
    int index = -1;
    int category = 0;
};
BOOST_DESCRIBE_STRUCT(EquipInventorySend, (), (inventory, status, itemId, index, category))

struct EquipCardSend {
    bool inventory = true;
    QString status = "equipCard";
    int itemId = 0;
    bool equipped = false;
};
BOOST_DESCRIBE_STRUCT(EquipCardSend, (), (inventory, status, itemId, equipped))

/// What an equip request changed. A zero id or an absent list leaves that part as it was.
struct equipedStruct {
    QString inventory;
    QString equip;
    int gameboard = 0;
    int cardback = 0;
    int avatar = 0;
    int avatarFrames = 0;
    // Optional because an empty list is a real answer that clears the emotes, whereas a missing
    // one must change nothing. The same holds for the cards below.
    std::optional<List<int>> emote;
    std::optional<List<int>> equippedCards;
    int attackEffects = 0;
    int recruitEffects = 0;
};
BOOST_DESCRIBE_STRUCT(equipedStruct, (),
                      (inventory, equip, gameboard, cardback, avatar, avatarFrames, emote, equippedCards, attackEffects,
                       recruitEffects))

/// These three small sets are heroes' campaign legs, which the server sells under another status.
const List<QString> kHeroLegExpansions = {"110016", "110017", "110018"};

// The caller is not told when there is no Network and the text is dropped. Requests that must know
// use SendOnce.
void Send(const QString& text) {
    if (Network::Reference) Network::Reference->Send(text);
}

// What the inventory spends, each once for each intent, with the messages that answer it.
const SpendingRequest kOpenChests{"openChests", {"openedChest"}};
const SpendingRequest kBurnItem{"burnItem", {"burnItem"}};
const SpendingRequest kBurnAll{"burnAll", {"burnAllResponse"}};
const SpendingRequest kBuyItem{"buyItem", {"playerInventory", "inventory"}};
const SpendingRequest kBuyExpansion{"expansion", {"upgradeExpansionSuccess"}};
// Shared by EquipInventoryItem and EquipCard, so equipping a card and equipping an avatar count as
// the same intent.
const SpendingRequest kEquip{"equip", {"inventory"}};

// False means that nothing went out, whether for want of a Network or because Network declined, so
// a caller should leave its state and screen alone.
bool SendOnce(const SpendingRequest& request, const QString& text) {
    return Network::Reference && Network::Reference->SendOnce(request, text);
}

void CopyIfSet(int& target, int value) {
    if (value != 0) target = value;
}

bool AddOnce(List<int>& ids, int id) {
    if (ids.Contains(id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

void Inventory::GetInventory() {
    Send(R"({"inventory": "true", "status": "list"})");
}

void Inventory::BurnAll() {
    SendOnce(kBurnAll, R"({"inventory": "true", "status": "burnAll"})");
}

// Needs the chest inventory to exist with a chest selected, since the id and type are read from
// that selection and not passed in.
void Inventory::OpenChest(int openAll) {
    const chest& selected = UpdateUI_ChestInventory::Reference->selectedChest->chest;
    SendOnce(kOpenChests, json::Write(OpenChestSend{
                              .chestId = selected.chestId, .chestType = selected.chestType, .openAll = openAll}));
}

void Inventory::OpenPacks(const QString& packType) {
    // However the wait for the item ends, the screen shows the packs ready again.
    const auto ready = [] {
        if (Reference) Reference->Wait();
    };
    // Built on each call, unlike the constants above, because it carries the callback. That
    // callback looks up Reference when it runs and holds no pointer to this object.
    const SpendingRequest openPacks{"openPacks", {"shopItem"}, ready};
    // Leaving here keeps both the screen and openedPackType as they were, so a second press cannot
    // relabel the pack whose item is still awaited.
    if (!SendOnce(openPacks, json::Write(OpenPacksSend{.packType = packType}))) return;
    if (packInventoryStates) packInventoryStates->OpenState("openPackLoading");
    PlayerOpenPack::Reference->openedPackType = packType;
}

// Puts the packs screen back to "open" and its buttons back in view before the video starts. The
// player of that video already holds the pack's type, which OpenPacks stored when the request went
// out.
void Inventory::ShopItemCallback(const QString& message) {
    Wait();
    CancelDelayed("wait");
    for (const auto& button : buttons) button->SetActive(true);
    PlayerOpenPack::Reference->StartCardOpenVideo(json::Read<ShopItemData>(message));
}

void Inventory::ViewItem(const QString& id, bool owned) {
    Send(json::Write(ViewItemSend{.itemId = id, .owned = owned}));
}

void Inventory::BurnItem(const QString& id) {
    SendOnce(kBurnItem, json::Write(BurnItemSend{.itemId = id.toInt()}));
}

void Inventory::BuyCollectionItem(const QString& id) {
    SendOnce(kBuyItem, json::Write(BuyItemSend{.itemId = id.toInt()}));
}

void Inventory::BuyExpansion(const QString& id, const QString& currency, bool heroLeg) {
    // Either sign is enough: "110017" goes out as "heroesExpansion" even when the caller passes
    // false for heroLeg, and any other id does so only when the caller passes true.
    const bool asHeroLeg = heroLeg || kHeroLegExpansions.Contains(id);
    SendOnce(kBuyExpansion,
             json::Write(BuyItemSend{
                 .status = asHeroLeg ? "heroesExpansion" : "expansion", .itemId = id.toInt(), .currency = currency}));
}

void Inventory::EquipInventoryItem(const QString& itemId, int index) {
    const QString category = GetCategory(itemId);
    if (category.isEmpty()) return;
    SendOnce(kEquip,
             json::Write(EquipInventorySend{.itemId = itemId.toInt(), .index = index, .category = category.toInt()}));
}

void Inventory::EquipCard(const QString& itemId, bool equip, bool all) {
    SendOnce(kEquip, json::Write(EquipCardSend{
                         .status = all ? "equipAllCards" : "equipCard", .itemId = itemId.toInt(), .equipped = equip}));
}

// Card art, categories 4 and 5, is switched on card by card: "50021" goes to EquipCard, while
// "70012" goes to EquipInventoryItem with no slot. An id without a category also takes the second
// way, where it is dropped.
void Inventory::Equip(const QString& id) {
    const QString category = GetCategory(id);
    if (category == "4" || category == "5") return EquipCard(id, true, false);
    EquipInventoryItem(id, -1);
}

// inventoryData is replaced whole, so its own optional lists may be absent after this. The
// separate prices, exclusiveItems and hiddenItems are overwritten only by a list that came, even
// an empty one, and so are the copies to read.
void Inventory::Store(const playerInventoryStruct& data) {
    inventoryData = data;
    if (data.prices) prices = *data.prices;
    if (data.exclusiveItems) exclusiveItems = *data.exclusiveItems;
    // Ends the method when no hidden list came, so a step for any other part of the data belongs
    // above this line.
    if (!data.hiddenItems) return;
    hiddenItems = *data.hiddenItems;
    List<int>* const hiddenByCategory[] = {&hiddenCategory1, &hiddenCategory2, &hiddenCategory3, &hiddenCategory4,
                                           &hiddenCategory5};
    for (const HiddenItem& item : hiddenItems) {
        // Categories 1 to 5 map to indexes 0 to 4, so an item of category 3 joins hiddenCategory3
        // through index 2. The range check keeps other categories from indexing outside the array;
        // they stay in hiddenItems alone. AddOnce matters because the same items can come with
        // every inventory.
        if (item.categoryId >= 1 && item.categoryId <= 5) AddOnce(*hiddenByCategory[item.categoryId - 1], item.id);
    }
}

void Inventory::Forget() {
    inventoryData = {};
    playersInGameInventory = {};
    prices.clear();
    exclusiveItems.clear();
    hiddenItems.clear();
    coupons.clear();
}

void Inventory::SetInventoryForGamePlayers(const QString& message) {
    playersInGameInventory = json::Read<playersInGameInventoryStruct>(message);
}

// The profile is changed first, because the collection's SetEquipedItems reads what is equipped
// from it. Refreshing before the copies would show the old choice.
void Inventory::EquipInventoryCallback(const QString& message) {
    const auto answer = json::Read<equipedStruct>(message);
    profileStruct& profile = Profile::Data();
    CopyIfSet(profile.card_back, answer.cardback);
    CopyIfSet(profile.game_board, answer.gameboard);
    CopyIfSet(profile.avatar, answer.avatar);
    CopyIfSet(profile.avatarFrames, answer.avatarFrames);
    CopyIfSet(profile.attackEffects, answer.attackEffects);
    CopyIfSet(profile.recruitEffects, answer.recruitEffects);
    if (answer.emote) profile.emotes = *answer.emote;
    if (answer.equippedCards) profile.equippedCards = *answer.equippedCards;
    UpdateUI::Reference->SetUI();
    UpdateUI_Collection::Reference->SetEquipedItems();
    UpdateUI_ItemViewer::Reference->InitializeCurrent();
    SoundController::Play(Strings::sound_RefreshEnergy, Mixers::menuSFX());
}

void Inventory::Wait() {
    if (packInventoryStates) packInventoryStates->OpenState("open");
}

void Inventory::_ShopItemTest(const QString& message) {
    MessageHandler::Reference->ExecuteMessage(message);
}

// The length tells how many leading digits are the category, as the serial fills the last four:
// "70012" gives "7" and "120003" gives "12". A three-digit pack code is returned whole, and any
// other length, such as "1234", gives an empty string, which callers take as no category.
QString Inventory::GetCategory(const QString& id) {
    switch (id.size()) {
        case 3: return id;
        case 5: return id.left(1);
        case 6: return id.left(2);
        default: return {};
    }
}

bool Inventory::IsEquippedAllPlayers(const QString& id, int playerId) const {
    if (id == "-1") return false;
    const List<playerInventoryStruct>& seats = playersInGameInventory.playersInGame;
    // The seat comes from the caller and the list may be empty or shorter, as it is after Forget,
    // so an unknown seat counts as having nothing equipped.
    if (!seats.HasIndex(playerId)) return false;
    for (int equipped : seats[playerId].equippedCards) {
        if (QString::number(equipped) == id) return true;
    }
    return false;
}

bool Inventory::IsInInventory(const QString& id) const {
    if (id == "-1") return false;
    for (const inventoryStruct& owned : inventoryData.playerInventory) {
        // Compared as text, so an id that is not a plain number matches nothing, whereas toInt
        // would turn it into 0.
        if (QString::number(owned.id) == id) return true;
    }
    return false;
}

// The pointer leads into exclusiveItems, so it must not be kept past a Store or Forget, which
// replace or clear that list. The public lookups copy what they need from it at once.
const ExclusiveItem* Inventory::Exclusive(const QString& id) const {
    if (id == "-1") return nullptr;
    for (const ExclusiveItem& item : exclusiveItems) {
        if (QString::number(item.categoryId) == id) return &item;
    }
    return nullptr;
}

QString Inventory::GetExclusiveReason(const QString& categoryId) const {
    const ExclusiveItem* item = Exclusive(categoryId);
    return item ? item->reason : QString();
}

pricesStruct Inventory::GetPromoPrice(const QString& categoryId) const {
    const ExclusiveItem* item = Exclusive(categoryId);
    if (!item) return {.categoryId = -1};
    // The 0 only marks that a price was found, in contrast to -1 above; it is not the item's
    // category.
    return {.categoryId = 0, .goldCost = item->goldCost, .silverCost = item->silverCost};
}

// Only the first character is compared, so a six-character id finds the price of a one-digit category.
pricesStruct Inventory::GetPrice(const QString& id) const {
    for (const pricesStruct& price : prices) {
        if (QString::number(price.categoryId) == id.left(1)) return price;
    }
    return {.categoryId = -1};
}
