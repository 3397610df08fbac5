/*
 * Sends a spectator's requests to the game server: list the matches, watch one, or leave. ViewGame
 * only puts the question; the yes answer leads to ConfirmViewGame, which sends the request.
 */
#include "lobby/spectate/Data_Spectator.h"

#include "catalogue/lists/UISchemeManager.h"
#include "engine/json/Json.h"
#include "foundation/message/MessageWindow.h"
#include "net/connection/Network.h"

namespace {

struct GetActiveGamesData {
    bool game = true, spectatorMode = true, findMatches = true;
    QString gameType = "all";
};
BOOST_DESCRIBE_STRUCT(GetActiveGamesData, (), (game, spectatorMode, findMatches, gameType))

struct SpectatMatchData {
    bool game = true, spectatorMode = true, spectateMatch = true;
    QString matchId;
};
BOOST_DESCRIBE_STRUCT(SpectatMatchData, (), (game, spectatorMode, spectateMatch, matchId))

struct LeaveSpectatorData {
    bool game = true, spectatorMode = true, leaveSpectator = true;
};
BOOST_DESCRIBE_STRUCT(LeaveSpectatorData, (), (game, spectatorMode, leaveSpectator))

}  // namespace

void Data_Spectator::GetActiveGames(const QString& gameType) {
    const GetActiveGamesData request;
    // Compared with the request's own default, so the accepted type is defined in one place.
    if (gameType != request.gameType) return;
    Network::Reference->SendToGameServer(json::Write(request));
    // The match cells look up their schemes in UISchemeManager, so its active schemes are set
    // along with each request.
    UISchemeManager::Reference->SetActiveSchemes();
}

void Data_Spectator::ViewGame(int matchId) {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Watch this game?", "Do you want to join this game as a spectator?",
        [matchId] { Reference->ConfirmViewGame(matchId); }, MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void Data_Spectator::ConfirmViewGame(int matchId) {
    // The id is an int here but travels as text.
    Network::Reference->SendToGameServer(json::Write(SpectatMatchData{.matchId = QString::number(matchId)}));
    MessageWindow::Reference->CloseWindow();
}

void Data_Spectator::LeaveSpectatorMode() {
    Network::Reference->SendToGameServer(json::Write(LeaveSpectatorData()));
    // Empties only the stored list; cells already on screen stay until SpectatorManager rebuilds
    // them.
    activeGameData.games.clear();
}
