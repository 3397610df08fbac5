/*
 * Posts the client's version number to the master server and decides from the answer where the
 * player goes next. CheckVersion sends the form, OnReply sorts the answer, and VersionCallBack
 * handles one that carries a status. The outcome is the update menu, the login menu or an
 * automatic sign-in with the stored credentials. Network's masterServer and credential fields are
 * set before StartLogin is called.
 */
#include "net/startup/Version.h"

#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/InputField.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"
#include "net/connection/WebRequests.h"
#include "net/health/InternetChecker.h"
#include "net/signin/Login.h"
#include "net/signin/SignInReplies.h"
#include "net/startup/StartTheGame.h"

namespace {

// An empty serverRedirect means that the reply names no other master.
struct MasterServerData {
    QString serverRedirect;
};
BOOST_DESCRIBE_STRUCT(MasterServerData, (), (serverRedirect))

void FillInStoredCredentials() {
    Network::Reference->usernameField->SetText(Preferences::GetString("Username"));
    Network::Reference->passwordField->SetText(TokenStore::Get());
}

}  // namespace

void Version::CheckVersion() {
    const QString url = Platform::Address().master + "/VersionCheck";
    const QString form = FormOf({{"version", QString::number(version)}});
    LogLine("VERSION CHECK: Send: " + form);
    Login::Reference->UpdateLoginStates(LoginStatesEnum::TryGetVersion, true);
    const auto done = [this, url](const HttpReply& reply) {
        if (reply.Ok()) return OnReply(reply.Text());
        ReportWebFailure(url, "Version.CheckVersion", reply);
        InternetChecker::Reference->NoConnection();
    };
    Http::PostForm(url, form, this, done, kPatientReplyMs);
}

void Version::OnReply(const QString& reply) {
    LogLine("VERSION CHECK: Response: " + reply);
    const auto master = json::TryRead<MasterServerData>(reply);
    // The raw text is searched because serverStatus defaults to false in the record: once parsed,
    // a reply without it would look like a server that is down.
    const bool hasStatus = master && reply.contains("serverStatus");
    const bool redirects = master && !master->serverRedirect.isEmpty();
    // A reply that cannot be parsed, or has neither part, counts as no connection. gameStarted is
    // still false then, so StartGame may ask again.
    if (!hasStatus && !redirects) return InternetChecker::Reference->NoConnection();

    Login::Reference->UpdateLoginStates(LoginStatesEnum::HasVersion, true);
    StartTheGame::Reference->gameStarted = true;
    if (hasStatus) VersionCallBack(reply);
    if (!redirects) return;
    // VersionCallBack sets masterServer to the platform's own address, so the redirect has to be
    // written after it.
    Network::Reference->masterServer = master->serverRedirect;
    FillInStoredCredentials();
    Login::Reference->StartLogin(false);
}

void Version::VersionCallBack(const QString& reply) {
    Network::Reference->masterServer = Platform::Address().master;
    const auto status = json::Read<VersionCheckData>(reply);
    LogLine(QString("VersionCallBack ") + (status.serverStatus ? "True" : "False"));
    // The server's status comes before the client's version: with both false, the player sees the
    // "Server:" message and is not offered the store.
    if (!status.serverStatus) {
        Menu::Reference->OpenMenu(Strings::menu_Update);
        return MessageWindow::Reference->DisplayMessage("Server:", status.message);
    }
    if (!status.version) {
        Menu::Reference->OpenMenu(Strings::menu_Update);
        return MessageWindow::Reference->DisplayMessage("Update Available:", status.message,
                                                        [] { Reference->GoToAppStore(); });
    }
    FillInStoredCredentials();
    // The fields are filled before this test, so the login screen has the stored user name even
    // when there is no token to sign in with.
    if (TokenStore::Get().isEmpty()) {
        LogLine("go to login screen");
        return Menu::Reference->OpenMenu(Strings::menu_Login);
    }
    LogLine("passwordField is not null");
    Menu::Reference->OpenMenu(Strings::menu_Loading);
    Login::Reference->StartLogin(false);
}

void Version::GoToAppStore() {
    LogLine("GoToAppStore");
    Platform::OpenLink(Platform::Address().store);
    Network::Reference->ExitGame();
}
