/*
 * Sells chests, and opens chests, vendor's chests and packs. Handlers check the request before
 * they charge or award anything, and save the account before they report what was won. Items are
 * picked by `Draw` and handed over by `Award`. Chests from `Buy` are only stored until `Open`,
 * while the vendor's are opened as they are sold. Chance comes from the server's seeded generator,
 * so adding or moving a roll changes later results.
 */
#include "standin/economy/Chests.h"

#include "standin/Server.h"
#include "standin/economy/Inventory.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

/// In percent, ultra rare first.
constexpr std::array kOdds = {2, 10, 28, 60};

struct Tier {
    int cost;
    int chestsInBundle;
    /// The items in one chest, by the rarity that they have at least; ultra rare first.
    std::array<int, 4> guaranteed;
};
// The index is the tier stored in `OwnedChests` and asked for as `type`, so the rows must stay in
// step with `Inventory::kTiers`. The first row sells 3 chests of 3 items for 60 gold; the last
// sells 2 chests of 1 + 1 + 2 + 1 = 5 items for 350.
constexpr Tier kTiers[] = {
    {60, 3, {0, 0, 0, 3}},
    {120, 3, {0, 0, 1, 2}},
    {200, 2, {0, 1, 2, 1}},
    {350, 2, {1, 1, 2, 1}},
};

/// Coins in a pack, by the code that the client knows them by.
struct Purse {
    // One of the two amounts is 0 in each purse; `AwardFromPack` pays the gold if there is any,
    // and otherwise the silver.
    int code, silver, gold;
};

struct Pack {
    const char* type;
    Rarity atLeast;
    Purse purses[2];
    int couponPercent;
};
// The index is the `kind` of a pack and also its place in `Belongings::packs`, so the order must
// not change.
constexpr Pack kPacks[] = {
    {"bronze_pack", Rarity::Common, {{101, 25, 0}, {104, 0, 10}}, 0},
    {"silver_pack", Rarity::Uncommon, {{102, 50, 0}, {105, 0, 20}}, 2},
    {"gold_pack", Rarity::Rare, {{103, 100, 0}, {107, 0, 100}}, 10},
};
// The chance of coins, counted on from the coupon's. For a gold pack, rolls 0 to 9 give a coupon,
// 10 to 34 coins, and 35 to 99 an item.
constexpr int kPursePercent = 25;

json::array RecordsOf(const QString& chest) {
    json::array records;
    for (const Item* item : ItemsIn(chest)) records.push_back(ItemRecord(*item));
    return records;
}

}  // namespace

std::vector<Route> Chests::Routes() const {
    return {
        {Link::Master, "newShop status=listPercentages", &Chests::SendOdds},
        {Link::Master, "newShop status=buyChest", &Chests::Buy},
        {Link::Master, "newShop status=listPellams", &Chests::ListVendor},
        {Link::Master, "newShop status=buyPellams", &Chests::BuyFromVendor},
        {Link::Master, "inventory status=openChests", &Chests::Open},
        {Link::Master, "inventory status=openPacks", &Chests::OpenPack},
    };
}

void Chests::Offer(json::object& shop) {
    json::array contents, globals;
    // `Buy` takes an id as the place in `kShopChests` plus one, so `Inventory::ChestId` has to
    // number these chests in the same way.
    for (const QString& name : kShopChests)
        contents.push_back(
            Object({{"id", Inventory::ChestId(name)}, {"bundleName", name}, {"items", RecordsOf(name)}}));
    for (const Tier& tier : kTiers) {
        globals.push_back(Object({{"cost", tier.cost},
                                  {"bundle", QString("%1_chest").arg(tier.chestsInBundle)},
                                  {"guaranteed", tier.guaranteed}}));
    }
    shop["chestContents"] = contents;
    shop["chestGlobals"] = globals;
}

const Item& Chests::Draw(const QString& chest, Rarity atLeast) {
    int rolled = 0;
    // Takes each share off the roll until the rest falls within one. A roll of 15 becomes 13, then
    // 3, which is under 28, so `rolled` is 2, uncommon. The odds must add up to 100, or the index
    // would run past the end.
    for (int roll = server_.Roll(100); roll >= kOdds[rolled]; ++rolled) roll -= kOdds[rolled];
    // Rarer is lower, so the minimum lifts a poor roll and keeps a better one: with `atLeast`
    // rare, a common roll becomes rare and an ultra rare one stands.
    const Rarity rarity = std::min(Rarity(rolled), atLeast);

    // A chest that is neither in the shop nor the vendor's draws from the event chest's items,
    // whatever its name.
    QList<const Item*> candidates = ItemsIn(kShopChests.contains(chest) || chest == kVendorChest ? chest : kEventChest);
    candidates.removeIf([rarity](const Item* item) { return item->rarity != rarity; });
    // The chest must hold an item of every rarity that can come up, since `Roll` divides by the
    // count.
    return *candidates[server_.Roll(int(candidates.size()))];
}

json::object Chests::Award(Account& account, const Item& item) {
    server_.Get<Inventory>().GiveItem(account, item.id);
    return ItemRecord(item);
}

void Chests::SendOdds(const Request& request) {
    request.Reply(Message("chestPercentages", {{"percentages", kOdds}}));
}

void Chests::Buy(const Request& request) {
    const int id = Number(request.body, "chestId"), tier = Number(request.body, "type", -1);
    const bool onSale = id >= 1 && id <= kShopChests.size() && tier >= 0 && tier < std::ssize(kTiers);
    // `Pay` comes last, so a chest or tier that is not on sale costs nothing and never indexes
    // `kTiers`.
    const bool bought = onSale && server_.Get<Inventory>().Pay(request, Currency::Gold, kTiers[tier].cost);
    if (bought) {
        Inventory::GiveChest(request.account, kShopChests[id - 1], tier, kTiers[tier].chestsInBundle);
        server_.accounts.Save(request.account);
    }
    request.Reply(Message("buyChest", {{"buyChest", bought}}));
}

// No inventory follows: the client tells what is new by the one it has, and only once the chest has been tapped open.
void Chests::Open(const Request& request) {
    QList<OwnedChests>& chests = request.account.belongings.chests;
    // Chests of one name but different tiers are separate entries, so both must match. The tier's
    // range is tested before it is used as an index, because it comes from a stored account.
    const auto owned = std::ranges::find_if(chests, [&](const OwnedChests& one) {
        return one.amount > 0 && Inventory::ChestId(one.name) == Number(request.body, "chestId", -1) && one.tier >= 0 &&
               one.tier < std::ssize(kTiers) &&
               Inventory::kTiers[one.tier].compare(Text(request.body, "chestType"), Qt::CaseInsensitive) == 0;
    });
    if (owned == chests.end()) return request.Explain("No Chest", "You have no such chest to open.");

    const int opened = Flag(request.body, "openAll") ? owned->amount : 1;
    json::array items;
    for (const Rarity rarity : {Rarity::UltraRare, Rarity::Rare, Rarity::Uncommon, Rarity::Common}) {
        // Two chests of the top tier give 2 ultra rare draws, then 2 of at least rare, 4 of at
        // least uncommon and 2 of any rarity.
        for (int i = 0; i < opened * kTiers[owned->tier].guaranteed[int(rarity)]; ++i)
            items.push_back(Award(request.account, Draw(owned->name, rarity)));
    }
    // Erased only after the loop, which reads the name and tier through `owned`. Awarding must not
    // add or remove chests, as that could invalidate the iterator.
    if ((owned->amount -= opened) == 0) chests.erase(owned);
    server_.accounts.Save(request.account);
    request.Reply(Message("openedChest", {{"items", items}}));
}

void Chests::ListVendor(const Request& request) {
    server_.Get<Inventory>().Push(request.account);
    request.Reply(Message("pellamList", {{"items", RecordsOf(kVendorChest)}, {"pricePerChest", kVendorPrice}}));
}

void Chests::BuyFromVendor(const Request& request) {
    Inventory& inventory = server_.Get<Inventory>();
    const int amount = Number(request.body, "amount");
    if (amount < 1 || amount > kMostVendorChests)
        return request.Explain("Chest Limit", QString("Pellam sells 1 to %1 chests at a time.").arg(kMostVendorChests));
    if (!inventory.Pay(request, Currency::Silver, amount * kVendorPrice)) return;

    json::array items;
    for (int i = 0; i < amount; ++i) items.push_back(Award(request.account, Draw(kVendorChest)));
    server_.accounts.Save(request.account);
    request.Reply(Message("openedPellam", {{"items", items}, {"pricePerChest", kVendorPrice}}));
    // Sent after the reply, so that the client still has its old inventory when it learns what
    // came out.
    inventory.Push(request.account);
}

void Chests::OpenPack(const Request& request) {
    const QString type = Text(request.body, "packType");
    // An unknown type gives the index one past the end. `value` yields 0 for a place that the
    // stored list lacks, which counts as no pack.
    const int kind = int(std::ranges::find_if(kPacks, [&](const Pack& pack) { return type == pack.type; }) - kPacks);
    if (kind == std::ssize(kPacks) || request.account.belongings.packs.value(kind) <= 0)
        return request.Explain("No Pack", "You have no such pack to open.");

    Inventory::GivePack(request.account, kind, -1);
    json::object won = AwardFromPack(request.account, kind);
    // The award is an item's record or a purse's; this key turns either into a message.
    won["messageId"] = "shopItem";
    server_.accounts.Save(request.account);
    // First, because the reveal offers another pack by the count that it finds.
    server_.Get<Inventory>().Push(request.account);
    request.Reply(won);
}

json::object Chests::AwardFromPack(Account& account, int kind) {
    const Pack& pack = kPacks[kind];
    const int roll = server_.Roll(100);
    if (roll < pack.couponPercent) {
        QList<const Item*> products;
        for (const Item& item : Items())
            if (item.category == kPhysical) products.append(&item);
        return Award(account, *products[server_.Roll(int(products.size()))]);
    }
    // The roll does not change here, so the loop ends only by returning. An effect is thrown away
    // and both the chest and the item are drawn anew.
    while (roll >= pack.couponPercent + kPursePercent) {
        const Item& item = Draw(kShopChests[server_.Roll(int(kShopChests.size()))], pack.atLeast);
        // A pack's reveal has no way to show an effect.
        if (item.category < kAttackEffect) return Award(account, item);
    }

    const Purse& purse = pack.purses[server_.Roll(std::ssize(pack.purses))];
    Inventory& inventory = server_.Get<Inventory>();
    purse.gold > 0 ? inventory.AddGold(account, purse.gold) : inventory.AddSilver(account, purse.silver);
    return Object({{"itemName", purse.gold > 0 ? "Gold" : "Silver"},
                   {"itemID", purse.code},
                   {"rarity", QString::number(int(pack.atLeast))},
                   {"silver", purse.silver},
                   {"gold", purse.gold}});
}

}  // namespace standin
