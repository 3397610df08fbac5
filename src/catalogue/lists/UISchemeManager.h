#pragma once

#include "catalogue/cards/CardDB.h"
#include "engine/core/Component.h"
#include "foundation/lists/ListSources.h"

/// The schemes that the player may choose, and the one of the running match.
class UISchemeManager : public Component, public ReturnInt, public ReturnString {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UISchemeManager> Reference;

    /// Empty until the first profile arrives.
    List<CardDB*> activeSchemes;
    /// Null until the first match; it stays after a match has ended.
    CardDB* currentScheme = nullptr;

    /// The number of `currentScheme` (see SchemeNumbers.h); 0 without one.
    static int CurrentNumber();

    /// Lists the solo schemes while the solo screen is open, and otherwise all that are available.
    void SetActiveSchemes();
    void _SetActiveSchemes(bool solo);
    /// Null for a number that no scheme has, here and below.
    CardDB* GetActiveSchemeByIntValue(int value) const;
    /// Any scheme, whatever the player owns.
    static CardDB* GetMasterSchemeByIntValue(int value);

    int GetInt(bool) override { return activeSchemes.size(); }
    QString GetStringByVarName(int index, const QString& varName, bool solo) override;

protected:
    void OnCreated() override;
    void OnStarted() override { _SetActiveSchemes(false); }
};
