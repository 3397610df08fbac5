#pragma once

#include <map>

#include "standin/accounts/Account.h"

namespace standin {

/// Every account, each in a file of its own. An account stays at its address for as long as the store lives.
class AccountStore {
public:
    /// Without a folder nothing is read or written.
    AccountStore(const QString& dataDir, int passwordRounds);

    /// Names and addresses are compared without regard to case.
    Account* Find(const QString& name);
    Account* FindByEmail(const QString& email);
    QList<Account*> All();

    /// Why nobody can register under this name; empty when somebody can.
    QString NameProblem(const QString& name) const;
    /// Null when the name has a problem or the file cannot be written.
    Account* Create(const QString& name, const QString& password);
    /// Replaces the file in one step, so that a crash leaves the old account or the new one.
    bool Save(const Account& account) const;

    Secret Hash(const QString& text) const { return Secret::Of(text, passwordRounds_); }

private:
    QString FileOf(const QString& name) const;

    QString folder_;
    int passwordRounds_;
    std::map<QString, Account> accounts_;
};

bool IsEmailAddress(const QString& text);

}  // namespace standin
