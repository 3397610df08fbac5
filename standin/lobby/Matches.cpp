/*
 * Turns a list of accounts into a running match and keeps it in matches_ until a while after it
 * ends. Start deals the match and wires it to the callbacks from HostFor, through which it reaches
 * clients, profiles and the other topics; Play carries client messages the other way. A player's
 * presence decides what happens to the seat: Here receives messages, Away may still resume, Gone
 * has given it up. Tick drives the clocks and erases finished matches, so a pointer from PlayedBy
 * or WatchedBy must not be kept across a tick.
 */
#include "standin/lobby/Matches.h"

#include "standin/Server.h"
#include "standin/lobby/Scenarios.h"
#include "standin/progress/Energy.h"
#include "standin/session/Profiles.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;
using Presence = HostedMatch::Presence;

namespace {

// How long a running match waits with nobody present before Tick withdraws its absent players.
constexpr int kKeptWaitingSeconds = 24 * 3600;
/// Long enough to chat over the results.
constexpr int kKeptOverSeconds = 120;

constexpr int kFirstBotAvatar = 70001;
// BotSeat indexes this without a check, so a match may not have more than kSeats bots.
constexpr const char* kBotNames[Matches::kSeats] = {"Bot Alder", "Bot Briar", "Bot Cress", "Bot Dock", "Bot Elm"};

// Maps the name in a power-up request to its count in the profile. Two of the names draw on the
// same newHand count.
const QHash<QString, int StoredProfile::*> kPowerUps = {
    {"plusOneAttack", &StoredProfile::plusOneAttack}, {"plusOneRecruit", &StoredProfile::plusOneRecruit},
    {"plusOneDraw", &StoredProfile::plusOneDraw},     {"newHand", &StoredProfile::newHand},
    {"drawNewHand", &StoredProfile::newHand},
};

// Picks the messages that tell a player how the match ended; HostFor stores them and OnSignedIn
// sends them again.
bool IsClosing(const json::object& message) {
    const QString id = Text(message, "messageId");
    return id == "stats" || id == "gameOver";
}

SeatSetup SeatFor(const StoredProfile& profile) {
    SeatSetup seat;
    seat.name = profile.displayname;
    seat.cardBack = profile.card_back;
    seat.gameBoard = profile.game_board;
    seat.avatar = profile.avatar;
    seat.avatarFrame = profile.avatarFrames;
    seat.attackEffect = profile.attackEffects;
    seat.recruitEffect = profile.recruitEffects;
    seat.level = profile.level;
    seat.prestige = profile.prestige;
    seat.emotes = profile.emotes;
    return seat;
}

// Starts from a blank profile, so what is not set here has the profile's defaults. Bot 0 is Bot
// Alder with avatar 70001, bot 4 is Bot Elm with 70005.
SeatSetup BotSeat(int bot) {
    SeatSetup seat = SeatFor({});
    seat.name = kBotNames[bot];
    seat.avatar = kFirstBotAvatar + bot;
    seat.bot = true;
    return seat;
}

}  // namespace

Matches::Matches(Server& server) : Topic(server), cards_(CatalogueFile()) {}

std::vector<Route> Matches::Routes() const {
    return {
        {Link::Game, "game", &Matches::Play},
        {Link::Game, "game sendEmote", &Matches::SendEmote},
        {Link::Game, "game quit", &Matches::Quit},
        {Link::Game, "queue quit", &Matches::Quit},
        {Link::Game, "queue continueGame", &Matches::ContinueSaved},
        {Link::Game, "queue continueGame=false", &Matches::Quit},
    };
}

// Expects setup.seats to be empty, since a player's seat number is the count of seats filled so
// far. For the accounts {A, null, B}, A gets seat 0, Bot Alder seat 1 and B seat 2.
void Matches::Start(MatchSetup setup, const QList<Account*>& seats, const QString& expansion) {
    QList<HostedMatch::Player> players;
    int bots = 0;
    for (Account* account : seats) {
        if (account) {
            // Takes the account out of its queue, earlier match or spectator place before it is
            // seated here.
            server_.Tell(&Topic::OnWithdrawn, *account);
            server_.Get<Energy>().Spend(*account, setup.energy);
            players.append({account, int(setup.seats.size())});
        }
        setup.seats.append(account ? SeatFor(account->profile) : BotSeat(bots++));
    }
    setup.matchId = ++lastId_;
    setup.seed = server_.Roll(std::numeric_limits<int>::max());
    // Needs the filled seats, because a table of one draws from the solo scenarios. adjustMatch
    // runs after this and the cheat flag, so it can overrule whatever was settled before.
    DrawScenario(server_, setup, expansion);
    setup.allowCheats = setup.allowCheats || server_.options.allowCheats;
    if (server_.options.adjustMatch) server_.options.adjustMatch(setup);

    // Listed only once it is dealt, so that a deal that throws leaves nothing behind.
    std::list<HostedMatch> dealt;
    HostedMatch& hosted = dealt.emplace_back(HostedMatch{server_, nullptr, players, {}, {}});
    // The callbacks keep a reference to hosted, so it must already be in its list node; splicing
    // moves the node between lists without changing its address.
    hosted.match = std::make_unique<Match>(cards_, std::move(setup), HostFor(hosted));
    matches_.splice(matches_.end(), dealt);
    hosted.match->Start();
    server_.Tell(&Topic::OnMatchChanged, hosted);
}

// The seat callbacks look up the player on each call. A bot's seat has none, so its messages are
// dropped, it earns no reward and it cannot spend a power-up.
MatchHost Matches::HostFor(HostedMatch& hosted) {
    MatchHost host;
    host.toSeat = [&hosted](int seat, const json::object& message) {
        HostedMatch::Player* player = hosted.PlayerAt(seat);
        if (!player) return;
        // Stored whatever the player's presence, so that one who is Away can hear the ending at
        // the next sign-in.
        if (IsClosing(message)) player->closing.push_back(message);
        if (player->presence == Presence::Here) hosted.Send(*player->account, message);
    };
    host.toSpectators = [&hosted](const json::object& message) { hosted.SendToSpectators(message); };
    host.reward = [this, &hosted](int seat, const MatchOutcome& outcome, json::object& gameOver) {
        const HostedMatch::Player* player = hosted.PlayerAt(seat);
        if (!player || player->presence == Presence::Gone) return;
        // Topics may rewrite gameOver here, as Queues does for the losers of a gauntlet. An Away
        // player is rewarded too. The save comes last so that it covers what the topics changed in
        // the account.
        server_.Tell(&Topic::OnMatchPlayed, MatchPlayed{*player->account, hosted.match->Setup(), outcome, seat},
                     gameOver);
        server_.accounts.Save(*player->account);
    };
    host.spendPowerUp = [this, &hosted](int seat, const QString& powerUp) {
        const HostedMatch::Player* player = hosted.PlayerAt(seat);
        return player && SpendPowerUp(*player->account, powerUp);
    };
    return host;
}

// Returns whether the power-up was paid for; an unknown name or an empty stock changes nothing.
// With a count of 1, the first call leaves 0 and returns true, and the next returns false.
bool Matches::SpendPowerUp(Account& account, const QString& powerUp) {
    if (!kPowerUps.contains(powerUp)) return false;
    int& count = account.profile.*kPowerUps[powerUp];
    if (count <= 0) return false;
    --count;
    server_.accounts.Save(account);
    server_.Get<Profiles>().PushValue(account, powerUp, count);
    return true;
}

HostedMatch* Matches::PlayedBy(const Account& account) {
    for (HostedMatch& hosted : matches_)
        if (hosted.PlayerOf(account)) return &hosted;
    return nullptr;
}

HostedMatch* Matches::WatchedBy(const Account& account) {
    for (HostedMatch& hosted : matches_)
        if (hosted.spectators.contains(&account)) return &hosted;
    return nullptr;
}

void Matches::Tick(double seconds) {
    for (HostedMatch& hosted : matches_) {
        // With nobody Here the match's own clock stands still and idleSeconds grows instead. Once
        // the match is over it grows even while players are still at the table.
        if (hosted.IsOver() || !hosted.Has(Presence::Here)) {
            hosted.idleSeconds += seconds;
        } else {
            hosted.idleSeconds = 0;
            hosted.match->Tick(seconds);
            if (hosted.IsOver()) server_.Tell(&Topic::OnMatchChanged, hosted);
        }
        // Tested once, ahead of the loop: the first OnWithdrawn sets idleSeconds back to 0, and
        // the other absent players still have to go.
        if (hosted.idleSeconds > kKeptWaitingSeconds)
            for (const HostedMatch::Player& player : hosted.players)
                if (player.presence == Presence::Away) OnWithdrawn(*player.account);
    }
    matches_.remove_if(
        [](const HostedMatch& hosted) { return hosted.IsOver() && hosted.idleSeconds > kKeptOverSeconds; });
}

void Matches::OnSignedIn(Account& account, Link link) {
    if (link != Link::Game) return;
    HostedMatch* hosted = PlayedBy(account);
    const bool running = hosted && !hosted->IsOver();
    // idleSeconds measures how long the table stood without anyone, not this player's absence.
    // While another player is Here it is reset on each tick, so somebody returning after an hour
    // resumes at once; after 200 seconds of an empty table the client is asked first.
    if (running && hosted->idleSeconds <= kResumeUnaskedSeconds) return Resume(*hosted, account);

    // A match that ended while this client was away: it learns how, ahead of being told that there is nothing to
    // resume, so that it shows the results at the table it still has. Nothing tells a message lost in a dying line
    // from one that arrived, so they go again to a client that heard them before; it ignores a second ending.
    if (hosted && !running)
        for (const json::object& message : hosted->PlayerOf(account)->closing) hosted->Send(account, message);
    server_.Send(account, link, Message("resumeGame", {{"resumeGame", false}}));
    if (running) server_.Send(account, link, Message("continueSaveGame"));
}

void Matches::Resume(HostedMatch& hosted, const Account& account) {
    HostedMatch::Player& player = *hosted.PlayerOf(account);
    // Must come before the match's Resume, since toSeat drops messages for a player who is not
    // Here.
    player.presence = Presence::Here;
    hosted.match->Resume(player.seat);
}

void Matches::OnSignedOut(Account& account, Link link) {
    HostedMatch* hosted = PlayedBy(account);
    if (hosted && link == Link::Game) hosted->PlayerOf(account)->presence = Presence::Away;
}

void Matches::OnWithdrawn(Account& account) {
    HostedMatch* hosted = PlayedBy(account);
    if (!hosted) return;
    HostedMatch::Player& player = *hosted->PlayerOf(account);
    // Set before Quit, so that nothing the match sends or rewards while handling it goes to the
    // player who left.
    player.presence = Presence::Gone;
    if (hosted->IsOver()) return;
    // Gives a match that ends here its full time as a finished one. Without this, one given up
    // after a day's wait would be erased in the same tick, being far beyond kKeptOverSeconds.
    hosted->idleSeconds = 0;
    hosted->match->Quit(player.seat);
    server_.Tell(&Topic::OnMatchChanged, *hosted);
}

void Matches::Play(const Request& request) {
    if (const HostedMatch* watched = WatchedBy(request.account)) {
        watched->match->HandleSpectator(request.body, [&](const json::object& message) { request.Reply(message); });
        return;
    }
    HostedMatch* hosted = PlayedBy(request.account);
    const HostedMatch::Player* player = hosted ? hosted->PlayerOf(request.account) : nullptr;
    // A client that has signed in but not yet agreed to continue is still Away, so its moves are
    // ignored.
    if (!player || player->presence != Presence::Here) return;
    const bool wasOver = hosted->IsOver();
    hosted->match->Handle(player->seat, request.body);
    if (hosted->IsOver() != wasOver) server_.Tell(&Topic::OnMatchChanged, *hosted);
}

void Matches::Quit(const Request& request) {
    // Tells all topics, not just this one, so the same request also ends waiting in a queue or
    // watching.
    server_.Tell(&Topic::OnWithdrawn, request.account);
}

void Matches::ContinueSaved(const Request& request) {
    HostedMatch* hosted = PlayedBy(request.account);
    if (hosted && !hosted->IsOver()) return Resume(*hosted, request.account);
    // The client is on its loading screen by now, which only a new sign-in takes it off.
    request.Reply(Message("disconnectedFromGameServer"));
}

void Matches::SendEmote(const Request& request) {
    HostedMatch* hosted = PlayedBy(request.account);
    if (!hosted) return;
    const int seat = hosted->PlayerOf(request.account)->seat;
    // A missing or out-of-range index yields 0, which stands for no emote and is not sent.
    const int emote = hosted->match->Setup().seats.at(seat).emotes.value(Number(request.body, "index", -1));
    if (emote != 0) hosted->SendToAll(Message("receiveEmote", {{"emote", emote}, {"playerIndex", seat}}));
}

}  // namespace standin
