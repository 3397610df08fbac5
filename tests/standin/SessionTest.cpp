#include <QDir>
#include <QResource>

#include "StandinTest.h"
#include "standin/progress/Energy.h"

namespace standin::test {
namespace {

constexpr char kProfile[] = R"({"profile": "true", "status": "self", "os": "windows"})";
constexpr char kPing[] = R"({"pingTest": "true" })";

class Session : public StandinTest {
protected:
    // Name and email go into the form as they are, so callers must percent-encode them. The
    // password decodes to "p&ss word", since a plus stands for a space in form data.
    QByteArray Register(const QByteArray& name, const QByteArray& email = "temp") {
        return Fetch("/Auth", "newAccount=True&useToken=False&username=" + name +
                                  "&password=p%26ss+word&email=" + email + "&os=windows&emailOptin=False");
    }
    QByteArray Auth(const QByteArray& password) {
        return Fetch("/Auth", "newAccount=False&useToken=False&username=Ada&password=" + password + "&token=");
    }
    // The password is a filler; with useToken=True the token has to decide.
    QByteArray AuthByToken(const QString& token) {
        return Fetch("/Auth", "newAccount=False&useToken=True&username=Ada&password=x&token=" + token.toUtf8());
    }
    // The reply must be a JSON object. Tests read an empty result as a refused sign-in.
    static QString TokenOf(const QByteArray& reply) { return Text(Parse(reply).as_object(), "token"); }
    // The index matters for the security setting, where it picks the question; the other settings
    // leave it at 0.
    static QByteArray Change(const char* setting, const char* value, int index = 0) {
        return Encode(Object({{"profile", true},
                              {"status", "changeSettings"},
                              {"settings", setting},
                              {"value", value},
                              {"index", index}}));
    }
};

TEST_F(Session, ARegistrationLeadsToTheMainMenuAndSurvivesARestartWithoutStoringSecrets) {
    EXPECT_EQ(Fetch("/alive"), "alive");
    EXPECT_EQ(Fetch("/VersionCheck", "version=1"), R"({"serverStatus":true,"version":true,"message":""})");
    const QString token = TokenOf(Register("Ada"));
    Restart();
    EXPECT_EQ(TokenOf(AuthByToken(token)), token);
    // Written with %20 where the registration had a plus: both decode to the same password.
    EXPECT_NE(TokenOf(Auth("p%26ss%20word")), "");

    Line master(*this, options.masterAddress);
    EXPECT_TRUE(Flag(master.Ask(LoginText("ada", token), "succesfulLogin"), "succesfulLogin"));
    // The game address is taken from the master's answer, as a client would learn it, and not from
    // the options.
    Line game(*this, Text(master.Ask(R"({"getGameServer": "true"})", "server"), "server"));
    EXPECT_EQ(game.Ask(LoginText("ada", token), "resumeGame")["resumeGame"], false);
    const json::object profile = Child(master.Ask(kProfile, "profileData"), "profileData");
    EXPECT_EQ(Text(profile, "displayname"), "Ada");
    EXPECT_EQ(Number(profile, "totalLogin"), 3);
    EXPECT_GT(Number(profile, "next_level_xp"), 0);

    QFile file(options.dataDir + "/accounts/ada.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The text "ss word" leaves out the ampersand, so the password would be found even if that
    // character were stored escaped.
    EXPECT_FALSE(stored.contains("ss word") || stored.contains(token.toUtf8()));
}

TEST_F(Session, RegistrationRefusesBadNamesAndNeverOverwritesAnAccount) {
    Register("Ada", "ada%40example.test");
    // Opening the file for writing leaves an empty one, which is no readable account. Registering
    // Cy must be refused rather than replace it.
    QFile damaged(options.dataDir + "/accounts/cy.json");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // ADA differs from the existing account in case alone, the path decodes to "../../x", and %0A
    // is a line break at the end, which a loose pattern can let through.
    for (const char* name : {"ADA", "Cy", "Bot", "", "a+b", "..%2F..%2Fx", "Bea%0A"})
        EXPECT_TRUE(Register(name).startsWith(R"({"error":)")) << name;
    for (const char* email : {"ADA%40example.test", "nonsense"})
        EXPECT_TRUE(Register("Bea", email).startsWith(R"({"error":)")) << email;
    EXPECT_EQ(server->accounts.All().size(), 1);
}

TEST_F(Session, WrongPasswordsLockOutAndABanClosesEveryDoor) {
    const QString token = TokenOf(Register("Ada"));
    EXPECT_EQ(AuthByToken("0123"), R"({"invalidToken":true})");
    // All five wrong guesses get the ordinary refusal; the lock shows at the next attempt, even
    // with the right password.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Auth("wrong"), R"({"invalid":true})");
    EXPECT_EQ(Auth("p%26ss+word"), R"({"lockedOut":true,"lockedOutLeft":60})");
    Wait(60);
    EXPECT_NE(TokenOf(Auth("p%26ss+word")), "");

    // The ban is an end time on the server's clock, while the reply gives the seconds left, 90
    // here. It must hold against a valid token, on the web and on the master line.
    server->accounts.Find("Ada")->bannedUntil = server->Now() + 90;
    EXPECT_EQ(AuthByToken(token), R"({"banned":true,"bannedTimeLeft":90})");
    Line(*this, options.masterAddress).Ask(LoginText("Ada", token), "error");
}

TEST_F(Session, BothConnectionsCheckTheTokenAndServeNobodyElse) {
    Register("Ada");
    const QString othersToken = TokenOf(Register("Bea"));
    for (const QString& address : {options.masterAddress, options.gameAddress}) {
        Line line(*this, address);
        line.Ask(LoginText("Ada", othersToken), "error");
        line.Ask(LoginText("Ada", ""), "error");
        line.bytes.clear();
        // This line never logged in, so both requests get the empty answer and no data.
        line.Send(QByteArray(kProfile) + R"({"raids":1,"status":"raidInfo"})");
        EXPECT_EQ(line.bytes, "{}{}");
    }
}

TEST_F(Session, ASecondDeviceTakesOverAndALogOutEndsTheSession) {
    const auto first = SignIn("Ada");
    const auto second = SignIn("Ada");
    first->master.Take("forceLogout");
    // The first device's late logout must not end the session that the second has taken over.
    first->master.Send(R"({"logout": "true"})");
    second->master.Ask(kProfile, "profileData");
    second->master.Send(R"({"logout": "true"})");
    EXPECT_FALSE(server->IsOnline(second->account));
}

TEST_F(Session, EveryRequestButAClientLogIsAnsweredHoweverItIsCut) {
    const auto ada = SignIn("Ada");
    // The log message holds braces, an escaped quote and an escaped backslash, so finding where an
    // object ends means following strings and escapes, not just counting braces.
    const QByteArray stream = QByteArray("{}") + kPing + R"( junk ]} {"clientLogs":true,"message":"}\"{\\"})" +
                              R"({"game":true,"unknown":true}{broken}{"profile":[],"status":{}})" + kPing;
    const QByteArray pong = R"({"messageId":"masterPingTest"})";
    // One byte at a time, seven at a time, then the whole stream at once, since it is shorter than
    // 1000.
    for (const int piece : {1, 7, 1000}) {
        ada->master.bytes.clear();
        for (int at = 0; at < stream.size(); at += piece) ada->master.Send(stream.mid(at, piece));
        // In order: the empty object, the ping, nothing for the junk and the log, three empty
        // answers for the unknown, the broken and the mistyped request, and the last ping.
        EXPECT_EQ(ada->master.bytes, "{}" + pong + "{}{}{}" + pong) << piece;
    }
}

TEST_F(Session, SettingsChangeOnlyWhenValid) {
    Register("Bea", "bea%40example.test");
    const auto ada = SignIn("Ada");
    ada->master.Ask(Change("email", "bea@example.test"), "error");
    ada->master.Ask(Change("email", "nonsense"), "genericMessage");
    ada->master.Ask(Change("security", "Rex", 99), "genericMessage");
    ada->master.Send(Change("email", "ada@example.test") + Change("pushOptin", "1") + Change("canSpectate", "0"));
    const json::object settings = Child(ada->master.TakeLast("settings"), "settings");
    // Sent as text, canSpectate comes back as a number, while the opt-ins stay text.
    EXPECT_EQ(Encode(settings), R"({"email":"ada@example.test","emailOptin":"0","pushOptin":"1","canSpectate":0})");

    Restart();
    EXPECT_EQ(Child(Child(SignIn("Ada")->master.Ask(kProfile, "profileData"), "profileData"), "settings"), settings);
}

TEST_F(Session, OpenTermsAreAskedOnceTheMenuHasSettledAndTheOptInAfterThem) {
    Register("Ada", "ada%40example.test");
    server->accounts.Find("Ada")->termsAccepted = false;
    server->Tick(24 * 3600);
    const auto ada = SignIn("Ada");
    EXPECT_EQ(ada->master.Count("termsAndConditions"), 0);
    Wait(4);
    EXPECT_EQ(ada->master.Count("termsAndConditions"), 1);
    EXPECT_EQ(ada->master.Count("emailOptin"), 0);
    ada->master.Ask(R"({"updateTermsAndConditions":"true"})", "emailOptin");
    // A refusal is an answer too: the next sign-in must not ask again.
    ada->master.Send(Change("emailOptin", "0"));

    const auto again = SignIn("Ada");
    Wait(4);
    EXPECT_EQ(again->master.Count("termsAndConditions") + again->master.Count("emailOptin"), 0);
}

TEST_F(Session, OnlyTheSecurityAnswerResetsAPasswordAndOldTokensDieWithIt) {
    const QString token = TokenOf(Register("Ada"));
    // No security answer is set yet, so an empty one must not match. The check for "new" after the
    // next attempt covers this one as well.
    Fetch("/reset/resetpass.php", "username=Ada&question=-1&answer=&password=new");
    SignIn("Ada")->master.Ask(Change("security", "Old Rex", 2), "securitySuccess");
    Fetch("/reset/resetpass.php", "username=Ada&question=2&answer=Tom&password=new");
    EXPECT_EQ(TokenOf(Auth("new")), "");

    // The plus decodes to a space, and the case differs from "Old Rex", so case must not count.
    Fetch("/reset/resetpass.php", "username=Ada&question=2&answer=old+rex&password=new");
    EXPECT_NE(TokenOf(Auth("new")), "");
    EXPECT_EQ(TokenOf(AuthByToken(token)), "");
}

TEST_F(Session, EnergyComesBackWithTime) {
    const auto ada = SignIn("Ada");
    server->Get<Energy>().Spend(ada->account, 6);
    const qint64 spentAt = server->Now();
    server->Tick(2.5 * Energy::kSecondsPerPoint);
    json::object profile = Child(ada->master.Ask(kProfile, "profileData"), "profileData");
    // 10 - 6 leaves 4, and two whole periods out of 2.5 bring it to 6.
    EXPECT_EQ(profile["energy_available"], 6);
    // The half period already passed is kept: the next point is due three periods after the
    // spending, not one after this reading.
    EXPECT_EQ(profile["nextEnergy"], spentAt + 3 * Energy::kSecondsPerPoint);

    server->Tick(100 * Energy::kSecondsPerPoint);
    profile = ada->master.Ask(R"({"profile": "true", "status": "self", "energy": "true"})", "energyStatus");
    EXPECT_EQ(profile["energy_available"], 10);
}

TEST_F(Session, FaultsShowOnTheWire) {
    const auto ada = SignIn("Ada");
    // Faults stay on once set, so later checks run with the earlier ones still in force.
    server->faults.serversFull = true;
    ada->master.Ask(R"({"getGameServer": "true"})", "serversFull");
    server->Silence(Link::Master);
    ada->master.bytes.clear();
    ada->master.Send(kPing);
    EXPECT_EQ(ada->master.bytes, "");
    server->Drop(Link::Game);
    Settle();
    EXPECT_EQ(ada->game.socket.state(), QAbstractSocket::UnconnectedState);

    server->faults.stalledSignIn = true;
    // The silence above fell on lines already open: Bea's new one still hears the empty answer,
    // but no login.
    EXPECT_EQ(SignIn("Bea")->master.bytes, "{}");
    server->faults.oldVersion = true;
    EXPECT_TRUE(Fetch("/VersionCheck", "version=1").contains(R"("version":false)"));
    server->faults.maintenance = true;
    EXPECT_TRUE(Auth("secret").contains(R"("serverStatus":false)"));
    server->faults.webDown = true;
    EXPECT_EQ(Fetch("/alive"), "503");
    // A second server with the same options finds the address taken and must report it as an error
    // text.
    EXPECT_TRUE(Server(options).Listen().contains("in use"));
}

TEST_F(Session, TheSiteServesItsPagesAndBundlesThatQtCanMount) {
    for (const char* path : {"/", "/terms-of-service/", "/privacy/", "/store/", "/reset/resetpass.php",
                             "/wp-content/uploads/2020/12/KZR_Rulebook.pdf"})
        EXPECT_TRUE(Fetch(path).contains("<h1>")) << path;
    // The path decodes to "/../data/accounts", which would lead out of the site's pages.
    EXPECT_EQ(Fetch("/..%2Fdata/accounts"), "404");

    const QByteArrayList names = {"30000.png", "30000_side.png", "Meadow_1.jpg", "30001.png"};
    QDir().mkpath(options.packDir + "/GameBoards");
    for (const QByteArray& name : names) {
        // The file closes at the end of each turn, so its contents are written out before the
        // bundle is fetched.
        QFile file(options.packDir + "/GameBoards/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("picture " + name));
    }
    const QByteArray bundle = Fetch("/ab_kzr.txt");
    // Qt reads the registered bytes in place, so the bundle must outlive the registration, which
    // ends in the last line.
    const auto* data = reinterpret_cast<const uchar*>(bundle.constData());
    ASSERT_TRUE(QResource::registerResource(data, "/bundle"));
    // Qt finds a name by binary search over name hashes, so several names are needed to show that
    // the bundle's entries are sorted as Qt expects. The GameBoards folder is not part of the
    // mounted path.
    for (const QByteArray& name : names) EXPECT_EQ(QResource(":/bundle/" + name).uncompressedData(), "picture " + name);
    QResource::unregisterResource(data, "/bundle");
}

}  // namespace
}  // namespace standin::test
