#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class States;

struct scoreStruct {
    int score = 0;
    /// What changed the score.
    QString effector;
};
BOOST_DESCRIBE_STRUCT(scoreStruct, (), (score, effector))

struct scoreData {
    scoreStruct from, to;
};
BOOST_DESCRIBE_STRUCT(scoreData, (), (from, to))

/// The score of the running match.
class Stat_Score : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Stat_Score> Reference;

    void Initialize(int score);
    /// Without a list it places its own stars.
    void SetStarPositions(const List<Ref<States>>& stars = {});
    void UpdateScore(const QString& message);
    void StartPrompt(const scoreData& change);

protected:
    void OnCreated() override { Reference = this; }
};
