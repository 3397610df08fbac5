/*
 * Shows the waiting players as a state named by their number, and counts down locally from a start
 * time, one step for each second of frame time.
 */
#include "lobby/queue/PlayersInLobby.h"

#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

void PlayersInLobby::UpdateGauntletPlayers(int playersInLobby) {
    states->OpenState("Gauntlet");
    gauntletStates->OpenState(QString::number(playersInLobby));
}

void PlayersInLobby::UpdateQuickMatchPlayers(int playersInLobby) {
    states->OpenState("QuickMatch");
    quickMatchStates->OpenState(QString::number(playersInLobby));
}

void PlayersInLobby::SetCurrentTime(double matchStartTime) {
    timeStamp = matchStartTime;
    nowTime = Clock::UtcNow();
    // A start at 1000 seen at 990 leaves 10 seconds; a start already past gives a negative, which
    // OnFrame turns into 0 without writing.
    currentTime = timeStamp - nowTime;
}

void PlayersInLobby::OnFrame() {
    if (currentTime <= 0) {
        currentTime = 0;
        return;
    }
    Write(QString("STARTING IN... %1s").arg(currentTime, 0, 'f', 0));
    timer += Clock::FrameTime();
    if (timer < 1) return;
    // Keeps the fraction beyond the second, so that long frames do not slow the count.
    timer -= 1;
    currentTime -= 1;
    if (currentTime > 0) return;
    timer = 0;
    // Stays on show, since later frames return early.
    Write("0s");
}

// The next search must not show this one's seats and countdown.
void PlayersInLobby::OnDisabled() {
    currentTime = timer = 0;
    if (states) states->CloseAll();
    Write({});
}

void PlayersInLobby::Write(const QString& text) {
    for (const auto& label : timeText) {
        if (label) label->SetText(text);
    }
}
