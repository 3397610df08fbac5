/*
 * Answers the client's requests about cosmetic items and holds the routines by which balances,
 * items, chests and packs change on an account. Requests come in through Routes, and those that
 * act on an owned item first pass OwnedItemOf, which does the refusing. The Give methods change
 * the account in memory, while AddGold and AddSilver also save it and send the new balance. A
 * handler therefore changes the belongings before such a call, or saves again afterwards.
 */
#include "standin/economy/Inventory.h"

#include "standin/Server.h"
#include "standin/economy/ItemCatalogue.h"
#include "standin/lobby/HostedMatch.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

/// Silver for one copy, by rarity. On average it is well below the price of a vendor chest.
constexpr int kBurnValues[] = {25, 10, 4, 2};

/// Where the profile keeps a category's equipped item, and the key that tells the client of it.
struct Slot {
    int StoredProfile::*item;
    const char* key;
};
// Categories that share a field replace one another: equipping a rare sleeve overwrites the plain
// one in card_back, and the avatars do the same. Emotes and card art are absent because the
// profile keeps lists of them.
const QHash<int, Slot> kSlots = {
    {kSleeve, {&StoredProfile::card_back, "cardback"}},
    {kRareSleeve, {&StoredProfile::card_back, "cardback"}},
    {kPlaymat, {&StoredProfile::game_board, "gameboard"}},
    {kAvatar, {&StoredProfile::avatar, "avatar"}},
    {kRareAvatar, {&StoredProfile::avatar, "avatar"}},
    {kFrame, {&StoredProfile::avatarFrames, "avatarFrames"}},
    {kAttackEffect, {&StoredProfile::attackEffects, "attackEffects"}},
    {kRecruitEffect, {&StoredProfile::recruitEffects, "recruitEffects"}},
};

// Rarity doubles as the index, so kBurnValues must keep the order of the enum: UltraRare is 0 and
// gives 25, Common is 3 and gives 2.
int BurnValue(const Item& item) {
    return kBurnValues[int(item.rarity)];
}

bool IsEquipped(const StoredProfile& profile, const Item& item) {
    // The check for the key must come first, since a const lookup of a missing category yields an
    // empty Slot, whose member pointer cannot be followed.
    if (kSlots.contains(item.category)) return profile.*kSlots[item.category].item == item.id;
    return profile.emotes.contains(item.id) || profile.equippedCards.contains(item.id);
}

/// An emote that is on the wheel already trades places. Without a slot it goes first, and the last one leaves.
void PlaceEmote(QList<int>& emotes, int id, int slot) {
    const qsizetype present = emotes.indexOf(id);
    // With 1, 2, 3 on the wheel, putting 3 in slot 0 gives 3, 2, 1. An emote that is new to the
    // wheel overwrites the one in the slot. A slot outside the wheel counts as none.
    if (slot >= 0 && slot < emotes.size()) {
        if (present >= 0) emotes[present] = emotes[slot];
        emotes[slot] = id;
    } else if (present < 0) {
        emotes.prepend(id);
        // The length of a fresh profile's wheel is the limit, so a shorter wheel grows by one and
        // a full one drops its last emote.
        emotes.resize(std::min(emotes.size(), StoredProfile().emotes.size()));
    }
}

json::object Equipped(const Field& change) {
    return Message("inventory", {{"inventory", "success"}, {"equip", "true"}, change});
}

}  // namespace

// The buyItem status of newShop is answered here, while Shop takes that message's list and deal
// statuses.
std::vector<Route> Inventory::Routes() const {
    return {
        {Link::Master, "inventory status=list", &Inventory::List},
        {Link::Master, "inventory status=viewItem", &Inventory::View},
        {Link::Master, "inventory status=equip", &Inventory::Equip},
        {Link::Master, "inventory status=equipCard", &Inventory::EquipCard},
        {Link::Master, "inventory status=burnItem", &Inventory::Burn},
        {Link::Master, "inventory status=burnAll", &Inventory::BurnExcess},
        {Link::Master, "newShop status=buyItem", &Inventory::Buy},
    };
}

// The amount may be negative, which is how Pay charges. The save covers the whole account, so
// other changes made before the call are stored with it.
void Inventory::AddGold(Account& account, int amount) {
    account.profile.gold += amount;
    server_.accounts.Save(account);
    server_.Send(account, Link::Master, Message("goldUpdate", {{"goldUpdate", account.profile.gold}}));
}

// Unlike the gold message, this one carries the change as well as the new balance.
void Inventory::AddSilver(Account& account, int amount) {
    account.profile.silver += amount;
    server_.accounts.Save(account);
    server_.Send(account, Link::Master,
                 Message("silverUpdate", {{"silver", amount}, {"silverUpdate", account.profile.silver}}));
}

// A balance equal to the price is enough. On false nothing was taken and the player has been told,
// so the caller only has to return. On true the payment is already saved, but what was bought is
// not.
bool Inventory::Pay(const Request& request, Currency currency, int price) {
    const bool gold = currency == Currency::Gold;
    const int balance = gold ? request.account.profile.gold : request.account.profile.silver;
    if (balance < price) {
        request.Explain(
            gold ? "Not Enough Gold" : "Not Enough Silver",
            QString("That costs %1 %2, and you have %3.").arg(price).arg(gold ? "gold" : "silver").arg(balance));
        return false;
    }
    gold ? AddGold(request.account, -price) : AddSilver(request.account, -price);
    return true;
}

void Inventory::GiveItem(Account& account, int id) {
    const Item* item = FindItem(id);
    // Starter items are never stored: CountOf and Push take them from the catalogue, and a stored
    // copy would be listed twice.
    if (!item || item->starter) return;
    if (item->category == kPhysical) {
        // Adding 1000 to the roll keeps each group of the code at four digits, with no leading
        // zero.
        const auto digits = [this] { return QString::number(1000 + server_.Roll(9000)); };
        return account.belongings.coupons.append({QStringList{"TSRN", digits(), digits(), digits()}.join('-'), id});
    }
    QList<OwnedItem>& items = account.belongings.items;
    const auto owned = std::ranges::find(items, id, &OwnedItem::id);
    if (owned == items.end()) return items.append({id, 1});
    ++owned->count;
}

// Chests of the same name and tier share one entry, whose amount grows. A new entry is sorted in
// by ChestId, and the stable sort keeps entries of one name in the order in which they came.
void Inventory::GiveChest(Account& account, const QString& name, int tier, int count) {
    QList<OwnedChests>& chests = account.belongings.chests;
    for (OwnedChests& owned : chests) {
        if (owned.name != name || owned.tier != tier) continue;
        owned.amount += count;
        return;
    }
    chests.append({name, tier, count});
    // A client puts only neighbours of one name on a shelf together.
    std::stable_sort(chests.begin(), chests.end(),
                     [](const auto& a, const auto& b) { return ChestId(a.name) < ChestId(b.name); });
}

void Inventory::GivePack(Account& account, int kind, int count) {
    QList<int>& packs = account.belongings.packs;
    // Brings a stored list of another length to that of fresh belongings, so that the index below
    // is within it. The kind must be below that length.
    packs.resize(Belongings().packs.size());
    packs[kind] += count;
}

// A starter counts as one copy, whatever is stored. Physical products are not among the items, so
// for them the result is the number of coupons.
int Inventory::CountOf(const Account& account, int id) {
    if (const Item* item = FindItem(id); item && item->starter) return 1;
    for (const OwnedItem& owned : account.belongings.items)
        if (owned.id == id) return owned.count;
    return int(std::ranges::count(account.belongings.coupons, id, &Coupon::itemId));
}

// Counts from 1 in the order of kShopChests. A name that is not there, such as the event chest,
// gives 0, because indexOf returns -1.
int Inventory::ChestId(const QString& name) {
    return int(kShopChests.indexOf(name)) + 1;
}

// Starters come from the catalogue and the rest from the account. Items go out as bare ids without
// their counts, which the client gets from View.
void Inventory::Push(const Account& account) {
    json::array items, chests;
    for (const Item& item : Items())
        if (item.starter) items.push_back(Object({{"id", item.id}}));
    for (const OwnedItem& owned : account.belongings.items) items.push_back(Object({{"id", owned.id}}));
    for (const OwnedChests& owned : account.belongings.chests) {
        chests.push_back(Object({{"chestName", owned.name},
                                 {"amount", owned.amount},
                                 {"chestType", kTiers.value(owned.tier)},
                                 {"chestId", ChestId(owned.name)}}));
    }
    server_.Send(account, Link::Master, Message("couponCode", {{"couponCodeList", account.belongings.coupons}}));
    server_.Send(account, Link::Master,
                 Message("playerInventory", {{"gold", account.profile.gold},
                                             {"silver", account.profile.silver},
                                             {"playerInventory", items},
                                             {"equippedCards", account.profile.equippedCards},
                                             {"packs", account.belongings.packs},
                                             {"chests", chests}}));
}

json::object Inventory::EquipmentAt(const HostedMatch& hosted) {
    // Starts with an empty object for each seat, so that a seat without a player keeps its place
    // in the list. The seat numbers of the players index this array directly.
    json::array seats(hosted.match->Setup().seats.size(), json::object());
    for (const HostedMatch::Player& player : hosted.players)
        seats[player.seat] = Object({{"equippedCards", player.account->profile.equippedCards}});
    return Message("playersInGame", {{"playersInGame", seats}});
}

const Item* Inventory::OwnedItemOf(const Request& request) {
    const Item* item = FindItem(Number(request.body, "itemId"));
    // Physical products are turned away even when the player holds a coupon, so they can be
    // neither equipped nor burned. Starters pass, as CountOf gives 1 for them.
    if (item && item->category != kPhysical && CountOf(request.account, item->id) > 0) return item;
    request.Explain("Not Owned", "You do not own this item.");
    return nullptr;
}

// Works for items that the player lacks too, which is why it does not use OwnedItemOf. An unknown
// id gets no answer.
void Inventory::View(const Request& request) {
    const Item* item = FindItem(Number(request.body, "itemId"));
    if (!item) return;
    const int count = CountOf(request.account, item->id);
    json::object details = Message("viewItem", {{"cardCount", QString::number(count)},
                                                {"burnCost", BurnValue(*item)},
                                                {"defaultItem", item->starter},
                                                {"itemName", item->name},
                                                {"rarity", QString::number(int(item->rarity))}});
    // A reason hides the client's Equip and Burn buttons.
    if (count == 0) {
        // PROMO stands for a physical product, CAMPAIGN for an item that no chest holds and CHEST
        // for the rest, whose chest is then named.
        details["reason"] = item->category == kPhysical ? "PROMO" : item->chest.isEmpty() ? "CAMPAIGN" : "CHEST";
        details["chestName"] = ToJson(item->chest == kEventChest ? QString("Event") : item->chest);
    }
    request.Reply(details);
}

void Inventory::Equip(const Request& request) {
    const Item* item = OwnedItemOf(request);
    if (!item) return;
    StoredProfile& profile = request.account.profile;
    if (item->category == kEmote) {
        // A request without an index gives -1, which PlaceEmote takes as no slot.
        PlaceEmote(profile.emotes, item->id, Number(request.body, "index", -1));
        request.Reply(Equipped({"emote", profile.emotes}));
    } else if (kSlots.contains(item->category)) {
        profile.*kSlots[item->category].item = item->id;
        request.Reply(Equipped({kSlots[item->category].key, item->id}));
    }
    server_.accounts.Save(request.account);
}

void Inventory::EquipCard(const Request& request) {
    const Item* item = OwnedItemOf(request);
    if (!item || !item->IsCardArt()) return;
    QList<int>& equipped = request.account.profile.equippedCards;
    const bool equip = Flag(request.body, "equipped");
    // A card wears one skin at a time.
    equipped.removeIf(
        [&](int id) { return id == item->id || (equip && FindItem(id) && FindItem(id)->name == item->name); });
    if (equip) equipped.append(item->id);
    server_.accounts.Save(request.account);
    request.Reply(Equipped({"equippedCards", equipped}));
}

void Inventory::Burn(const Request& request) {
    const Item* item = OwnedItemOf(request);
    if (!item) return;
    // This has to come before the search below: a starter passes OwnedItemOf without an entry
    // among the items, and the search would find nothing to point at.
    if (item->starter) return request.Explain("Can't Burn", "The items that you started with are yours for good.");
    QList<OwnedItem>& items = request.account.belongings.items;
    const auto owned = std::ranges::find(items, item->id, &OwnedItem::id);
    if (owned->count == 1 && IsEquipped(request.account.profile, *item))
        return request.Explain("Can't Burn", "Your last copy is equipped. Equip something else first.");

    const int left = --owned->count;
    // The copy is taken off before AddSilver, whose save then stores the loss and the silver
    // together.
    if (left == 0) items.erase(owned);
    AddSilver(request.account, BurnValue(*item));
    request.Reply(Message("burnItem", {{"burnCost", BurnValue(*item)}, {"cardCount", left}}));
    // The client needs a new inventory only when the item is gone from it; otherwise the reply's
    // cardCount is enough.
    if (left == 0) Push(request.account);
}

void Inventory::BurnExcess(const Request& request) {
    int silver = 0;
    // Each entry drops to one copy and pays for the others: four copies of a common item give 3
    // times 2, or 6 silver. Entries that the catalogue does not know are left alone. Since one
    // copy stays, equipped items need no check.
    for (OwnedItem& owned : request.account.belongings.items)
        if (const Item* item = FindItem(owned.id)) silver += (std::exchange(owned.count, 1) - 1) * BurnValue(*item);
    if (silver == 0) return request.Refuse("You have nothing to burn");
    AddSilver(request.account, silver);
    request.Reply(Message("burnAllResponse", {{"silverAmount", silver}}));
}

void Inventory::Buy(const Request& request) {
    const Item* item = FindItem(Number(request.body, "itemId"));
    if (!item || item->price == 0) return request.Explain("Not For Sale", "This item cannot be bought.");
    if (!Pay(request, Currency::Gold, item->price)) return;
    GiveItem(request.account, item->id);
    // Pay saved the account before the item was added, so it takes a second save to keep the item.
    server_.accounts.Save(request.account);
    Push(request.account);
}

}  // namespace standin
