/*
 * Answers the requests that change an account's own settings, and saves the account after each
 * accepted change. The plain settings end in Confirm, which sends the full set back to the client.
 * Signing in on the game link notes a time for the account, and Tick asks the open question once
 * that time has come. The terms go before the e-mail opt-in, and accepting them looks for the next
 * open question at once.
 */
#include "standin/session/AccountSettings.h"

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

/// Opening the main menu closes every modal, so a question waits until the menu has settled.
constexpr int kSettleSeconds = 3;
/// The three episodes and the introduction to the board.
constexpr int kTutorials = 4;

// Serves both the profile and the reply to a change, so the client reads one shape. The opt-ins go
// out as the strings "1" and "0", while canSpectate goes out as stored.
json::object SettingsOf(const Account& account) {
    return Object({{"email", account.profile.email},
                   {"emailOptin", account.emailOptin ? "1" : "0"},
                   {"pushOptin", account.pushOptin ? "1" : "0"},
                   {"canSpectate", account.profile.canSpectate}});
}

QString Normalized(const QString& answer) {
    // Setting and checking an answer must both pass through here, since only a hash is compared: "
    // Rex the  DOG " becomes "rex the dog". A change to this rule would make answers already
    // stored fail to match.
    return answer.simplified().toCaseFolded();
}

}  // namespace

// Accounts store a question by its place in this list, so reordering or removing entries would
// change which question an existing answer belongs to.
const QStringList& AccountSettings::SecurityQuestions() {
    static const QStringList kQuestions = {"What was the name of your first pet?", "Which street did you grow up on?",
                                           "What was the first board game you loved?",
                                           "What was your childhood nickname?",
                                           "Where did you go on your first journey?"};
    return kQuestions;
}

bool AccountSettings::IsAnswer(const Account& account, int question, const QString& answer) {
    // The right answer given for another question fails too.
    return account.profile.securityQuestionIndex == question && account.securityAnswer.Matches(Normalized(answer));
}

std::vector<Route> AccountSettings::Routes() const {
    return {
        {Link::Master, "profile status=changeSettings settings=email", &AccountSettings::ChangeEmail},
        {Link::Master, "profile status=changeSettings settings=emailOptin", &AccountSettings::ChangeEmailOptin},
        {Link::Master, "profile status=changeSettings settings=pushOptin", &AccountSettings::ChangePushOptin},
        {Link::Master, "profile status=changeSettings settings=canSpectate", &AccountSettings::ChangeCanSpectate},
        {Link::Master, "profile status=changeSettings settings=securityQuestions", &AccountSettings::ListQuestions},
        {Link::Master, "profile status=changeSettings settings=security", &AccountSettings::ChangeSecurityAnswer},
        {Link::Master, "updateTermsAndConditions", &AccountSettings::AcceptTerms},
        {Link::Master, "profile status=changeSettings settings=hasPlayedTutorial", &AccountSettings::CompleteTutorial},
    };
}

void AccountSettings::OnSignedIn(Account& account, Link link) {
    // There is one entry for an account, so signing in again before the question is asked restarts
    // the wait.
    if (link == Link::Game) askAt_[&account] = server_.Now() + kSettleSeconds;
}

void AccountSettings::Tick(double) {
    // Each entry is used once and dropped, whether or not a question was open.
    std::erase_if(askAt_, [this](const auto& entry) {
        const bool due = entry.second <= server_.Now();
        if (due) AskWhatIsOpen(*entry.first);
        return due;
    });
}

void AccountSettings::AskWhatIsOpen(const Account& account) {
    // At most one question goes out per call, and terms not yet accepted hold back the opt-in.
    if (!account.termsAccepted) {
        server_.Send(account, Link::Master, Message("termsAndConditions"));
    } else if (account.askEmailOptinAt <= server_.Now() && account.profile.email != kNoEmail) {
        // Reached only when the time to ask has come and the account has a real address.
        server_.Send(account, Link::Master, Message("emailOptin"));
    }
}

void AccountSettings::CompleteProfile(Account& account, json::object& profile) {
    profile["settings"] = SettingsOf(account);
}

void AccountSettings::ChangeEmail(const Request& request) {
    const QString email = Text(request.body, "value").trimmed();
    if (!IsEmailAddress(email)) return request.Explain("Error:", "That is not an e-mail address.");
    const Account* owner = server_.accounts.FindByEmail(email);
    // An account may send its own present address again; only another owner is refused.
    if (owner && owner != &request.account) return request.Refuse(kEmailTaken);
    request.account.profile.email = email;
    Confirm(request);
}

void AccountSettings::ChangeEmailOptin(const Request& request) {
    request.account.emailOptin = Flag(request.body, "value");
    // Either answer, yes or no, settles the question, and this keeps it from being asked again.
    request.account.askEmailOptinAt = Account::kForever;
    Confirm(request);
}

void AccountSettings::ChangePushOptin(const Request& request) {
    request.account.pushOptin = Flag(request.body, "value");
    Confirm(request);
}

void AccountSettings::ChangeCanSpectate(const Request& request) {
    request.account.profile.canSpectate = Flag(request.body, "value");
    Confirm(request);
}

void AccountSettings::Confirm(const Request& request) {
    server_.accounts.Save(request.account);
    request.Reply(Message("settings", {{"settings", SettingsOf(request.account)}}));
}

void AccountSettings::ListQuestions(const Request& request) {
    request.Reply(Message("securityQuestions", {{"questions", SecurityQuestions()}}));
}

void AccountSettings::ChangeSecurityAnswer(const Request& request) {
    // A missing index becomes -1, which the range check below turns away.
    const int question = Number(request.body, "index", -1);
    const QString answer = Normalized(Text(request.body, "value"));
    // The answer is already normalized, so one made of spaces alone counts as empty.
    if (question < 0 || question >= SecurityQuestions().size() || answer.isEmpty())
        return request.Explain("Error:", "Please choose a question and answer it.");
    request.account.profile.securityQuestionIndex = question;
    // Only the hash is kept, so the answer cannot be shown again later.
    request.account.securityAnswer = server_.accounts.Hash(answer);
    server_.accounts.Save(request.account);
    request.Reply(Message("securitySuccess"));
}

void AccountSettings::AcceptTerms(const Request& request) {
    request.account.termsAccepted = true;
    server_.accounts.Save(request.account);
    request.Reply(Message("termsAndConditionsConfirmed"));
    AskWhatIsOpen(request.account);
}

void AccountSettings::CompleteTutorial(const Request& request) {
    bool isNumber = false;
    // The flag tells a real "0", the first tutorial, from text that is no number, for which toInt
    // also gives 0.
    const int tutorial = Text(request.body, "value").toInt(&isNumber);
    if (!isNumber || tutorial < 0 || tutorial >= kTutorials)
        return request.Explain("Error:", "There is no such tutorial.");
    // The list grows only as far as needed: finishing tutorial 2 on an empty list gives "0", "0",
    // "1".
    QStringList& played = request.account.profile.hasPlayedTutorial;
    while (played.size() <= tutorial) played << "0";
    played[tutorial] = "1";
    request.account.profile.playedTutorial = 1;
    // Success is saved without a reply; only a bad number is answered.
    server_.accounts.Save(request.account);
}

}  // namespace standin
