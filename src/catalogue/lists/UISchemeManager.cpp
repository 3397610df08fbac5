/*
 * Holds the schemes on offer and turns scheme numbers into records. The start fills the list with
 * the schemes that are not limited to solo play, and SetActiveSchemes refills it later to suit the
 * open menu screen. Lookups by number search either that list or the whole database, while list
 * rows read their texts by position and field name.
 */
#include "catalogue/lists/UISchemeManager.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/RecordSearch.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

using namespace records;

void UISchemeManager::OnCreated() {
    if (!Reference) Reference = this;
}

int UISchemeManager::CurrentNumber() {
    // Can be asked before any manager exists, which also gives 0.
    return Reference ? FieldOr(Reference->currentScheme, &CardDB::schemeIntValue) : 0;
}

void UISchemeManager::SetActiveSchemes() {
    // Needs the menu and its states to exist already. OnStarted passes the flag itself and so
    // doesn't depend on them.
    _SetActiveSchemes(Menu::Reference->menuStates->currentState == Strings::menu_SoloMatch);
}

void UISchemeManager::_SetActiveSchemes(bool solo) {
    activeSchemes = CardDataBase::GetSchemeCards(solo);
}

CardDB* UISchemeManager::GetActiveSchemeByIntValue(int value) const {
    return First(activeSchemes, Has(&CardDB::schemeIntValue, value));
}

CardDB* UISchemeManager::GetMasterSchemeByIntValue(int value) {
    // The report depends on the number alone, and the search runs either way.
    if (value <= 0) Log::SendToServer("Scheme is null: " + QString::number(value), false);
    return First(CardDataBase::GetAllSchemeCards(), Has(&CardDB::schemeIntValue, value));
}

QString UISchemeManager::GetStringByVarName(int index, const QString& varName, bool) {
    static const QHash<QString, QString CardDB::*> kTexts = {
        {"cardName", &CardDB::cardName},
        {"uid", &CardDB::uid},
        {"rareCardId", &CardDB::rareCardId},
        {"ultraRareCardId", &CardDB::ultraRareCardId},
        {"requiredVillainGroup", &CardDB::requiredVillainGroup},
    };
    return kTexts.contains(varName) ? FieldOr(activeSchemes.ValueOr(index), kTexts[varName]) : QString();
}
