/*
 * Offers the day's deals together with expansions and chests, and hands out a deal when the player
 * takes it. The account stores only a day number and how many deals were taken on it; from these
 * Push works out what is still on offer and TakeDeal what comes next. Payment and gifts go through
 * Inventory.
 */
#include "standin/economy/Shop.h"

#include "standin/Server.h"
#include "standin/economy/Chests.h"
#include "standin/economy/Expansions.h"
#include "standin/economy/Inventory.h"
#include "standin/session/Profiles.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

struct Deal {
    // Push builds a deal's address from this and PictureAt compares against it, so both must use
    // the same form: "Deals/Gift" becomes "/deals/gift".
    QString PicturePath() const { return '/' + picture.toLower(); }

    QString title;
    QString contents;
    QString picture;
    int cost = 0;
    int gold = 0;
    int silver = 0;
    int powerUps = 0;  ///< Of each of the four.
    std::array<int, 3> packs{};
};

// The order is the order in which a player gets them each day, since the count of deals taken is
// the index of the next one.
const Deal kDeals[] = {
    {.title = "Daily Gift",
     .contents = "20 gold, 50 silver and a bronze pack",
     .picture = "Deals/Gift",
     .gold = 20,
     .silver = 50,
     .packs = {1, 0, 0}},
    {.title = "Adventurer's Satchel",
     .contents = "Three of each power-up",
     .picture = "Deals/Satchel",
     .cost = 25,
     .powerUps = 3},
    {.title = "Collector's Bundle",
     .contents = "Two silver packs and a gold pack",
     .picture = "Deals/Packs",
     .cost = 80,
     .packs = {0, 2, 1}},
};

const std::pair<const char*, int StoredProfile::*> kPowerUps[] = {
    {"plusOneAttack", &StoredProfile::plusOneAttack},
    {"plusOneRecruit", &StoredProfile::plusOneRecruit},
    {"plusOneDraw", &StoredProfile::plusOneDraw},
    {"newHand", &StoredProfile::newHand},
};

}  // namespace

std::vector<Route> Shop::Routes() const {
    return {
        {Link::Master, "newShop status=list", &Shop::List},
        {Link::Master, "newShop status=deal", &Shop::TakeDeal},
    };
}

QString Shop::PictureAt(const QString& path) {
    const auto deal = std::ranges::find(kDeals, path, &Deal::PicturePath);
    return deal == std::end(kDeals) ? QString() : deal->picture;
}

// Whole days on the server's clock; the division drops the remainder, so the number changes once
// every 86400 seconds.
qint64 Shop::Today() const {
    return server_.Now() / kSecondsPerDay;
}

// A count from another day reads as 0, so nothing has to reset the accounts when the day changes.
int Shop::DealsTakenToday(const Account& account) const {
    return account.belongings.dealDay == Today() ? std::max(0, account.belongings.dealsTaken) : 0;
}

void Shop::Push(const Account& account) {
    json::array deals;
    for (int i = DealsTakenToday(account); i < std::ssize(kDeals); ++i) {
        deals.push_back(Object({{"cost", kDeals[i].cost},
                                {"url", server_.BaseUrl() + kDeals[i].PicturePath()},
                                {"title", kDeals[i].title},
                                {"description", kDeals[i].contents + '.'}}));
    }
    json::object shop = Message("shop", {{"deal", deals}, {"expansions", Expansions::Offers(account, true)}});
    Chests::Offer(shop);
    server_.Send(account, Link::Master, shop);
}

void Shop::TakeDeal(const Request& request) {
    Account& account = request.account;
    Inventory& inventory = server_.Get<Inventory>();
    const int taken = DealsTakenToday(account);
    if (taken >= std::ssize(kDeals)) return request.Explain("No Deal", "Come back tomorrow for new deals.");
    // The request does not choose the deal. After one deal today, taken is 1 and the satchel is
    // next.
    const Deal& deal = kDeals[taken];
    if (!inventory.Pay(request, Currency::Gold, deal.cost)) return;

    account.belongings.dealDay = Today();
    account.belongings.dealsTaken = taken + 1;
    for (int kind = 0; kind < std::ssize(deal.packs); ++kind) Inventory::GivePack(account, kind, deal.packs[kind]);
    // The second part of each pair is a pointer to a profile field, so the expression raises that
    // field and passes on its new total.
    for (const auto& [name, count] : kPowerUps)
        if (deal.powerUps > 0)
            server_.Get<Profiles>().PushValue(account, name, account.profile.*count += deal.powerUps);
    // Called even when the deal holds no gold or silver, because these calls save the account, and
    // with it the packs, power-ups and deal count set above.
    inventory.AddGold(account, deal.gold);
    inventory.AddSilver(account, deal.silver);
    Push(account);
    request.Explain("It's Yours!", deal.contents + '.');
}

}  // namespace standin
