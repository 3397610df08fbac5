#include "lobby/options/CustomMatchSettings.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Label.h"
#include "foundation/paging/CellSpawner.h"
#include "lobby/options/MastermindWidgets.h"
#include "net/connection/Network.h"

namespace {

constexpr int kRandomPick = -1;
const QString kRandom = "Random";

/// Another player's lobby may well name content that this one has not unlocked, so the whole catalogue is searched.
template <class Record>
Record* WithNumber(const List<Record*>& records, int Record::*number, int wanted) {
    const auto found = std::ranges::find(records, wanted, [number](Record* record) { return record->*number; });
    return found == records.end() ? nullptr : *found;
}

/// What a lobby's number shows: a random pick's face, the record's, or nothing for a number that the catalogue lacks.
QString ShownFace(int n, const QString& title) {
    if (n == kRandomPick) return "CardTextures/" + kRandom;
    return title.isEmpty() ? QString() : "CardTextures/" + title;
}

}  // namespace

void CustomMatchSettings::OnStarted() {
    if (dontInitializeOnStart) return;
    SetPlayer(0);
    SetMasterMind(0);
    SetScheme(0);
}

void CustomMatchSettings::OnEnabled() {
    if (!mastermindList || !schemeList) return;
    UISchemeManager::Reference->_SetActiveSchemes(false);
    mastermindList->intScript = UIMasterMindManager::Reference;
    schemeList->intScript = UISchemeManager::Reference;
    mastermindList->Spawn();
    schemeList->Spawn();
}

void CustomMatchSettings::SetMasterMind(int i) {
    const auto& masterminds = UIMasterMindManager::Reference->activeMasterminds;
    if (masterminds.HasIndex(i)) mastermindPick = masterminds[i]->mmServerValue;
    if (masterminds.HasIndex(i) || i == kRandomPick) ChangeMastermind(i);
}

void CustomMatchSettings::ChangeMastermind(int i) {
    if (i != kRandomPick) {
        mastermind = UIMasterMindManager::Reference->activeMasterminds[i];
        if (nameText) nameText->SetText(mastermind->name.toUpper());
    }
    if (!mastermindCard) return;
    mastermindCard->Initialize(i == kRandomPick ? kRandom : mastermind->name);
    if (mastermindState) mastermindState->StateOn();
}

void CustomMatchSettings::SetScheme(int i) {
    const auto& schemes = UISchemeManager::Reference->activeSchemes;
    if (!schemes.HasIndex(i)) return;
    schemePick = schemes[i]->schemeIntValue;
    ChangeScheme(schemePick);
}

void CustomMatchSettings::ChangeScheme(int n) {
    scheme = WithNumber(CardDataBase::GetAllSchemeCards(), &CardDB::schemeIntValue, n);
    schemeImage->SetSource(ShownFace(n, scheme ? scheme->cardName : QString()));
}

void CustomMatchSettings::ChangeMastermindByIntValue(int n) {
    mastermind = WithNumber(CardDataBase::GetAllMastermindCards(), &Character::mmServerValue, n);
    const QString name = mastermind ? mastermind->name : n == kRandomPick ? kRandom : QString();
    if (nameText) nameText->SetText(name.toUpper());
    if (mastermindImage) mastermindImage->SetSource(ShownFace(n, mastermind ? mastermind->name : QString()));
}

void CustomMatchSettings::StartCustomMatch() {
    const auto choice = [](bool random, int pick) { return random ? QString(R"("*")") : QString::number(pick); };
    Network::Reference->SearchCustomMatch(choice(playersRandom, playersPick), choice(mastermindRandom, mastermindPick),
                                          choice(schemeRandom, schemePick));
}
