/*
 * Holds the token in memory, where Get reads it, and carries each change from Set to the keychain
 * or to a file. Open comes first, as it sets the path and the choice of store. Reading the
 * keychain blocks in a local event loop, while a write returns at once and reports through a
 * callback.
 */
#include "engine/storage/TokenStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFile>

#include "engine/storage/Files.h"

namespace {

constexpr char kService[] = "Tessaran";
constexpr char kKey[] = "Token";

QString filePath;
QString current;
bool keychainInUse = false;

QString ReadFromKeychain() {
    QKeychain::ReadPasswordJob job(kService);
    // The job lives on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setKey(kKey);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.textData();
}

void WriteToFile() {
    if (current.isEmpty()) {
        QFile::remove(filePath);
    } else {
        WriteFileAtomically(filePath, current.toUtf8());
    }
}

void WriteToKeychain() {
    // The file goes first, because a token left in it would win over the keychain's at the next
    // Open.
    QFile::remove(filePath);
    QKeychain::Job* job = nullptr;
    if (current.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(kService);
    } else {
        auto* write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(current);
        job = write;
    }
    job->setKey(kKey);
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError) WriteToFile();
    });
    job->start();
}

}  // namespace

void TokenStore::Open(const QString& fallbackFile, bool useKeychain) {
    filePath = fallbackFile;
    keychainInUse = useKeychain;
    // The file exists only if the keychain refused the latest token, so it is the newer of the two.
    current = QString::fromUtf8(ReadWholeFile(filePath).value_or(QByteArray()));
    if (current.isEmpty() && keychainInUse) current = ReadFromKeychain();
}

QString TokenStore::Get() {
    return current;
}

void TokenStore::Set(const QString& token) {
    if (token == current) return;
    current = token;
    if (keychainInUse) {
        WriteToKeychain();
    } else if (!filePath.isEmpty()) {
        WriteToFile();
    }
}
