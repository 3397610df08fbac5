/*
 * Makes and checks what an account signs in with: passwords and security answers are stretched
 * with a random salt, while the random tokens are kept as plain SHA-256 hashes.
 */
#include "standin/accounts/Account.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace standin {
namespace {

constexpr int kTokensKept = 8;

QString RandomHex() {
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

QString Stretch(const QString& text, const QString& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt.toUtf8(), rounds, 32)
        .toHex();
}

QString HashOfToken(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace

Secret Secret::Of(const QString& text, int rounds) {
    const QString salt = RandomHex();
    return {salt, Stretch(text, salt, rounds), rounds};
}

bool Secret::Matches(const QString& text) const {
    // Uses the salt and the rounds stored with the hash, so a secret made under another round
    // count still matches.
    return !hash.isEmpty() && Stretch(text, salt, rounds) == hash;
}

QString Account::IssueToken() {
    // Hex, because clients search the sign-in reply for words such as "error" and "banned".
    const QString token = RandomHex();
    tokenHashes.append(HashOfToken(token));
    // The oldest token stands first, so a ninth one pushes it out and `HasToken` no longer knows
    // it.
    if (tokenHashes.size() > kTokensKept) tokenHashes.removeFirst();
    return token;
}

bool Account::HasToken(const QString& token) const {
    return tokenHashes.contains(HashOfToken(token));
}

}  // namespace standin
