#pragma once

#include "engine/core/Component.h"

class States;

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

protected:
    void OnCreated() override { Reference = this; }
};
