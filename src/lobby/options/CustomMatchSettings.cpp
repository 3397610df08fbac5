/*
 * Holds the choice of table size, mastermind and scheme, and shows the faces that belong to it.
 * SetMasterMind and SetScheme take an index in the active lists and store the server's number
 * found there as the pick. The methods that take the server's number change what is shown and
 * leave the picks alone. StartCustomMatch sends the picks, with the random flags taking
 * precedence.
 */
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

/// What a scheme number shows: a random pick's face, the scheme's, or nothing for a number that this player's schemes
/// lack.
QString ShownFace(int n, const QString& title) {
    // Tested before the title, so -1 shows the random face whatever the lookup found.
    if (n == kRandomPick) return "CardTextures/" + kRandom;
    return title.isEmpty() ? QString() : "CardTextures/" + title;
}

}  // namespace

void CustomMatchSettings::OnStarted() {
    if (dontInitializeOnStart) return;
    // Index 0 stands for a table of two and the first entry of each active list.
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
    // A random pick changes the face and keeps the last pick, since mastermindRandom decides what
    // is sent. Other indexes outside the list do nothing.
    if (masterminds.HasIndex(i)) mastermindPick = masterminds[i]->mmServerValue;
    if (masterminds.HasIndex(i) || i == kRandomPick) ChangeMastermind(i);
}

// The index must be -1 or one that the active list has, as it is not checked here.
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
    // Passes on the server's number and not the index: the scheme at index 0 may have number 12.
    ChangeScheme(schemePick);
}

void CustomMatchSettings::ChangeScheme(int n) {
    scheme = UISchemeManager::Reference->GetActiveSchemeByIntValue(n);
    schemeImage->SetSource(ShownFace(n, scheme ? scheme->cardName : QString()));
}

void CustomMatchSettings::ChangeMastermindByIntValue(int n) {
    if (n != kRandomPick) {
        mastermind = UIMasterMindManager::Reference->GetMasterMindByInt(n);
        // One that this player cannot choose leaves the name and the face as they were; what is played is named by
        // the match's own start.
        if (!mastermind) return;
    }
    // Unless the pick is random, the return above has made sure that there is a mastermind.
    const QString name = n == kRandomPick ? kRandom : mastermind->name;
    if (nameText) nameText->SetText(name.toUpper());
    if (mastermindImage) mastermindImage->SetSource("CardTextures/" + name);
}

void CustomMatchSettings::StartCustomMatch() {
    // The star carries its own quotation marks and a number goes bare: a pick of 3 gives 3, or "*"
    // when random.
    const auto choice = [](bool random, int pick) { return random ? QString(R"("*")") : QString::number(pick); };
    Network::Reference->SearchCustomMatch(choice(playersRandom, playersPick), choice(mastermindRandom, mastermindPick),
                                          choice(schemeRandom, schemePick));
}
