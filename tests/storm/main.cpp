// A storm of bad messages over real sockets, and the calm after it.
//
// The stand-in runs here, and the real client in a process of its own, driven through its console. Once the client
// has signed in, both of its connections get for a while a stream of messages of every routed id with fields of
// random types and sizes, messages cut short, stray braces and stray bytes, while the stand-in goes on answering.
// Then the storm stops, "}}}}}}}}" closes whatever it left open, and every half second a plain "genericMessage" comes,
// on the two connections in turn. Within the calm period the client must show the plain message from each connection
// it is signed in on, and then reach the main menu or the login screen by pointer, as a player would from wherever the
// storm left it. It must then quit without a sanitizer report.
//
//   tessaran-storm --client build-asan/bin/tessaran-debug --seed 3 --storm 30 --calm 15 --master 127.0.48.1 ...
//
// The last line says what was sent and how the calm went; the exit code is 0 only when all was well.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <numeric>

#include "match/dispatch/Routes.h"
#include "standin/Server.h"
#include "storm/ConsoleClient.h"
#include "storm/StormMessages.h"

namespace {

using standin::Link;

constexpr int kTickMs = 10;
constexpr int kCalmMessageMs = 500;
constexpr int kLookMs = 250;
constexpr int kStepMs = 500;
/// For the way home by pointer, once the plain messages have been seen.
constexpr int kHomeLimitMs = 30'000;
constexpr int kStartLimitMs = 180'000;
constexpr int kSignInLimitMs = 90'000;
/// Leak checking at the end takes a while under the sanitizers.
constexpr int kQuitLimitMs = 120'000;
const QString kName = "Stormy";
const QString kPassword = "weather the storm";
const QString kCalmTitle = "Calm again";
/// The ids that rightly end a session are left out of the storm.
const QStringList kSessionEnders = {"forceLogout", "goToLogin", "serversFull", "serverRefresh"};
const QStringList kUsableMenus = {"Main", "Login"};
/// What a player answers the questions and forms that a server's messages bring up, to be done with them.
const QStringList kAnswers = {"Cancel", "Not now", "No, thanks", "Give it up", "Accept"};

struct Options {
    QString client;
    quint32 seed = 1;
    int stormSeconds = 30;
    int calmSeconds = 15;
    /// Pieces a second on each connection.
    int rate = 150;
    QString master = "127.0.48.1", game = "127.0.48.2";
    quint16 httpPort = 0;
    QString workDir;
};

Options ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A storm of bad messages on a live client's connections, and the calm after it.");
    parser.addHelpOption();
    parser.addOptions({
        {"client", "The debug client.", "program"},
        {"seed", "Chooses the storm.", "number", "1"},
        {"storm", "Seconds of storm.", "seconds", "30"},
        {"calm", "Seconds in which the client must be back.", "seconds", "15"},
        {"rate", "Pieces a second on each connection.", "number", "150"},
        {"master", "The master server's address.", "address", "127.0.48.1"},
        {"game", "The game server's address.", "address", "127.0.48.2"},
        {"http-port", "The website's port; 0 takes a free one.", "port", "0"},
        {"work", "Where the logs and the data folders go; a temporary folder by default.", "folder"},
    });
    parser.process(application);
    Options options;
    options.client = parser.value("client");
    options.seed = parser.value("seed").toUInt();
    options.stormSeconds = parser.value("storm").toInt();
    options.calmSeconds = parser.value("calm").toInt();
    options.rate = std::max(1, parser.value("rate").toInt());
    options.master = parser.value("master");
    options.game = parser.value("game");
    options.httpPort = quint16(parser.value("http-port").toUInt());
    options.workDir = parser.value("work");
    return options;
}

const char* NameOf(Link link) {
    return link == Link::Master ? "master" : "game";
}

bool Clickable(const QJsonObject& screen, const QString& name) {
    for (const QJsonValue item : screen["items"].toArray())
        if (item["name"].toString() == name && item["clickable"].toBool()) return true;
    return false;
}

bool Shows(const QJsonObject& screen, const QString& text) {
    for (const QJsonValue item : screen["items"].toArray())
        if (item["text"].toString().contains(text)) return true;
    return false;
}

/// What went to one connection.
struct Sent {
    qint64 pieces[4] = {};
    qint64 bytes = 0;

    qint64 Messages() const { return pieces[int(StormMessages::Kind::Message)]; }
};

class Storm {
public:
    explicit Storm(const Options& options) : options_(options), ready_(PrepareWork()) {
        standin::Options serverOptions;
        serverOptions.masterAddress = options.master;
        serverOptions.gameAddress = options.game;
        serverOptions.httpPort = options.httpPort;
        serverOptions.dataDir = work_ + "/standin";
        serverOptions.seed = options.seed;
        serverOptions.passwordRounds = 10;
        server_ = std::make_unique<standin::Server>(serverOptions);
    }

    int Run() {
        if (!ready_) return Fail("cannot make the work folder " + work_);
        if (const QString error = server_->Listen(); !error.isEmpty()) return Fail(error);
        KeepTime();
        MakeAccount();
        client_ = std::make_unique<ConsoleClient>(
            options_.client,
            QStringList{"--server", server_->BaseUrl(), "--data-dir", work_ + "/client", "--size", "1280x720"},
            work_ + "/client.log");
        if (!SignIn()) return Finish(false);
        Learn();
        Blow();
        const bool calm = Calm() && GoHome();
        return Finish(calm);
    }

private:
    bool PrepareWork() {
        if (options_.workDir.isEmpty()) {
            temporary_ = std::make_unique<QTemporaryDir>();
            work_ = temporary_->path();
        } else {
            work_ = QDir(options_.workDir).absolutePath();
        }
        return QDir().mkpath(work_);
    }

    /// The stand-in follows the wall clock, as its program does.
    void KeepTime() {
        QObject::connect(&clock_, &QTimer::timeout, [this, last = QDateTime::currentMSecsSinceEpoch()]() mutable {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            server_->Tick(std::max<qint64>(0, now - std::exchange(last, now)) / 1000.0);
        });
        clock_.start(50);
    }

    /// A player who has been through the first steps.
    void MakeAccount() {
        standin::Account* account = server_->accounts.Create(kName, kPassword);
        account->profile.email = "stormy@example.test";
        account->profile.securityQuestionIndex = 0;
        account->profile.playedTutorial = 1;
        server_->accounts.Save(*account);
    }

    QJsonObject Screen() { return client_->Ask("screen"); }

    bool WaitFor(const std::function<bool(const QJsonObject&)>& condition, int limitMs) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < limitMs && client_->Running()) {
            if (condition(Screen())) return true;
            ConsoleClient::Pause(kLookMs);
        }
        return false;
    }

    bool SignIn() {
        if (!WaitFor([](const QJsonObject& screen) { return Clickable(screen, "Input_Username"); }, kStartLimitMs)) {
            std::printf("The login screen did not open\n");
            return false;
        }
        for (const QString& command :
             QStringList{"click Input_Username", "type " + Quoted(kName), "click Input_Password",
                         "type " + Quoted(kPassword), "click Button_SignIn"}) {
            client_->Ask(command);
        }
        if (!WaitFor([](const QJsonObject& screen) { return screen["menu"] == "Main"; }, kSignInLimitMs)) {
            std::printf("The main menu did not open after signing in\n");
            return false;
        }
        // What the menus ask for on the way in.
        ConsoleClient::Pause(2000);
        return true;
    }

    /// The messages that the client has executed so far lend the storm their shapes.
    void Learn() {
        const QStringList ids = [] {
            QStringList routed = Routes::Ids();
            routed.removeIf([](const QString& id) { return kSessionEnders.contains(id); });
            return routed;
        }();
        // The game server's address is the one field that is dialled: it gets the stand-in's own, and one
        // of the same network where nobody listens.
        const QString nobody = options_.game.section('.', 0, 2) + ".254";
        messages_ = std::make_unique<StormMessages>(options_.seed, ids, QStringList{options_.game, nobody, ""});
        QFile log(work_ + "/client.log");
        if (!log.open(QIODevice::ReadOnly)) return;
        constexpr QByteArrayView kExecuted = "EXECUTE: ";
        while (!log.atEnd()) {
            const QByteArray line = log.readLine().trimmed();
            if (const qsizetype at = line.indexOf(kExecuted); at >= 0)
                messages_->Learn(line.mid(at + kExecuted.size()));
        }
    }

    void Blow() {
        QElapsedTimer blowing;
        blowing.start();
        QTimer gusts;
        QObject::connect(&gusts, &QTimer::timeout, [&] {
            const qint64 due = blowing.elapsed() * options_.rate / 1000;
            for (const Link link : {Link::Master, Link::Game}) {
                Sent& sent = sent_[int(link)];
                for (qint64 total = std::accumulate(std::begin(sent.pieces), std::end(sent.pieces), qint64(0));
                     total < due; ++total) {
                    StormMessages::Kind kind;
                    const QByteArray piece = messages_->Next(kind);
                    if (server_->Write(link, piece) == 0) continue;
                    ++sent.pieces[int(kind)];
                    sent.bytes += piece.size();
                }
            }
        });
        gusts.start(kTickMs);
        while (blowing.elapsed() < options_.stormSeconds * 1000 && client_->Running()) {
            if (const QString menu = Screen()["menu"].toString(); !menu.isEmpty()) menusSeen_.insert(menu);
            ConsoleClient::Pause(1000);
        }
    }

    /// The storm is over: the client must come back to a usable menu and show a plain message from each connection
    /// that is still there.
    bool Calm() {
        for (const Link link : {Link::Master, Link::Game}) server_->Write(link, "}}}}}}}}");
        QElapsedTimer calm;
        calm.start();
        int sentCalm = 0;
        QTimer plain;
        QObject::connect(&plain, &QTimer::timeout, [&] {
            const Link link = sentCalm++ % 2 == 0 ? Link::Master : Link::Game;
            const QString message = QString(R"({"messageId":"genericMessage","title":"%1","message":"A plain word )"
                                            R"(on the %2 connection."})")
                                        .arg(kCalmTitle, NameOf(link));
            server_->Write(link, message.toUtf8());
        });
        plain.start(kCalmMessageMs);
        while (calm.elapsed() < options_.calmSeconds * 1000 && client_->Running()) {
            const QJsonObject screen = Screen();
            lastMenu_ = screen["menu"].toString();
            lastModal_ = screen["modal"].toString();
            // A server may rightly send the player to another screen or to a match, the tutorial's included: the way
            // from there to the main menu is the player's, by pointer, afterwards.
            inMatch_ = client_->Ask("get GameScene.inGame")["value"].toBool();
            for (const Link link : {Link::Master, Link::Game}) {
                const QString word = QString("A plain word on the %1 connection.").arg(NameOf(link));
                if (seenAfter_[int(link)] >= 0 || !Shows(screen, word)) continue;
                if (!Clickable(screen, "Button_OK")) continue;
                seenAfter_[int(link)] = calm.elapsed();
                client_->Ask("click Button_OK");
            }
            // A client that is back at the login screen has no connections left to hear the second one on.
            const bool signedIn = lastMenu_ != "Login";
            if (seenAfter_[0] >= 0 && (seenAfter_[1] >= 0 || !signedIn)) return true;
            ConsoleClient::Pause(kLookMs);
        }
        return false;
    }

    /// As a player would, by pointer: answering windows, leaving a table that a server sent the client to, closing
    /// panels and going back, until the main menu or the login screen stands free.
    bool GoHome() {
        homeTried_ = true;
        QElapsedTimer going;
        going.start();
        while (going.elapsed() < kHomeLimitMs && client_->Running()) {
            const QJsonObject screen = Screen();
            const bool inMatch = client_->Ask("get GameScene.inGame")["value"].toBool();
            const QString menu = screen["menu"].toString();
            const bool window = Clickable(screen, "Button_OK") || Clickable(screen, "Button_Confirm");
            if (!inMatch && !window && kUsableMenus.contains(menu) && screen["modal"].toString().isEmpty()) {
                homeAfter_ = going.elapsed();
                homeMenu_ = menu;
                return true;
            }
            if (window) {
                // The answer that leads on, which is also the one that leaves a table.
                ClickAny(screen, {"Button_OK", "Button_Confirm"});
            } else if (inMatch) {
                // The way out is in the match's settings, which a close button would only shut again.
                ClickAny(screen, QStringList{"Button_RateLater", "Button_LeaveResults", "Skip Tutorial"} + kAnswers) ||
                    Try({"UIGameButtons.exitGameButton"}) || ClickAny(screen, Closers(screen)) ||
                    Try({"UIGameButtons.settingsButton"});
            } else if (!ClickAny(screen, Closers(screen)) &&
                       !ClickAny(screen, QStringList{"Button_Back", "Skip", "Done", "Leave"} + kAnswers)) {
                client_->Ask("key Esc");
            }
            ConsoleClient::Pause(kStepMs);
        }
        return false;
    }

    /// Clicks the first of these names or texts that can be clicked.
    bool ClickAny(const QJsonObject& screen, const QStringList& targets) {
        for (const QString& target : targets) {
            for (const QJsonValue item : screen["items"].toArray()) {
                if (!item["clickable"].toBool() || (item["name"] != target && item["text"] != target)) continue;
                return client_->Ask("click " + Quoted(target))["ok"].toBool();
            }
        }
        return false;
    }

    /// For a target named by its class and field, which the screen does not list.
    bool Try(const QStringList& targets) {
        for (const QString& target : targets)
            if (client_->Ask("click " + Quoted(target))["ok"].toBool()) return true;
        return false;
    }

    static QStringList Closers(const QJsonObject& screen) {
        QStringList names;
        for (const QJsonValue item : screen["items"].toArray()) {
            const QString name = item["name"].toString();
            if (item["clickable"].toBool() && name.startsWith("Button_Close")) names << name;
        }
        return names;
    }

    int Finish(bool calm) {
        if (client_) client_->Ask("shot " + Quoted(work_ + "/calm.png"));
        const int exitCode = client_ ? client_->Quit(kQuitLimitMs) : -1;
        QFile log(work_ + "/client.log");
        const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        const bool reported = text.contains("ERROR: AddressSanitizer") || text.contains("ERROR: LeakSanitizer") ||
                              text.contains("runtime error:");
        const bool passed = calm && exitCode == 0 && !reported;
        QStringList seen(menusSeen_.begin(), menusSeen_.end());
        seen.sort();
        QString line = QString("storm seed %1: %2 s").arg(options_.seed).arg(options_.stormSeconds);
        for (const Link link : {Link::Master, Link::Game}) {
            const Sent& sent = sent_[int(link)];
            line += QString(", %1 %2 messages %3 cut short %4 stray braces %5 stray bytes (%6 kB)")
                        .arg(NameOf(link))
                        .arg(sent.Messages())
                        .arg(sent.pieces[1])
                        .arg(sent.pieces[2])
                        .arg(sent.pieces[3])
                        .arg(sent.bytes / 1024);
        }
        line += QString("; menus in the storm: %1; calm: %2 \"%3\"%4")
                    .arg(seen.join(' '), inMatch_ ? "in a match, over" : "on", lastMenu_,
                         lastModal_.isEmpty() ? "" : " under " + lastModal_);
        for (const Link link : {Link::Master, Link::Game}) {
            const qint64 after = seenAfter_[int(link)];
            line += after < 0 ? QString(", no plain message from the %1").arg(NameOf(link))
                              : QString(", the %1's plain message after %2 s").arg(NameOf(link)).arg(after / 1000.0);
        }
        if (homeAfter_ >= 0) {
            line += QString(", then \"%1\" by pointer after %2 s more").arg(homeMenu_).arg(homeAfter_ / 1000.0);
        } else if (homeTried_) {
            line += ", and no way to the main menu or the login screen";
        }
        if (exitCode != 0) line += QString("; the client ended with %1").arg(exitCode);
        if (reported) line += "; a sanitizer reported";
        std::printf("%s: %s\n", qPrintable(line), passed ? "passed" : "FAILED");
        std::fflush(stdout);
        return passed ? 0 : 1;
    }

    int Fail(const QString& why) {
        std::printf("storm seed %u: %s\n", options_.seed, qPrintable(why));
        return 2;
    }

    const Options options_;
    std::unique_ptr<QTemporaryDir> temporary_;
    QString work_;
    const bool ready_;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<ConsoleClient> client_;
    std::unique_ptr<StormMessages> messages_;
    QTimer clock_;
    Sent sent_[2];
    QSet<QString> menusSeen_;
    QString lastMenu_, lastModal_;
    bool inMatch_ = false;
    QString homeMenu_;
    qint64 homeAfter_ = -1;
    bool homeTried_ = false;
    qint64 seenAfter_[2] = {-1, -1};
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const Options options = ReadOptions(application);
    if (options.client.isEmpty()) {
        std::fprintf(stderr, "tessaran-storm: --client names the debug client\n");
        return 2;
    }
    return Storm(options).Run();
}
