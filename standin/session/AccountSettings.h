/*
 * Handles account settings as a topic: requests arrive by route, while sign-in and Tick work
 * together to ask a waiting question a little later. The list of security questions and the check
 * of an answer are static, so they can be used without an instance.
 */
#pragma once

#include <QStringList>
#include <map>

#include "standin/Topic.h"

namespace standin {

/// The e-mail address, the opt-ins, the security question, the terms, and the tutorials played.
class AccountSettings : public Topic {
public:
    using Topic::Topic;

    static constexpr const char* kEmailTaken = "That e-mail is already linked to another account.";

    static const QStringList& SecurityQuestions();
    static bool IsAnswer(const Account& account, int question, const QString& answer);

private:
    std::vector<Route> Routes() const override;
    void Tick(double seconds) override;
    void OnSignedIn(Account& account, Link link) override;
    void CompleteProfile(Account& account, boost::json::object& profile) override;

    void ChangeEmail(const Request& request);
    void ChangeEmailOptin(const Request& request);
    void ChangePushOptin(const Request& request);
    void ChangeCanSpectate(const Request& request);
    void ListQuestions(const Request& request);
    void ChangeSecurityAnswer(const Request& request);
    void AcceptTerms(const Request& request);
    void CompleteTutorial(const Request& request);

    // Call it after the account has been changed, since it saves and sends what it finds there.
    void Confirm(const Request& request);
    void AskWhatIsOpen(const Account& account);

    // The server time, in seconds, at which to ask each account. The keys are bare pointers, so an
    // account must outlive its entry.
    std::map<Account*, qint64> askAt_;
};

}  // namespace standin
