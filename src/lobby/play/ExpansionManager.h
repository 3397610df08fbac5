#pragma once

#include "engine/core/Component.h"
#include "foundation/lists/ListSources.h"
#include "net/connection/Network.h"

/// The expansions that a quick match can be played with.
class ExpansionManager : public Component, public ReturnInt, public ReturnString {
    Q_OBJECT
    QML_ELEMENT
public:
    /// As the game server names them.
    SETTINGS(QString, expansions);

    Q_INVOKABLE void SetExpansionType(int i) { Network::Reference->quickMatchExpansionType = expansions[i]; }

    int GetInt(bool) override { return expansions.size(); }
    QString GetStringByVarName(int index, const QString&, bool) override { return expansions.ValueOr(index); }
};
