/*
 * Answers the forms that a client posts before it connects: version check, sign-in or
 * registration, and password recovery. Sign-in passes through lock, credentials and ban in that
 * order, and ends in Admit, which counts the login and saves. Wrong passwords and wrong security
 * answers add to one counter on the account, so either can lock both ways in.
 */
#include "standin/web/SignIn.h"

#include "standin/Server.h"
#include "standin/session/AccountSettings.h"
#include "standin/web/Pages.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kGuessesAllowed = 5;
constexpr int kLockOutSeconds = 60;
constexpr int kEmailOptinDelaySeconds = 24 * 3600;

// Clients search these replies for key names, so each holds only the keys of its own outcome.
WebReply Reply(std::initializer_list<Field> fields) {
    return {Encode(Object(fields)), "application/json"};
}

WebReply Maintenance() {
    return Reply(
        {{"serverStatus", false}, {"message", "The servers are down for maintenance. Please try again soon."}});
}

int SecondsUntil(const Server& server, qint64 time) {
    // Caps the difference before the cast, as a far-off end would overflow an int: 5000000000
    // seconds left are reported as 2147483647. Callers ask only about times still ahead.
    return int(std::min<qint64>(time - server.Now(), std::numeric_limits<int>::max()));
}

/// Counts a guess at a password or an answer; too many wrong ones in a row lock the account for a while.
bool Guess(Server& server, Account& account, bool right) {
    // The fifth wrong guess in a row sets the lock and puts the counter back to 0, so five more
    // are allowed once the 60 seconds are over. Wrong guesses are saved at once, while a sign-in
    // or reset that goes through saves the account itself.
    account.wrongGuesses = right ? 0 : account.wrongGuesses + 1;
    if (account.wrongGuesses >= kGuessesAllowed) {
        account.wrongGuesses = 0;
        account.lockedUntil = server.Now() + kLockOutSeconds;
    }
    if (!right) server.accounts.Save(account);
    return right;
}

WebReply Admit(Server& server, Account& account, const QString& token) {
    ++account.profile.totalLogin;
    server.accounts.Save(account);
    return Reply({{"token", token}});
}

// An empty result means that registration may go ahead. The password comes first, and the
// placeholder for no e-mail skips the address check.
QString RegistrationProblem(Server& server, const WebForm& form, const QString& email) {
    if (form["password"].isEmpty()) return "Please choose a password.";
    if (email != kNoEmail && !IsEmailAddress(email)) return "That is not an e-mail address.";
    if (server.accounts.FindByEmail(email)) return AccountSettings::kEmailTaken;
    return server.accounts.NameProblem(form["username"]);
}

WebReply Register(Server& server, const WebForm& form) {
    const QString email = form["email"].isEmpty() ? kNoEmail : form["email"].trimmed();
    if (const QString problem = RegistrationProblem(server, form, email); !problem.isEmpty())
        return Reply({{"error", problem}});
    Account* account = server.accounts.Create(form["username"], form["password"]);
    if (!account) return Reply({{"error", "The account could not be saved."}});

    // These fields are set after Create, so they rely on the save in Admit to be kept, as does the
    // new token.
    account->profile.email = email;
    account->emailOptin = form["emailOptin"] == "True";
    if (!account->emailOptin) account->askEmailOptinAt = server.Now() + kEmailOptinDelaySeconds;
    return Admit(server, *account, account->IssueToken());
}

}  // namespace

WebReply CheckVersion(Server& server, const WebForm&) {
    // Maintenance outranks a redirect, and a redirect outranks the version answer. An outdated
    // client still gets serverStatus true, with version false.
    if (server.faults.maintenance) return Maintenance();
    if (!server.faults.redirect.isEmpty()) return Reply({{"serverRedirect", server.faults.redirect}});
    const bool old = server.faults.oldVersion;
    return Reply({{"serverStatus", true},
                  {"version", !old},
                  {"message", old ? "A new version of Tessaran is out. Please update to keep playing." : ""}});
}

WebReply Authenticate(Server& server, const WebForm& form) {
    if (server.faults.maintenance) return Maintenance();
    if (form["newAccount"] == "True") return Register(server, form);

    Account* account = server.accounts.Find(form["username"]);
    if (!account) return Reply({{"invalid", true}});
    // Tested before the credentials, so even the right password or a token is refused during a
    // lock, and tries made meanwhile are not counted.
    if (account->lockedUntil > server.Now())
        return Reply({{"lockedOut", true}, {"lockedOutLeft", SecondsUntil(server, account->lockedUntil)}});

    const bool byToken = form["useToken"] == "True";
    // A bad token does not count as a wrong guess.
    if (byToken && !account->HasToken(form["token"])) return Reply({{"invalidToken", true}});
    if (!byToken && !Guess(server, *account, account->password.Matches(form["password"])))
        return Reply({{"invalid", true}});

    // Comes after the credentials, so only someone who has them learns of the ban and its length.
    if (account->bannedUntil > server.Now())
        return Reply({{"banned", true}, {"bannedTimeLeft", SecondsUntil(server, account->bannedUntil)}});
    // A client that came with a token goes on using it, whatever the reply says.
    return Admit(server, *account, byToken ? form["token"] : account->IssueToken());
}

WebReply CheckRecovery(Server& server, const WebForm& form) {
    const Account* account = server.accounts.Find(form["username"]);
    // Answers in plain text, not JSON. An unknown name and an account without an e-mail get the
    // same reply.
    return {account && account->profile.email != kNoEmail ? "OK" : "Invalid Email Address"};
}

WebReply ResetPassword(Server& server, const WebForm& form) {
    // Checked first so that a form without a new password costs no guess.
    if (form["password"].isEmpty()) return WebPage("reset", "Please choose a new password.");
    Account* account = server.accounts.Find(form["username"]);
    if (account && account->lockedUntil > server.Now())
        return WebPage("reset", "Too many tries. Please wait a minute.");
    if (!account ||
        !Guess(server, *account, AccountSettings::IsAnswer(*account, form["question"].toInt(), form["answer"])))
        return WebPage("reset", "That name, question and answer do not belong together.");

    account->password = server.accounts.Hash(form["password"]);
    // Drops the stored token hashes with the old password, so that earlier tokens do not outlive
    // it.
    account->tokenHashes.clear();
    if (!server.accounts.Save(*account)) return WebPage("reset", "The account could not be saved.");
    return WebPage("home", "Your password has been changed. You can sign in with it now.");
}

}  // namespace standin
