/*
 * Carries the global chat and the chat of each match, and takes reports against players. A line is
 * cut to length, checked by MaySpeak, added to a short history and then sent to the listeners.
 * Floods and reports both end in the same ban time on the account, which holds for both chats. A
 * banned speaker gets the ban status back instead of having the line sent.
 */
#include "standin/social/Chat.h"

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kLongestLine = 300;
constexpr std::size_t kLinesKept = 50;
constexpr int kFloodWindowSeconds = 5;
constexpr int kFloodBanSeconds = 60;
constexpr int kReportBanSeconds = 3600;
constexpr int kNoSeat = -1;

QString Typed(const Request& request, const char* key) {
    QString text = Text(request.body, key).left(kLongestLine);
    // The cut counts UTF-16 units and may fall inside a pair, as with an emoji at the limit; the
    // half left over is dropped.
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text;
}

json::object Remember(json::array& history, int seat, const Account& speaker, const QString& text) {
    const json::object line = Object({{"player", seat}, {"userName", speaker.Name()}, {"message", text}});
    // Makes room before adding, so a history never holds more than kLinesKept lines.
    if (history.size() == kLinesKept) history.erase(history.begin());
    history.push_back(line);
    return line;
}

}  // namespace

std::vector<Route> Chat::Routes() const {
    return {
        {Link::Master, "chat status=banStatus", &Chat::EnterGlobal},
        {Link::Master, "chat status=sendMessage", &Chat::SayGlobally},
        {Link::Master, "game reportPlayer", &Chat::Report},
        {Link::Game, "game checkBanStatus", &Chat::CheckMatchBan},
        {Link::Game, "game chat", &Chat::SayInMatch},
        {Link::Game, "game reportPlayer", &Chat::Report},
    };
}

void Chat::EnterGlobal(const Request& request) {
    json::object status = BanStatus("chatBanStatus", request.account);
    // The history goes to a banned account as well: a ban stops speaking, not reading.
    status["messages"] = history_;
    request.Reply(status);
}

void Chat::SayGlobally(const Request& request) {
    const QString text = Typed(request, "message");
    if (text.trimmed().isEmpty()) return;
    // Comes after the check for blank text, because MaySpeak counts each call as a line spoken.
    if (!MaySpeak(request.account)) return EnterGlobal(request);

    json::object message = Remember(history_, kNoSeat, request.account, text);
    // Added after the line was remembered, so the history holds lines without a message id.
    message["messageId"] = "updateChatLobby";
    for (const Account* listener : server_.Online()) server_.Send(*listener, Link::Master, message);
}

void Chat::CheckMatchBan(const Request& request) {
    json::object status = BanStatus("chatBanStatusGame", request.account);
    status["chat"].emplace_array();
    request.Reply(status);
}

void Chat::SayInMatch(const Request& request) {
    HostedMatch* hosted = MatchOf(request.account);
    if (!hosted) return;
    const QString text = Typed(request, "message");
    // An empty text asks for the lines so far. It is answered before MaySpeak, so reading neither
    // counts as speaking nor needs the right to speak.
    if (text.isEmpty()) return SendLines(*hosted, request.account, hosted->chat);
    if (text.trimmed().isEmpty()) return;
    if (!MaySpeak(request.account)) return CheckMatchBan(request);

    const HostedMatch::Player* player = hosted->PlayerOf(request.account);
    json::array lines;
    // A spectator has no seat and speaks as -1.
    lines.push_back(Remember(hosted->chat, player ? player->seat : kNoSeat, request.account, text));
    for (const Account* listener : hosted->Present()) SendLines(*hosted, *listener, lines);
}

void Chat::SendLines(const HostedMatch& hosted, const Account& listener, const json::array& lines) {
    // Each update also sets the listener's ban, so one without it would lift the ban on screen.
    json::object update = BanStatus("updateChat", listener);
    update["chat"] = lines;
    hosted.Send(listener, update);
}

void Chat::Report(const Request& request) {
    Account* offender = server_.accounts.Find(Text(request.body, "offenderUserName"));
    if (!offender) return request.Refuse("Player not found");
    if (offender == &request.account) return request.Explain("Error:", "You cannot report yourself.");

    // A player's reports count once, however many they file.
    if (std::ranges::count(offender->reports, request.account.Name(), &ChatReport::from) == 0) {
        offender->reports.append({request.account.Name(), Typed(request, "reason"), Typed(request, "comments")});
        // Bans again at each further multiple of kReportsForBan. It sits inside the check for a
        // new reporter, so repeated reports cannot set it off.
        if (offender->reports.size() % kReportsForBan == 0) Ban(*offender, kReportBanSeconds);
        server_.accounts.Save(*offender);
    }
    // Someone who has reported this player before gets the same answer, though nothing was added.
    request.Reply(Message("reportSubmitted"));
}

bool Chat::MaySpeak(Account& account) {
    // Returns before the line is counted, so trying to speak during a ban does not lengthen it.
    if (account.chatBannedUntil > server_.Now()) return false;
    QList<qint64>& times = spokeAt_[&account];
    // At second 100, lines from second 95 or earlier are forgotten and those from 96 on still
    // count. Global and match lines share the one list.
    times.removeIf([this](qint64 time) { return time <= server_.Now() - kFloodWindowSeconds; });
    times.append(server_.Now());
    if (times.size() <= kFloodLines) return true;
    // The line that goes over the limit brings the ban and is itself not sent.
    Ban(account, kFloodBanSeconds);
    server_.accounts.Save(account);
    return false;
}

void Chat::Ban(Account& account, int seconds) {
    // The later end wins, so a one-minute flood ban cannot shorten an hour's ban or a permanent
    // one.
    account.chatBannedUntil = std::max(account.chatBannedUntil, server_.Now() + seconds);
}

json::object Chat::BanStatus(const char* messageId, const Account& account) const {
    const bool permanent = account.chatBannedUntil == Account::kForever;
    const qint64 left = std::max<qint64>(0, account.chatBannedUntil - server_.Now());
    // A permanent ban is told by its flag, with the timer at 0; isBanned is still 1.
    return Message(messageId,
                   {{"isBanned", int(left > 0)}, {"bannedForever", permanent}, {"banTimer", permanent ? 0 : left}});
}

HostedMatch* Chat::MatchOf(const Account& account) const {
    Matches& matches = server_.Get<Matches>();
    HostedMatch* watched = matches.WatchedBy(account);
    // A match being watched comes before one being played.
    return watched ? watched : matches.PlayedBy(account);
}

}  // namespace standin
