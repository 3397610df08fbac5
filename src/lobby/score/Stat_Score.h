#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "lobby/score/Stat.h"

class Label;
class Picture;
class States;

struct scoreStruct {
    int score = 0;
    /// What changed the score.
    QString effector;

    bool operator==(const scoreStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(scoreStruct, (), (score, effector))

struct scoreData {
    scoreStruct from, to;
};
BOOST_DESCRIBE_STRUCT(scoreData, (), (from, to))

/// The score of the running match, 0 to 100. Each change waits its turn among the board's animations.
class Stat_Score : public Component, public Stat<scoreStruct> {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Stat_Score> Reference;
    static constexpr int kFullScore = 100;

    LINK(Label, statText);
    LINK(Picture, currentScoreBar);
    /// Behind the other: it shows the piece that is lost or gained.
    LINK(Picture, oldScoreBar);
    LINK(Picture, animObj);
    LINK(Label, effectorText);
    LINKS(States, starStates);
    bool negativeChange = false;
    /// The head is on screen.
    List<scoreData> scoreModifications;

    using Stat::Initialize;
    void Initialize(int score) { Initialize({score, {}}, {score, {}}); }
    void UpdateScore(const QString& message);
    void SetUI() override;
    /// The prompt queue has reached the change.
    void StartPrompt(const scoreData& change);

    /// Spreads stars along the objects that hold them. Without a list it places its own.
    void SetStarPositions(const List<Ref<States>>& stars = {});
    static void SetStarStates(const List<Ref<States>>& stars, float fill);
    static void WriteThresholds(const List<Ref<Label>>& labels);
    static float FillOf(int score) { return float(score) / kFullScore; }

protected:
    void OnCreated() override;

private:
    void ShowModifiedScore();
    void SetModifiedValue(const scoreData& change);
    Routine Animate(scoreData change);
    void GoToNext();
};
