/*
 * Starts the game once the internet check succeeds, and otherwise reports that there is no
 * connection; StartGame then picks the route by platform.
 */
#include "net/startup/StartTheGame.h"

#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "net/health/InternetChecker.h"
#include "net/startup/ABDownloader.h"
#include "net/startup/Version.h"

void StartTheGame::OnStarted() {
    LogLine("START THE GAME");
    InternetChecker::Reference->CheckConnection([this] { StartGame(); },
                                                [] { InternetChecker::Reference->NoConnection(); });
}

void StartTheGame::StartGame() {
    MessageWindow::Reference->CloseWindow();
    // A later call, after the version check was answered, only closes the message window and does
    // not check again.
    if (gameStarted) return;
    if (DeviceInfo::Reference->platform != PlatformType::android) return Version::Reference->CheckVersion();
    LogLine("Ready to start asset bundles");
    ABDownloader::Reference->StartAssetBundle();
}
