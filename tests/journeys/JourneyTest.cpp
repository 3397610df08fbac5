#include "journeys/JourneyTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include "engine/json/Value.h"
#include "engine/widgets/Label.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "match/dispatch/MessageHandler.h"
#include "net/connection/Network.h"
#include "standin/wire/Json.h"

JourneyTest::JourneyTest() {
    const qint64 process = QCoreApplication::applicationPid();
    // Test processes that run side by side get different loopback networks. Process 1000 gives 1 +
    // 3 = 4 and 1000 % 256 = 232, hence "127.4.232."; the second number stays within 1 to 127.
    const QString network = QString("127.%1.%2.").arg(1 + process / 256 % 127).arg(process % 256);
    serverOptions.masterAddress = network + "101";
    serverOptions.gameAddress = network + "102";
    // Port 0 lets the system pick a free port, which SetUp reads back.
    serverOptions.httpPort = 0;
    serverOptions.dataDir = serverDir_.path();
    serverOptions.seed = 7;
    serverOptions.passwordRounds = 10;
    serverOptions.onRequest = [this](standin::Link, const boost::json::object& request) {
        requests << QString::fromUtf8(standin::wire::Encode(request));
    };
}

void JourneyTest::SetUp() {
    StartServer();
    platform.server = server->BaseUrl();
    // Keeps the port that was picked, so that a later StartServer listens where `platform.server`
    // already points.
    serverOptions.httpPort = QUrl(platform.server).port();
}

void JourneyTest::TearDown() {
    ClientTest::TearDown();
    KillServer();
}

void JourneyTest::StartServer() {
    serverOptions.startTime = Clock::UtcNow();
    server = std::make_unique<standin::Server>(serverOptions);
    if (const QString error = server->Listen(); !error.isEmpty()) throw StepError(error);
}

void JourneyTest::ServeOneSmallPlaymatToAPhone() {
    QDir(smallPack_.path()).mkdir("GameBoards");
    if (!QImage(4, 3, QImage::Format_RGB32).save(smallPack_.filePath("GameBoards/30000.png")))
        throw StepError("the small play-mat cannot be written");
    // The pack must be set before the restart, since the options are handed over when the server
    // is built.
    serverOptions.packDir = smallPack_.path();
    KillServer();
    StartServer();
    platform.operatingSystem = "Android 14";
    platform.deviceKind = DeviceKind::Handheld;
}

void JourneyTest::BeforeFrame() {
    if (!server) return;
    server->Tick(frameSeconds);
    // Everything that is on its way arrives before the frame, so that a run does not depend on the machine's speed.
    for (int quietTurns = 0; quietTurns < 2;) {
        const quint64 before = server->Activity();
        QCoreApplication::processEvents();
        // Two quiet turns in a row end the wait, as handling one event may set off another. Quiet,
        // busy, quiet, quiet takes four turns, because the busy one sets the count back to 0.
        quietTurns = server->Busy() || server->Activity() != before ? 0 : quietTurns + 1;
    }
}

void JourneyTest::KeepMessages() {
    const QString folder = CorpusFolder();
    if (folder.isEmpty() || !MessageHandler::Reference) return;
    QDir().mkpath(folder);
    MessageHandler::Reference->onMessage.AddListener(MessageHandler::Reference.Get(), [folder](const QString& message) {
        constexpr int kShapesOfAnId = 12;
        if (!keepingMessages) return;
        // Static, so the count of each id runs on through every launch in this process.
        static QHash<QString, int> kept;
        QString id;
        try {
            id = json::Document(message).Root().Member("messageId").ToText();
        } catch (const json::Error&) {
            return;
        }
        static const QRegularExpression kWord("^\\w+$");
        // The id becomes part of a file name, so one that is empty or holds a slash or a dot is
        // passed over.
        if (!kWord.match(id).hasMatch() || kept[id] >= kShapesOfAnId) return;
        const QByteArray text = message.toUtf8();
        // The name comes from the text's hash, so a message that was kept before finds its file
        // there and is neither written nor counted again.
        QFile file(folder + '/' + id + '-' + QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(12));
        if (!file.exists() && file.open(QIODevice::WriteOnly)) {
            file.write(text);
            ++kept[id];
        }
    });
}

void JourneyTest::Launch() {
    Stop();
    Start();
    launched_ = true;
    LoadScene("Menu");
    KeepMessages();
    if (showIntroductions) return;
    const auto introductions = FeatureInfoManager::Reference;
    for (const auto& feature : introductions->AllFeatures()) introductions->SetShowFeature(feature->featureName, 1);
}

standin::Account& JourneyTest::AccountOf(const QString& name) {
    // A known account comes back as it stands, so edits that a test made before signing in are not
    // overwritten.
    if (standin::Account* known = server->accounts.Find(name)) return *known;
    standin::Account* account = server->accounts.Create(name, kPassword);
    if (!account) throw StepError(server->accounts.NameProblem(name));
    account->profile.email = name.toLower() + "@example.test";
    account->profile.securityQuestionIndex = 0;
    account->profile.playedTutorial = 1;
    server->accounts.Save(*account);
    return *account;
}

standin::Account& JourneyTest::SignIn(const QString& name) {
    standin::Account& account = AccountOf(name);
    if (!launched_) Launch();
    SubmitSignIn(name, kPassword);
    if (!WaitForMenu("Main")) throw StepError("The main menu did not open");
    return account;
}

void JourneyTest::SubmitSignIn(const QString& name, const QString& password) {
    Fill("Input_Username", name);
    Fill("Input_Password", password);
    Click("Button_SignIn");
}

void JourneyTest::Push(const QString& message, standin::Link link) {
    // The receiver is the name that the client holds, so a player must be signed in. The step that
    // follows runs the frame in which the message arrives.
    server->Send(AccountOf(Network::Reference->username), link, standin::wire::Parse(message.toUtf8()).as_object());
    Step();
}

QString JourneyTest::CurrentMenu() {
    return Menu::Reference->GetCurrentMenuState();
}

void JourneyTest::ExpectEveryControlAnswers(const QString& where) {
    if (!Menu::Reference) return;
    const QString place = CurrentMenu() + " / " + CurrentModal();
    QStringList unanswered = controls.Unanswered(CurrentMenu(), CurrentModal());
    // Only the last failing list is remembered, and a look that finds nothing leaves it in place:
    // A, nothing, A reports A once, while A, B, A reports three times.
    if (unanswered.isEmpty() || unanswered == lastUnanswered_) return;
    lastUnanswered_ = unanswered;
    ADD_FAILURE() << "controls that nothing answers at " << where << " (" << place << "):\n  "
                  << unanswered.join("\n  ");
}

QString JourneyTest::CurrentModal() {
    return Menu::Reference->GetCurrentModalState();
}

bool JourneyTest::WaitForMenu(const QString& name, float limitSeconds) {
    return WaitUntil([&] { return CurrentMenu() == name; }, limitSeconds);
}

QString JourneyTest::WindowText() {
    const MessageWindow& window = *MessageWindow::Reference;
    return window.windowOpen ? window.titleText->Text() + " / " + window.messageText->Text() : QString();
}
