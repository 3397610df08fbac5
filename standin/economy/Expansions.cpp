/*
 * Decides which expansions exist, what they cost and who owns them. `Pieces` turns the catalogue's
 * characters into a price list once, and offers, profile keys, purchases and gifts all read that
 * list. Ownership is a list of item ids in the account's belongings, which `Has` tests and `Give`
 * extends. `Buy` ties them together: it checks, charges, gives, saves and then sends the player
 * the new state.
 */
#include "standin/economy/Expansions.h"

#include "standin/Server.h"
#include "standin/economy/Inventory.h"
#include "standin/economy/Shop.h"
#include "standin/lobby/Scenarios.h"
#include "standin/session/Profiles.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kAmberfell = 110001, kCurseOfZembrith = 110017;
// Negative, so that it cannot be taken for a price. `Offers` sends it to the client as it is.
constexpr int kNotForSilver = -1;

/// Something on sale. Whoever owns the item `partOf` owns this too.
struct Piece {
    int itemId;
    QString name;
    int gold, silver;
    int partOf = 0;
    /// Sold only as that set.
    bool inseparable = false;
    /// For a mastermind, the world whose levels then cost no energy.
    int world = 0;
};

// The first rule that fits sets the price, so the named sets come before the card type: a "ThreeD"
// hero costs 100 gold or 1500 silver, not 30 or 400.
Piece PieceOf(const json::object& character) {
    const int id = Number(character, "itemId");
    const QString name = Text(character, "name"), set = Text(character, "expansion");
    if (set == "SquireMuster") return {id, "Squire Muster", 60, kNotForSilver};
    if (set == "ThreeD") return {id, name, 100, 1500, kCurseOfZembrith, true};
    const int partOf = set == "Amberfell" ? kAmberfell : 0;
    if (Text(character, "cardType") == "Hero") return {id, name, 30, 400, partOf};
    return {id, name, 60, 900, partOf, false, Number(character, "campaignWorld")};
}

/// By item id.
const std::map<int, Piece>& Pieces() {
    static const auto kPieces = [] {
        std::map<int, Piece> pieces{{kAmberfell, {kAmberfell, "Amberfell", 150, kNotForSilver}}};
        for (const json::value& character : CatalogueFile().at("characters").as_array()) {
            const Piece piece = PieceOf(character.as_object());
            // `emplace` keeps the first entry for an id, so characters that share an item id
            // become one piece. Those without an id and the epic ones add nothing.
            if (piece.itemId != 0 && !Flag(character.as_object(), "epic")) pieces.emplace(piece.itemId, piece);
        }
        return pieces;
    }();
    return kPieces;
}

// An account that holds 110001 thus owns every Amberfell piece. A `partOf` of 0 matches nothing,
// because `Give` never stores 0.
bool Has(const Account& account, const Piece& piece) {
    return account.belongings.expansions.contains(piece.itemId) || account.belongings.expansions.contains(piece.partOf);
}

}  // namespace

std::vector<Route> Expansions::Routes() const {
    return {
        {Link::Master, "newShop status=listExpansions", &Expansions::List},
        {Link::Master, "newShop status=expansion", &Expansions::Buy},
        {Link::Master, "newShop status=heroesExpansion", &Expansions::Buy},
    };
}

bool Expansions::Owns(const Account& account, const QString& character) {
    for (const json::value& entry : CatalogueFile().at("characters").as_array()) {
        const auto piece = Pieces().find(Number(entry.as_object(), "itemId"));
        // Compares the catalogue's name and not the piece's, which may differ: characters of the
        // "SquireMuster" set are all sold as "Squire Muster".
        if (piece != Pieces().end() && Text(entry.as_object(), "name") == character) return Has(account, piece->second);
    }
    // A character that is not for sale, or not in the catalogue, counts as owned by everybody.
    return true;
}

void Expansions::Give(Account& account, int itemId) {
    const auto found = Pieces().find(itemId);
    if (found == Pieces().end() || Has(account, found->second)) return;
    // Any piece of an inseparable set stores the set's id, 110017, and so unlocks the others too.
    // The caller has to save the account.
    account.belongings.expansions.append(found->second.inseparable ? found->second.partOf : itemId);
}

json::array Expansions::Offers(const Account& account, bool forShelf) {
    json::array offers;
    for (const auto& [id, piece] : Pieces()) {
        // On the shelf an inseparable set appears once, as the piece whose own id is the set's.
        // Amberfell as a whole is in neither list, though `Buy` accepts its id.
        if (id == kAmberfell || (forShelf && piece.inseparable && id != piece.partOf)) continue;
        offers.push_back(Object(
            {{"itemId", id}, {"silver", piece.silver}, {"gold", piece.gold}, {"owned", int(Has(account, piece))}}));
    }
    return offers;
}

void Expansions::CompleteProfile(Account& account, json::object& profile) {
    json::array characters, worlds;
    for (const auto& [id, piece] : Pieces()) {
        if (id != kAmberfell) characters.push_back(Object({{"name", piece.name}, {"owned", int(Has(account, piece))}}));
        // Worked out from ownership on each call, so a world is listed as soon as its mastermind
        // is owned, alone or through its set.
        if (piece.world != 0 && Has(account, piece)) worlds.push_back(piece.world);
    }
    profile["amberfell"] = int(Has(account, Pieces().at(kAmberfell)));
    profile["campaignHeroesOwned"] = characters;
    profile["unlimitedCampaignEnergy"] = worlds;
}

void Expansions::List(const Request& request) {
    request.Reply(Message("expansions", {{"expansions", Offers(request.account, false)}}));
}

void Expansions::Buy(const Request& request) {
    const auto found = Pieces().find(Number(request.body, "itemId"));
    if (found == Pieces().end()) return request.Explain("Not For Sale", "There is no such expansion.");
    const Piece& piece = found->second;
    // Must come before the payment: `Give` ignores a piece that is already owned, so the player
    // would pay for nothing.
    if (Has(request.account, piece)) return request.Refuse("You already own this expansion");
    const bool withSilver = Text(request.body, "currency") == "silver";
    // Without this check the marker -1 would reach `Pay` as a price. Any currency other than
    // "silver" is treated as gold.
    if (withSilver && piece.silver == kNotForSilver)
        return request.Explain("Not For Sale", "This expansion is sold for gold only.");
    if (!server_.Get<Inventory>().Pay(request, withSilver ? Currency::Silver : Currency::Gold,
                                      withSilver ? piece.silver : piece.gold))
        return;

    Give(request.account, piece.itemId);
    server_.accounts.Save(request.account);
    server_.Get<Profiles>().Push(request.account);
    server_.Get<Shop>().Push(request.account);
    request.Reply(Message("upgradeExpansionSuccess", {{"expansionName", piece.inseparable ? "threeD" : piece.name},
                                                      {"expansionType", Text(request.body, "status")}}));
}

}  // namespace standin
