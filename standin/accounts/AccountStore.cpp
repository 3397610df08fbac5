/*
 * Keeps the accounts in a map by case-folded name, with a JSON file for each when there is a
 * folder. The files are read once, in the constructor; after that the map answers lookups. Callers
 * change an account through its pointer and must call `Save` to make the change last.
 */
#include "standin/accounts/AccountStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "standin/wire/Json.h"

namespace standin {

AccountStore::AccountStore(const QString& dataDir, int passwordRounds) : passwordRounds_(passwordRounds) {
    if (dataDir.isEmpty()) return;
    folder_ = dataDir + "/accounts";
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    for (const QFileInfo& entry : QDir(folder_).entryInfoList({"*.json"}, QDir::Files)) {
        QFile file(entry.filePath());
        Account account;
        if (file.open(QIODevice::ReadOnly)) wire::FromJson(wire::Parse(file.readAll()), account);
        // A file that could not be read leaves the default account, whose name is empty.
        if (account.Name().isEmpty()) {
            qWarning("%s is not a readable account and is left alone.", qPrintable(entry.filePath()));
            continue;
        }
        accounts_[account.Name().toCaseFolded()] = account;
    }
}

Account* AccountStore::Find(const QString& name) {
    const auto found = accounts_.find(name.toCaseFolded());
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* AccountStore::FindByEmail(const QString& email) {
    // Accounts without an address share this text, so a search for it would return one of them at
    // random.
    if (email == kNoEmail) return nullptr;
    for (Account* account : All())
        if (account->profile.email.compare(email, Qt::CaseInsensitive) == 0) return account;
    return nullptr;
}

QList<Account*> AccountStore::All() {
    QList<Account*> all;
    for (auto& [name, account] : accounts_) all.append(&account);
    return all;
}

QString AccountStore::NameProblem(const QString& name) const {
    // No blanks: that keeps players apart from the bots, whose names have one.
    static const QRegularExpression kName(R"(\A[\p{L}\p{N}_-]{2,20}\z)");
    if (!kName.match(name).hasMatch()) return "A username has 2 to 20 letters, digits, hyphens or underscores.";
    const QString key = name.toCaseFolded();
    // The file check covers files that the constructor could not read: they are not in the map,
    // and `Create` would overwrite them.
    if (key == "bot" || accounts_.contains(key) || (!folder_.isEmpty() && QFile::exists(FileOf(name))))
        return "That username is taken.";
    return {};
}

Account* AccountStore::Create(const QString& name, const QString& password) {
    if (!NameProblem(name).isEmpty()) return nullptr;
    Account account;
    account.profile.displayname = name;
    account.password = Hash(password);
    // Saved before it enters the map, so a failed write leaves the name free. The pointer is to
    // the map's copy, not to the local one.
    return Save(account) ? &(accounts_[name.toCaseFolded()] = account) : nullptr;
}

bool AccountStore::Save(const Account& account) const {
    if (folder_.isEmpty()) return true;
    QSaveFile file(FileOf(account.Name()));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(wire::Encode(wire::ToJson(account).as_object()));
        if (file.commit()) return true;
    }
    qWarning("Cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    return false;
}

QString AccountStore::FileOf(const QString& name) const {
    // Case folding gives all spellings of a name one file, and the encoding keeps its name in
    // ASCII: "É" becomes "%C3%A9.json".
    return folder_ + '/' + name.toCaseFolded().toUtf8().toPercentEncoding() + ".json";
}

bool IsEmailAddress(const QString& text) {
    static const QRegularExpression kAddress(R"(\A[^@\s]{1,64}@[^@\s]{1,120}\.[^@\s]{1,60}\z)");
    return kAddress.match(text).hasMatch();
}

}  // namespace standin
