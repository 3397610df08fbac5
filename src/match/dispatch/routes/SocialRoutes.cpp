// Spectating, friends, chat, news, the league and emotes.

#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/Data_ChatReport.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "lobby/emotes/EmoteController.h"
#include "lobby/friends/Friends.h"
#include "lobby/news/News.h"
#include "lobby/profile/Leaderboard.h"
#include "lobby/spectate/SpectatorManager.h"
#include "match/dispatch/Routes.h"
#include "match/records/MenuRecords.h"

namespace {

void OnFriendStatus(const QString& message) {
    // The text is handed on as received; any reading of it is left to Friends.
    Friends::Reference->UpdateFriendStatus(message);
}

void OnEmote(const ReceiveEmote& data) {
    // Emotes are not gated, so one can arrive while no controller exists; it is then dropped and
    // not shown later.
    if (EmoteController::Reference) EmoteController::Reference->ReceiveEmote(data.emote, data.playerIndex);
}

// Some handlers serve two keys: chatLobby and chatBanStatus both end in SetEnterChatData,
// updateChat and chatBanStatusGame both in SetChatData. A change to either method has to suit both
// messages. The lobby chat and the game chat are otherwise kept apart, in Data_GlobalChat and
// Data_Chat. newFriend has no handler, so it updates no list here.
const Routes kRoutes{
    {"spectatorGames", Gate::None, To<&SpectatorManager::SetActiveGameData>},
    {"updateSpectatorGames", Gate::None, To<&SpectatorManager::UpdateActiveGameData>},

    {"friendsList", Gate::None, To<&Friends::GetFriendsCallback>},
    {"friendRequest", Gate::None, To<&Friends::GetRequestsCallback>},
    {"requestFriendSuccess", Gate::None, To<&Friends::RequestFriendCallback>},
    {"acceptFriendRequest", Gate::None, To<&Friends::AcceptRequestCallback>},
    {"declineFriendRequest", Gate::None, To<&Friends::DeclineRequestCallback>},
    {"removeFriend", Gate::None, To<&Friends::RemoveFriendCallback>},
    {"updateStatus", Gate::None, To<OnFriendStatus>},
    {"newFriend", Gate::None, nullptr},

    {"chatLobby", Gate::None, To<&Data_GlobalChat::SetEnterChatData>},
    {"chatBanStatus", Gate::None, To<&Data_GlobalChat::SetEnterChatData>},
    {"updateChatLobby", Gate::None, To<&Data_GlobalChat::SetNewMessageData>},
    {"updateChat", Gate::None, To<&Data_Chat::SetChatData>},
    {"chatBanStatusGame", Gate::None, To<&Data_Chat::SetChatData>},
    {"reportSubmitted", Gate::None, To<&Data_ChatReport::SuccessfullyReportedUser>},

    {"newsFeed", Gate::None, To<&News::SetNews>},
    {"leaderBoardPlayers", Gate::None, To<&Leaderboard::SetLeaderboard>},
    {"receiveEmote", Gate::None, To<OnEmote>},
};

}  // namespace
