/*
 * Looks masterminds up by name, by server number or by list position. The search by name covers
 * all masterminds in the database; the other two see just `activeMasterminds`, which is filled
 * when the component starts and again on each call of SetActiveMasterminds.
 */
#include "catalogue/lists/UIMasterMindManager.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/RecordSearch.h"
#include "foundation/log/Log.h"

using namespace records;

void UIMasterMindManager::OnCreated() {
    // A second instance leaves the reference with the first.
    if (!Reference) Reference = this;
}

void UIMasterMindManager::SetActiveMasterminds() {
    activeMasterminds = CardDataBase::GetMastermindCards();
}

Character* UIMasterMindManager::GetMasterMindByName(const QString& name) {
    // An empty name gives null without a report; a name that matches nothing is reported.
    if (name.isEmpty()) return nullptr;
    Character* found = First(CardDataBase::GetAllMastermindCards(),
                             [&](const Character& mastermind) { return SameIgnoringCase(mastermind.name, name); });
    if (!found) Log::SendToServer("Mastermind is null: " + name, false);
    return found;
}

Character* UIMasterMindManager::GetMasterMindByInt(int value) const {
    return First(activeMasterminds, Has(&Character::mmServerValue, value));
}

QString UIMasterMindManager::GetStringByVarName(int index, const QString& varName, bool) {
    static const QHash<QString, QString Character::*> kTexts = {
        {"name", &Character::name},
        {"firstName", &Character::firstName},
        {"mmAlwaysLeads", &Character::mmAlwaysLeads},
        {"playStyleDescription", &Character::playStyleDescription},
        {"itemId", &Character::itemId},
    };
    // An unknown field name or a position outside the list gives an empty text.
    return kTexts.contains(varName) ? FieldOr(activeMasterminds.ValueOr(index), kTexts[varName]) : QString();
}
