/*
 * Shows the matches that can be watched, narrowed by the mode tab and the search text. The list
 * itself lives in Data_Spectator: server messages replace or change it, and then Rebuild destroys
 * the cells and spawns new ones from it. Searching and choosing a mode rebuild from the same list
 * without asking the server. The tab counts are refreshed only when the list changes.
 */
#include "lobby/spectate/SpectatorManager.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/tabs/Input_TabSelection.h"

using namespace Strings;

namespace {

// A fourth name switches on the second group in the cell.
constexpr int kNamesInFirstGroup = 3;

/// By tab.
const List<QString> kFilters = {
    "", gameMode_Campaign, gameMode_Coop, gameMode_Gauntlet, gameMode_Raid, gameMode_Training, gameMode_VsFriends};

// Also names "tournament", which has no tab of its own; such a match shows where no mode is
// filtered.
const QHash<QString, QString> kTypeLabels = {
    {gameMode_Campaign, "Campaign"}, {gameMode_Coop, "Co-Op"},        {gameMode_Gauntlet, "Gauntlet"},
    {gameMode_Raid, "Raid"},         {gameMode_Training, "Training"}, {gameMode_VsFriends, "Vs Friends"},
    {"tournament", "Tournament"},
};

List<SpectatorActiveGameData>& Games() {
    return Data_Spectator::Reference->activeGameData.games;
}

// Dereferences the reference unchecked, so the button manager has to be created before
// SpectatorManager uses it.
ButtonManager_SpectatorMenu& Controls() {
    return *ButtonManager_SpectatorMenu::Reference;
}

bool Passes(const SpectatorActiveGameData& match, const QString& type, const QString& search = {}) {
    if (!type.isEmpty() && type != match.gameType) return false;
    const auto isSought = [&](const QString& name) { return name.contains(search, Qt::CaseInsensitive); };
    // The test for an empty search matters for a match without usernames, which any_of alone would
    // reject. One matching name is enough, in upper or lower case.
    return search.isEmpty() || std::ranges::any_of(match.usernames, isSought);
}

}  // namespace

void SpectatorManager::OnCreated() {
    Reference = this;
    searchInputField->onValueChanged.AddListener(this, &SpectatorManager::Rebuild);
    Controls().gameModeTabs->onSelected.AddListener(this, &SpectatorManager::OnTabSelected);
    Controls().searchFieldClearButton->onClick.AddListener(this, &SpectatorManager::ClearSearch);
    UpdateUI_Main::Reference->ClearSpectatorPref();
}

void SpectatorManager::OnEnabled() {
    Data_Spectator::Reference->GetActiveGames("all");
    SelectDefaultTab();
}

void SpectatorManager::SelectDefaultTab() {
    Controls().gameModeTabs->Select(0, true);
}

void SpectatorManager::OnTabSelected() {
    // An index with no entry in kFilters leaves the current filter in place.
    filter = kFilters.ValueOr(Controls().gameModeTabs->GetSelectionIndex(), filter);
    // With no mode to filter by, a new list is requested and nothing is rebuilt here;
    // SetActiveGameData does that once the list arrives.
    if (filter.isEmpty()) return Data_Spectator::Reference->GetActiveGames("all");
    Rebuild();
}

void SpectatorManager::SetActiveGameData(const QString& message) {
    Data_Spectator::Reference->activeGameData = json::Read<SpectatorData>(message);
    Rebuild();
    SetGameCounts();
}

void SpectatorManager::UpdateActiveGameData(const QString& message) {
    const auto match = json::Read<SpectatorActiveGameData>(message);
    // Used only for erasing: push_back may move the elements and invalidate this iterator.
    const auto listed = std::ranges::find(Games(), match.matchId, &SpectatorActiveGameData::matchId);
    if (!match.leave) {
        Games().push_back(match);
    } else if (listed != Games().end()) {
        // Reached only for a listed match, since erasing the end iterator is undefined. A
        // departure of an unknown match changes nothing.
        Games().erase(listed);
    }
    Rebuild();
    SetGameCounts();
}

void SpectatorManager::Rebuild() {
    UpdateActiveGames(filter, searchInputField->Text());
}

void SpectatorManager::UpdateActiveGames(const QString& gameFilter, const QString& searchString) {
    // The cells are rebuilt from scratch, so they follow the order of the list and none is left
    // from the previous filter.
    MyExtensionMethods::DestroyAndClear(activeGameCells);
    Controls().searchFieldClearButton->SetActive(!searchString.isEmpty());
    for (const SpectatorActiveGameData& match : Games()) {
        if (!Passes(match, gameFilter, searchString)) continue;
        activeGameCells.push_back(Spawn(activeGameCell, activeGamesParent));
        activeGameCells.back()->Find<Cell_SpectatorActiveGame>()->Initialize(match);
    }
}

void SpectatorManager::SetGameCounts() {
    const auto& tabs = Controls().gameModeTabs->tabs;
    for (int i = 0; i < tabs.size(); ++i) {
        // Counts by mode alone, so typing in the search field does not alter the numbers. A tab
        // beyond kFilters counts 0.
        const auto belongs = [i](const auto& match) { return kFilters.HasIndex(i) && Passes(match, kFilters[i]); };
        tabs[i]->Descendant("Text_Count").As<Label>()->SetNumber(std::ranges::count_if(Games(), belongs));
    }
}

void SpectatorManager::ClearSearch() {
    // Does not rebuild by itself; that is left to the listener on the field's onValueChanged.
    searchInputField->SetText({});
}

void Cell_SpectatorActiveGame::Initialize(const SpectatorActiveGameData& match) {
    // The cell keeps its own copy, because the list can be replaced or shortened while the cell is
    // still on screen.
    data = match;
    // A type without a label keeps the text that the cell already has.
    gameTypeText->SetText(kTypeLabels.value(data.gameType, gameTypeText->Text()));
    ShowMastermind();
    ShowScheme();

    usernamesGroup2->SetActive(data.usernames.size() > kNamesInFirstGroup);
    // Names beyond the cell's text slots are left out: with 5 names and 4 slots the last is not
    // shown.
    for (int i = 0; i < std::min(data.usernames.size(), userNames.size()); ++i) {
        userNames[i]->SetActive(true);
        userNames[i]->SetText(data.usernames[i]);
    }
    spectatorsCountText->SetActive(data.spectators > 0);
    spectatorsCountText->SetText("Spectators: " + QString::number(data.spectators));
    // Reads the id from the cell's copy at the click, so no reference into the list is held.
    viewGameButton->onClick.AddListener(this, [this] { Data_Spectator::Reference->ViewGame(data.matchId); });
}

// Both are looked up among what this player can choose.
void Cell_SpectatorActiveGame::ShowMastermind() {
    const Character* mastermind = UIMasterMindManager::Reference->GetMasterMindByInt(data.mastermind);
    // The cell's own picture is that of a random pick, which an unknown mastermind is not: it gets nobody's.
    const kzrCharacter member = mastermind ? CardDataBase::GetNameOfCharacter(mastermind->name) : kzrCharacter::None;
    // The picture's file name is the character's name with its spaces removed.
    mastermindImage->SetSource(folder_HeroProfilePics + '/' + ToText(member).remove(' '));
    // An unknown mastermind leaves the cell's own text standing.
    if (!mastermind) return;
    mastermindText->SetText(mastermind->name);
}

// Unlike the mastermind's text, both the picture and the name are cleared when the scheme is not
// found.
void Cell_SpectatorActiveGame::ShowScheme() {
    const CardDB* scheme = UISchemeManager::Reference->GetActiveSchemeByIntValue(data.scheme);
    schemeImage->SetSource(scheme ? folder_Campaign + '/' + scheme->cardName : QString());
    schemeText->SetText(scheme ? scheme->cardName : QString());
}
