/*
 * Lets clients browse the running matches and watch one. browsing_ remembers for each browsing
 * account which match ids its client has listed, so that OnMatchChanged can send only what
 * differs. Watchers are kept in the match's own spectators list, where Matches finds them to route
 * their messages. Joining and leaving are announced at the match and refresh the open lists.
 */
#include "standin/lobby/Spectators.h"

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

// Serves both the full list and single notices; leave is true when the client should drop the
// match.
json::object Listing(const HostedMatch& hosted) {
    const MatchView view = hosted.match->View();
    QStringList names;
    for (const SeatSetup& seat : hosted.match->Setup().seats) names.append(seat.name);
    return Object({{"usernames", names},
                   {"matchId", hosted.Id()},
                   {"gameType", hosted.match->Setup().gameType},
                   {"mastermind", view.mastermind},
                   {"scheme", view.scheme},
                   {"spectators", hosted.spectators.size()},
                   {"leave", !hosted.IsWatchable()}});
}

}  // namespace

std::vector<Route> Spectators::Routes() const {
    return {
        {Link::Game, "game spectatorMode findMatches", &Spectators::Browse},
        {Link::Game, "game spectatorMode leaveSpectator", &Spectators::StopBrowsing},
        {Link::Game, "game spectatorMode spectateMatch", &Spectators::Watch},
    };
}

void Spectators::SendList(const Account& account) {
    json::array games;
    QSet<int> ids;
    for (const HostedMatch& hosted : server_.Get<Matches>().All()) {
        if (!hosted.IsWatchable()) continue;
        games.push_back(Listing(hosted));
        ids.insert(hosted.Id());
    }
    // Has to equal what was just sent, as later notices are worked out from it.
    browsing_[&account] = ids;
    server_.Send(account, Link::Game, Message("spectatorGames", {{"games", games}}));
}

void Spectators::Watch(const Request& request) {
    std::list<HostedMatch>& matches = server_.Get<Matches>().All();
    const auto hosted = std::ranges::find(matches, Number(request.body, "matchId"), &HostedMatch::Id);
    // Checked before the withdrawal, so a refused request leaves the account where it was.
    if (hosted == matches.end() || !hosted->IsWatchable() || hosted->PlayerOf(request.account))
        return request.Explain("Unable to watch:", "That match is over or closed to spectators.");

    // Also ends browsing, so RefreshLists below skips this account. The iterator survives, since
    // withdrawing erases no match.
    server_.Tell(&Topic::OnWithdrawn, request.account);
    // Comes before the append, just as OnWithdrawn announces after the removal, so the spectators
    // list does not yet hold the one the news is about.
    Announce(*hosted, request.account, true);
    hosted->spectators.append(&request.account);
    hosted->Send(request.account, hosted->match->SpectatorSetup());
    request.Reply(Message("resumeGame", {{"resumeGame", true}}));
    RefreshLists();
}

void Spectators::OnSignedOut(Account& account, Link link) {
    if (link == Link::Game) OnWithdrawn(account);
}

void Spectators::OnWithdrawn(Account& account) {
    browsing_.remove(&account);
    HostedMatch* hosted = server_.Get<Matches>().WatchedBy(account);
    if (!hosted) return;
    hosted->spectators.removeAll(&account);
    Announce(*hosted, account, false);
    // The number of spectators has changed, which OnMatchChanged would not report for a match that
    // stays listed.
    RefreshLists();
}

void Spectators::Announce(const HostedMatch& hosted, const Account& spectator, bool joined) {
    hosted.SendToAll(
        Message("updateInGameSpectators", {{"leave", !joined}, {"join", joined}, {"username", spectator.Name()}}));
}

void Spectators::RefreshLists() {
    // keys() returns a copy, so SendList can write to browsing_ during the loop.
    for (const Account* account : browsing_.keys()) SendList(*account);
}

void Spectators::OnMatchChanged(HostedMatch& hosted) {
    // Only an abandoned match sends its spectators away; after any other ending they stay on.
    // Outcome is read only once the match is over.
    if (hosted.IsOver() && hosted.match->Outcome()->verdict == Verdict::Abandoned) {
        hosted.SendToSpectators(Message("spectatorQuit", {{"reason", "The match ended when its last player left."}}));
        hosted.spectators.clear();
    }

    json::object notice = Listing(hosted);
    notice["messageId"] = "updateSpectatorGames";
    for (auto [account, ids] : browsing_.asKeyValueRange()) {
        // A client lists a match once for every notice that adds it.
        if (ids.contains(hosted.Id()) == hosted.IsWatchable()) continue;
        // Flips the entry: remove returns false if the id was absent, and then it is added. ids
        // refers to the set inside browsing_, so the change lasts.
        if (!ids.remove(hosted.Id())) ids.insert(hosted.Id());
        server_.Send(*account, Link::Game, notice);
    }
}

}  // namespace standin
