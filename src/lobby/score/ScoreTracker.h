#pragma once

// The breakdown of the score: what the game server says of it, and the modal that lists it.

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class Label;
class States;

/// Each count but the turns is the points lost.
struct ScoreReceieveData {
    int score = 0, masterStrikeCount = 0, schemeTwistCount = 0, escapedGadget = 0, escapedVillains = 0,
        failedMissions = 0, totalTurns = 0, woundsInDeck = 0;
    bool gameOver = false;
};
BOOST_DESCRIBE_STRUCT(ScoreReceieveData, (),
                      (score, masterStrikeCount, schemeTwistCount, escapedGadget, escapedVillains, failedMissions,
                       totalTurns, woundsInDeck, gameOver))

class Data_ScoreTracker : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Data_ScoreTracker> Reference;

    /// The last one received; before any, that of a match in which nothing has been lost.
    ScoreReceieveData data{.score = 100};

    Q_INVOKABLE void GetScore();
    void SetScoreData(const QString& message);

protected:
    void OnCreated() override { Reference = this; }
};

/// One penalty of the breakdown.
class ScoreLine : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, staticText);
    LINK(Label, valueText);
    LINK(Label, modText);

    void Show(int pointsLost, int pointsEach = 1);
};

class ModalState_ScoreInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ModalState_ScoreInfo> Reference;

    LINK(SceneObject, currentScoreObj);
    LINK(Label, scoreText);
    LINK(Label, scoreModText);
    LINK(ScoreLine, masterStrike);
    LINK(ScoreLine, schemeTwist);
    LINK(ScoreLine, gadgetEscape);
    LINK(ScoreLine, escapedVillain);
    LINK(ScoreLine, failedMission);
    LINK(ScoreLine, totalTurns);
    LINK(ScoreLine, wounds);
    LINKS(States, starStates);
    LINKS(Label, scoreTMPList);

    Q_INVOKABLE void ShowCurrentScore();

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override;
};
