#pragma once

#include "engine/core/Component.h"

/// Where a log of the match would be kept. The match reports its events here, and none is recorded.
class History : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<History> Reference;

    List<QString> gameHistory;
    LINKS(SceneObject, historyObjects);
    OPTIONAL_LINK_AS(SceneObject, parent, cellParent);

    static void AddToHistory(const QString& /*cardName*/, const QString& /*action*/, int /*playerId*/) {}
    void Add(const QString& cardName, const QString& action, int playerId) { AddToHistory(cardName, action, playerId); }

protected:
    void OnCreated() override;
};

/// One line of a list of events.
class HistoryCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const QString& message);
};
