/*
 * Requests the score breakdown from the game server and lists it in a modal. SetScoreData stores
 * the reply in Data_ScoreTracker, and the modal draws from that stored copy, both when a reply
 * arrives and when it is enabled during a game. Stars and thresholds come from Stat_Score.
 */
#include "lobby/score/ScoreTracker.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "lobby/score/Stat_Score.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"

namespace {

struct ScoreSendData {
    bool game = true, getScore = true;
    int player = 0;
};
BOOST_DESCRIBE_STRUCT(ScoreSendData, (), (game, getScore, player))

constexpr int kStrikePoints = 3, kTwistPoints = 3, kGadgetPoints = 4;
// The same grey is written into the rich text in ScoreLine::Show; change both together.
const QColor kGrey("#939394");

QString Penalty(qint64 points) {
    return points > 0 ? QString("(-%1)").arg(points) : "";
}

}  // namespace

void Data_ScoreTracker::GetScore() {
    Network::Reference->SendToGameServer(json::Write(ScoreSendData{.player = FindAny<Player>()->id}));
}

void Data_ScoreTracker::SetScoreData(const QString& message) {
    data = json::Read<ScoreReceieveData>(message);
    if (ModalState_ScoreInfo::Reference) ModalState_ScoreInfo::Reference->ShowCurrentScore();
    // A reply marked gameOver is stored and drawn but does not open the modal.
    if (!data.gameOver) Menu::Reference->OpenModal(Strings::modal_ScoreTracker);
}

// Takes points and derives the count: 9 points at 3 each show 3 beside "(-9)". With pointsEach at
// 1 both numbers are the same.
void ScoreLine::Show(int pointsLost, int pointsEach) {
    staticText->SetColor(pointsLost > 0 ? Qt::white : kGrey);
    valueText->SetText(pointsLost > 0 ? Rich(QString::number(pointsLost / pointsEach))
                                      : Rich::Tags("<color=#939394>0</color>"));
    modText->SetText(Penalty(pointsLost));
}

void ModalState_ScoreInfo::OnEnabled() {
    currentScoreObj->SetActive(GameScene::Reference->inGame);
    if (GameScene::Reference->inGame) ShowCurrentScore();
}

void ModalState_ScoreInfo::ShowCurrentScore() {
    const ScoreReceieveData& data = Data_ScoreTracker::Reference->data;
    scoreText->SetNumber(data.score);
    scoreModText->SetText(Penalty(qint64(Stat_Score::kFullScore) - data.score));
    Stat_Score::SetStarStates(starStates, Stat_Score::FillOf(data.score));
    Stat_Score::WriteThresholds(scoreTMPList);

    masterStrike->Show(data.masterStrikeCount, kStrikePoints);
    schemeTwist->Show(data.schemeTwistCount, kTwistPoints);
    gadgetEscape->Show(data.escapedGadget, kGadgetPoints);
    escapedVillain->Show(data.escapedVillains);
    failedMission->Show(data.failedMissions);
    // The first turn costs nothing: 8 turns show 7. The max keeps a count of 0 from becoming -1.
    totalTurns->Show(std::max(data.totalTurns, 1) - 1);
    wounds->Show(data.woundsInDeck);
}
