#pragma once

#include "catalogue/cards/Character.h"
#include "engine/core/Component.h"
#include "foundation/lists/ListSources.h"

/// The masterminds that the player may choose, and the one of the running match.
class UIMasterMindManager : public Component, public ReturnInt, public ReturnString {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UIMasterMindManager> Reference;

    List<Character*> activeMasterminds;
    /// Null until the first match; it stays after a match has ended.
    Character* currentMasterMind = nullptr;

    void SetActiveMasterminds();
    /// Any mastermind, in any letter case; null when there is none.
    static Character* GetMasterMindByName(const QString& name);
    /// Null for a mastermind that this player has not unlocked, which another player's match can well name.
    Character* GetMasterMindByInt(int value) const;

    int GetInt(bool) override { return activeMasterminds.size(); }
    QString GetStringByVarName(int index, const QString& varName, bool solo) override;

protected:
    void OnCreated() override;
    void OnStarted() override { SetActiveMasterminds(); }
};
