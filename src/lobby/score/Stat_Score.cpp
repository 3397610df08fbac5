/*
 * Queues changes of the score and animates them one at a time. UpdateScore parses a message and
 * Initialize records both values, after which SetUI passes them to CreatePrompts. StartPrompt puts
 * a change in scoreModifications, whose head ShowModifiedScore draws; GoToNext removes that head
 * and either shows the next change or finishes the prompt.
 */
#include "lobby/score/Stat_Score.h"

#include "board/motion/AnimationManager.h"
#include "engine/core/Maths.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/states/States.h"
#include "match/state/GameState.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"

namespace {

struct UpdateScoreData {
    /// The old score, "_" and the cause.
    QString from;
    int to = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateScoreData, (), (from, to))

constexpr float kStepSeconds = 0.7f, kStarRise = 40;
const QColor kDropColor("#ff5a4e");

/// 0 stands for a star that the match does not have, or whose threshold could not be read.
int Threshold(int star) {
    // An unreadable -1 is raised to 0, so callers have one value to test for a star that is not
    // there.
    return GameState::Reference ? std::max(GameState::Reference->gameStateData.starVPs.ValueOr(star), 0) : 0;
}

}  // namespace

void Stat_Score::OnCreated() {
    Reference = this;
    animObj->SetActive(false);
}

void Stat_Score::UpdateScore(const QString& message) {
    const auto data = json::Read<UpdateScoreData>(message);
    bool isNumber = false;
    // "88_Wound" splits into the score 88 and the cause "Wound".
    const int oldScore = data.from.section('_', 0, 0).toInt(&isNumber);
    const QString effector = data.from.section('_', 1, 1);
    // Thrown before Initialize, so a malformed message leaves the stored values as they were.
    if (!isNumber) throw StepError("The old score is no number: " + data.from);
    if (oldScore != data.to) Initialize({oldScore, effector}, {data.to, effector});
}

// Stat::Initialize has already set both values when it calls this, so the pair describes the whole
// change.
void Stat_Score::SetUI() {
    CreatePrompts::Reference->UpdateScore(json::Write(scoreData{previousValue, currentValue}));
    SetStarPositions();
}

void Stat_Score::StartPrompt(const scoreData& change) {
    scoreModifications.push_back(change);
    // A size of 1 means that nothing else was being shown. Otherwise the running change reaches
    // this one through GoToNext.
    if (scoreModifications.size() == 1) ShowModifiedScore();
}

void Stat_Score::ShowModifiedScore() {
    const scoreData change = scoreModifications.front();
    statText->SetNumber(change.to.score);
    if (change.from.score != change.to.score) {
        // Has to come before Animate, which picks the moving bar by negativeChange.
        SetModifiedValue(change);
        Animate(change);
        return;
    }
    // Reached when both scores are equal, as after Initialize(int): everything is set at once,
    // without animation.
    const float fill = FillOf(change.to.score);
    statText->SetColor(Qt::white);
    SetStarStates(starStates, fill);
    currentScoreBar->SetFill(fill);
    oldScoreBar->SetFill(fill);
    // The queue is still in the middle of opening this prompt.
    After(0, [this] { GoToNext(); });
}

void Stat_Score::SetModifiedValue(const scoreData& change) {
    const qint64 difference = qint64(change.to.score) - change.from.score;
    negativeChange = difference < 0;
    const QColor color = negativeChange ? kDropColor : ColorPalette::Reference->green;
    statText->SetColor(color);
    oldScoreBar->SetColor(color);
    animObj->SetColor(color);
    effectorText->SetColor(color);
    effectorText->SetText((negativeChange ? "-" : "+") + QString::number(qAbs(difference)) + ' ' + change.to.effector);
    animObj->SetActive(true);
}

// Takes the change by value because the coroutine outlives the caller's local variable.
Routine Stat_Score::Animate(scoreData change) {
    const float from = FillOf(change.from.score), to = FillOf(change.to.score);
    // The front bar gets the smaller fill and the back bar the larger, so the difference shows
    // between them. From 90 to 85 the front stands at 0.85 and the back shrinks from 0.9; from 85
    // to 90 the front grows instead.
    currentScoreBar->SetFill(std::min(from, to));
    oldScoreBar->SetFill(std::max(from, to));
    // A speed of 2 halves both the opening wait and the movement, from 0.7 to 0.35 seconds each.
    const float speedTime = kStepSeconds / AnimationManager::Reference->animationSpeed;
    co_await Seconds(speedTime);

    const Ref<Picture> moving = negativeChange ? oldScoreBar : currentScoreBar;
    for (float timer = 0; timer < 1;) {
        co_await NextFrame();
        // Time stands still while no prompt is active, and the bar resumes where it stopped.
        if (!PromptManager::Reference->isPromptActive()) continue;
        timer += Clock::FrameTime() / speedTime;
        // The last frame sets the target itself, so an overshooting timer cannot carry the bar
        // past it.
        moving->SetFill(timer < 1 ? Lerp(from, to, timer) : to);
        SetStarStates(starStates, moving->Fill());
    }
    animObj->SetActive(false);
    statText->SetColor(Qt::white);
    GoToNext();
}

void Stat_Score::GoToNext() {
    scoreModifications.RemoveAt(0);
    // The queue may have dropped this change's prompt and gone on, even to the next change.
    if (!scoreModifications.empty()) return ShowModifiedScore();
    // Checked so that a prompt of another kind is not ended by this animation.
    if (PromptManager::Reference->IsCurrentPrompt(step::UpdateScore)) PromptManager::Reference->PromptDone();
}

void Stat_Score::SetStarPositions(const List<Ref<States>>& stars) {
    const auto& placed = stars.empty() ? starStates : stars;
    for (int i = 0; i < placed.size(); ++i) {
        SceneObject& star = *placed[i]->Object();
        star.SetActive(Threshold(i) != 0);
        // The offset runs to the negative side: a threshold of 80 on a parent 300 wide gives -240.
        star.SetAnchoredPosition({-FillOf(Threshold(i)) * star.Parent()->Size().x(), kStarRise});
    }
}

void Stat_Score::SetStarStates(const List<Ref<States>>& stars, float fill) {
    if (!GameState::Reference) return;
    for (int i = 0; i < stars.size(); ++i) {
        const QString state = fill >= FillOf(Threshold(i)) ? "on" : "off";
        // Animate calls this each frame, so a state is opened only when it differs.
        if (stars[i]->currentState != state) stars[i]->OpenState(state);
    }
}

void Stat_Score::WriteThresholds(const List<Ref<Label>>& labels) {
    for (int i = 0; i < labels.size(); ++i) labels[i]->SetText(Threshold(i) ? QString::number(Threshold(i)) : "");
}
