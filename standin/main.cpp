/*
 * Turns the command line into options, starts the server with them and then drives it from a
 * repeating timer on Qt's event loop. The application object has to exist first, because the
 * parser reads its arguments. A bad number or a failure to listen ends the process with status 1
 * before the timer starts, so the loop runs only with a listening server.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "standin/Server.h"
#include "standin/match/MatchSetup.h"
#include "standin/wire/Json.h"

namespace {

constexpr int kTickMilliseconds = 50;

[[noreturn]] void Fail(const QString& reason) {
    std::fprintf(stderr, "tessaran-standin: %s\n", qPrintable(reason));
    std::exit(1);
}

uint NumberOption(const QCommandLineParser& parser, const QString& name, uint limit) {
    bool valid = false;
    const uint number = parser.value(name).toUInt(&valid);
    // toUInt reports failure for an empty value, for letters, for a minus sign and for overflow.
    // With a limit of 65535, both "-1" and "70000" end the process here.
    if (!valid || number > limit) Fail(QString("--%1 takes a number from 0 to %2.").arg(name).arg(limit));
    return number;
}

void PrintClientLog(standin::Link, const boost::json::object& request) {
    if (standin::wire::Flag(request, "clientLogs"))
        qInfo() << "Client log:" << standin::wire::Text(request, "message").left(500);
}

standin::Options ReadOptions(const QCoreApplication& application) {
    standin::Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for Tessaran's master and game servers.");
    parser.addHelpOption();
    parser.addOptions({
        {"master", "The address of the master server and the website.", "address", options.masterAddress},
        {"game", "The address of the game server.", "address", options.gameAddress},
        {"http-port", "The website's port.", "port", QString::number(options.httpPort)},
        {"data-dir", "Where accounts are kept.", "folder",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"seed", "Makes matches repeatable.", "number"},
        {{"allow-cheats", "cheats"}, "Obeys the developer tools: match cheats, progress cheats, dropped connections."},
    });
    parser.process(application);

    options.masterAddress = parser.value("master");
    options.gameAddress = parser.value("game");
    options.httpPort = NumberOption(parser, "http-port", std::numeric_limits<quint16>::max());
    options.dataDir = parser.value("data-dir");
    if (parser.isSet("seed")) options.seed = NumberOption(parser, "seed", std::numeric_limits<quint32>::max());
    options.allowCheats = parser.isSet("allow-cheats");
    options.onRequest = PrintClientLog;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Must come before the options are read, because the default data folder's path contains the
    // application name.
    QCoreApplication::setApplicationName("tessaran-standin");

    standin::Server server(ReadOptions(application));
    if (const QString error = server.Listen(); !error.isEmpty()) Fail(error);
    std::printf("The stand-in is listening on %s\n", qPrintable(server.BaseUrl()));
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
    // might not see it.
    std::fflush(stdout);

    // Follows the wall clock, because clients count down to the times that the stand-in names.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&server, last = QDateTime::currentMSecsSinceEpoch()]() mutable {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Passes the time really elapsed, not the nominal interval: a tick that comes 130 ms after
        // the last passes 0.13. The wall clock can be set back, and the elapsed time then counts
        // as 0.
        server.Tick(std::max<qint64>(0, now - std::exchange(last, now)) / 1000.0);
    });
    clock.start(kTickMilliseconds);
    return application.exec();
}
