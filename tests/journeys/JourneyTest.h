#pragma once

#include "journeys/ControlCheck.h"
#include "standin/Server.h"
#include "support/ClientTest.h"

/// The whole client and the stand-in in one process, under one stepped clock, on loopback addresses of their own.
///
/// The stand-in is listening when a test begins, and the client has not been launched: most tests start with SignIn().
/// To change `serverOptions`, do so in a constructor.
class JourneyTest : public ClientTest {
protected:
    static inline const QString kPassword = "open sesame";

    JourneyTest();
    void SetUp() override;
    void TearDown() override;
    void BeforeFrame() override;
    /// Wherever a journey looks, every control on screen answers.
    void BeforeShot(const QString& name) override { ExpectEveryControlAnswers(name); }

    /// Starts the client, quitting it first if it runs. It finds what the last run stored.
    void Launch();
    /// The account of that name, made if need be: a player who has been through the first steps. Edit it freely.
    standin::Account& AccountOf(const QString& name = "Ann");
    /// Launches if need be, signs in by pointer, and returns once the main menu is open. Throws if it does not open.
    standin::Account& SignIn(const QString& name = "Ann");
    void SubmitSignIn(const QString& name, const QString& password);

    /// The stand-in dies with its sockets; StartServer brings it back with its accounts, at the same addresses.
    void KillServer() { server.reset(); }
    void StartServer();
    /// Restarts the stand-in serving the bundles from a pack of one small play-mat, 30000 at 4 x 3, and makes the
    /// client a phone that downloads its bundles.
    void ServeOneSmallPlaymatToAPhone();
    /// Sends a message to the signed-in player as one of the servers, and lets the client handle it.
    void Push(const QString& message, standin::Link link = standin::Link::Master);

    /// Fails with the paths of the controls on screen that nothing answers. The same list at the same place is
    /// reported once.
    void ExpectEveryControlAnswers(const QString& where);

    static QString CurrentMenu();
    static QString CurrentModal();
    [[nodiscard]] bool WaitForMenu(const QString& name, float limitSeconds = 10);
    /// The title and text of the message window, joined by " / "; empty while it is closed.
    static QString WindowText();

    /// With TESSARAN_CORPUS set to a folder, the messages that the client executes are kept there, a few of each id, as
    /// the fuzz target's first inputs. Empty without.
    static QString CorpusFolder() { return qEnvironmentVariable("TESSARAN_CORPUS"); }
    static inline bool keepingMessages = true;

    /// Off, every launch marks the feature introductions as seen, so that they cover nothing.
    bool showIntroductions = false;
    standin::Options serverOptions;
    std::unique_ptr<standin::Server> server;
    ControlCheck controls;
    /// What the stand-in has been sent on both connections, as compact JSON.
    QStringList requests;

private:
    static void KeepMessages();

    QTemporaryDir serverDir_, smallPack_;
    QStringList lastUnanswered_;
    bool launched_ = false;
};
