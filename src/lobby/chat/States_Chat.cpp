/*
 * Switches the match's chat panel between its states and shows the unread mark. Match lines and
 * the global flag both end in SetNewMessagesText, which treats an open panel as read.
 */
#include "lobby/chat/States_Chat.h"

#include "board/model/Gameboard.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/SOData.h"
#include "foundation/states/States.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "match/state/GameState.h"

void States_Chat::OnEnabled() {
    if (!Data_GlobalChat::Reference) return;
    newGlobalMessage = Data_GlobalChat::Reference->newGlobalMessage;
    newGlobalMessage->onDataChanged.AddListener(this, &States_Chat::ShowNewMessageNotification);
}

void States_Chat::OnDisabled() {
    if (newGlobalMessage) newGlobalMessage->onDataChanged.RemoveListeners(this);
}

void States_Chat::Open(const QString& state) {
    // An open state is not opened a second time, but the colours are set in any case.
    if (chatStates->currentState != state) chatStates->OpenState(state);
    const bool closed = state == "Off";
    chatBGImage->SetColor(closed ? Qt::white : Qt::black);
    viewerBGImage->SetColor(closed ? Qt::black : Qt::white);
}

void States_Chat::OpenChatState(const QString& state) {
    Open(state);
    SetNewMessagesText(true, false);
}

void States_Chat::SetNewMessagesText(bool reset, bool global) {
    int& unreadInMatch = Data_Chat::Reference->newMessageCount;
    const bool seen = reset || chatStates->currentState != "Off";
    if (seen) unreadInMatch = 0;
    // The global flag counts as 1 however many lines came, while 4 unread match lines show "4". At
    // 0 the text is empty and the image is hidden.
    const int unread = seen ? 0 : global ? newGlobalMessage->myData > 0 : unreadInMatch;
    newMessageCount->SetText(unread > 0 ? QString::number(unread) : QString());
    newMessageNotificationImage->SetActive(unread > 0);
}

void States_Chat::SpawnChatCells() {
    chat->SpawnChatCells();
}

bool States_Chat::IsAnyoneListening() {
    const GameState& match = *GameState::Reference;
    // False only for a player, not a spectator, who is the single name in the match with no one
    // watching. An empty list of names counts as someone listening.
    return match.gameStateData.isSpectator || match.names.size() != 1 || !Gameboard::Reference->spectatorsList.empty();
}
