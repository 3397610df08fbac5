#pragma once

#include "engine/core/Component.h"
#include "net/account/ProfileData.h"

class QQmlComponent;
class States;

/// The quests page: the daily quests and the lifetime ones below their header, each with its progress, its reward and
/// a claim button. It is rebuilt from every profile; a claim only asks, and the next profile shows the result.
class QuestManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<QuestManager> Reference;

    LINK(QQmlComponent, questCell);
    LINK(QQmlComponent, lifetimeHeader);
    LINK(SceneObject, cellParent);

    List<Ref<SceneObject>> cells;

    Q_INVOKABLE void OpenQuestsPage();
    Q_INVOKABLE void ClearQuests();
    void SetQuests(const std::optional<Quests>& data, bool daily);
    void ClaimReward(int index, const QString& type, const QString& description);

protected:
    void OnCreated() override { Reference = this; }

private:
    void FillCell(SceneObject& cell, const Quest& quest, int index, bool daily);
};

/// Switches two tab buttons between the looks "hero" and "mm".
class QuestToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Each with the looks "TabButtonOn" and "TabButtonOff".
    OPTIONAL_LINK(States, heroButtonAnimation);
    OPTIONAL_LINK(States, mmButtonAnimation);

    Q_INVOKABLE void ChangeState(const QString& state);
};
