#include "campaign/map/UpdateUI_Campaign.h"

#include <QQmlListReference>

#include "campaign/levels/CampaignManager.h"
#include "campaign/levels/HeroManager.h"
#include "campaign/map/EpicCampaignManager.h"
#include "campaign/map/MapWidgets.h"
#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Later.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/states/States.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "net/account/Profile.h"

using namespace Strings;

namespace {

constexpr int kStarsPerWorld = 18;
constexpr int kStarsPerLeg = 9;
constexpr int kCampaignLevels = 48;
const QString kLocked = "locked", kCurrent = "current", kCompleted = "completed";
const QString kLevelsPage = "levels";

CampaignManager& Campaign() {
    return *CampaignManager::Reference;
}

void ShowStarTotal(const Ref<SceneObject>& button, int sum, int most) {
    if (const auto text = button->Descendant("Text_Star_Progress").As<Label>())
        text->SetText(QString("%1/%2").arg(sum).arg(most));
    if (const auto star = button->Descendant("Image_Star").As<Picture>())
        star->SetSource(sum >= most ? "Campaign/Image_Star_Complete" : "Campaign/Image_Star_Incomplete");
}

void LogStage(const QString& text) {
    Log::Test({feature_CampaignStages}, text);
}

}  // namespace

void UpdateUI_Campaign::OnStarted() {
    mastermindLevels = {Ref<SceneObject>()};
    levelTexts = {Ref<Label>()};
    for (int k = 0; k < mastermindLevelsParent->ChildCount(); ++k) {
        const Ref<SceneObject> node = mastermindLevelsParent->Child(k);
        mastermindLevels.push_back(node);
        levelTexts.push_back(node->Descendant("Text_Level_1").As<Label>());
        // A node holds its button among its children.
        if (const auto button = node->FindBelow<Button>()) {
            // The list on screen decides, not the last level that arrived: that may still be the world's when the
            // boss list's own request fell within the send lock, or has not been answered yet.
            button->onClick.AddListener(this,
                                        [this, k] { isBoss ? SelectBossLevel(k + 1) : SelectMastermindLevel(k + 1); });
        }
    }
}

Ref<States> UpdateUI_Campaign::StatesOf(const Ref<SceneObject>& object) {
    const Ref<States> states = object->Find<States>();
    if (!states) throw StepError(object->Name() + " has no states");
    return states;
}

// Map buttons.

void UpdateUI_Campaign::SetMastermindsActive(int highestServerLevel) {
    for (int w = 1; w < masterminds.size(); ++w) masterminds[w]->SetActive(w <= highestServerLevel);
}

void UpdateUI_Campaign::SetMastermindStates(int highestWorld) {
    List<Ref<SceneObject>> buttons = masterminds;
    for (const auto& boss : bosses) buttons.push_back(boss);
    for (int w = 1; w < buttons.size(); ++w) {
        StatesOf(buttons[w])->OpenState(w > highestWorld ? kLocked : "unlocked");
        if (w <= highestWorld) SetTotalMastermindStars(buttons[w], w);
    }
}

void UpdateUI_Campaign::SetTotalMastermindStars(const Ref<SceneObject>& button, int world) {
    int sum = 0;
    const List<StarInfo>& stars = Campaign().starInfos;
    for (int i = (world - 1) * kNodes; i < world * kNodes; ++i)
        if (stars.HasIndex(i)) sum += stars[i].starCount;
    ShowStarTotal(button, sum, kStarsPerWorld);
}

void UpdateUI_Campaign::SetHeroStates(const List<HeroLeg>& legs) {
    for (const Ref<SceneObject>& button : heroes) {
        const QString name = button->Name().mid(QString("Character_").size());
        const auto leg = std::ranges::find(legs, name, &HeroLeg::name);
        if (leg == legs.end()) continue;
        SetTotalHeroStars(*leg, button);
        StatesOf(button)->OpenState(leg->owned <= 0 ? kLocked : "unlocked");
    }
}

void UpdateUI_Campaign::SetTotalHeroStars(const HeroLeg& leg, const Ref<SceneObject>& button) {
    int sum = 0;
    if (leg.starVPs)
        for (const HeroStarVP& level : *leg.starVPs) sum += level.starCount;
    ShowStarTotal(button, sum, kStarsPerLeg);
}

// Level lists.

void UpdateUI_Campaign::SetNodeState(const Ref<SceneObject>& node, const QString& state) {
    StatesOf(node)->OpenState(state);
}

bool UpdateUI_Campaign::IsLocked(const Ref<SceneObject>& node) const {
    return StatesOf(node)->IsStateOn(kLocked);
}

void UpdateUI_Campaign::SetNodePictures(const List<Ref<SceneObject>>& nodes, const QString& picture) {
    for (int k = 1; k < nodes.size(); ++k) {
        for (const char* image : {"image_current", "image_completed"})
            if (const auto shown = nodes[k]->Descendant(image).As<Picture>()) shown->SetSource(picture);
    }
}

void UpdateUI_Campaign::ShowHeader(const QString& title, const QString& description) {
    BackButton::Reference->ChangeMenuName(title);
    BackButton::Reference->ChangeMenuDescription(description);
}

void UpdateUI_Campaign::ShowLevelList(bool boss, int selected) {
    if (selected > 0) boss ? SelectBossLevel(selected) : SelectMastermindLevel(selected);
    SetMastermdindLevelStars(boss);
    TurnOnHeroLevels(false);
    expansionStates->OpenState(kLevelsPage);
    FeatureInfoManager::Reference->StartShowFeatures("CampaignLevel");
    mmPageArrowStates->CloseAll();
}

void UpdateUI_Campaign::OpenMastermindLevels(const QString& member) {
    const Character* character = CardDataBase::GetCharacter(RosterMember(member), Campaign().epicCampaign);
    if (!character) throw StepError("No mastermind is called " + member);
    isBoss = false;
    currentCharacter = *character;
    mastermindIndex = character->campaignWorld;
    const auto epicFrame = EpicCampaignManager::Reference->levelEpicFrame;
    if (epicFrame) epicFrame->SetActive(Campaign().epicCampaign);

    const int hw = Campaign().currentSetup.highestWorld, hl = Campaign().currentSetup.highestLevel;
    int selected = 0;
    if (Profile::Data().highestServerLevel > 1) {
        const List<StarInfo>& stars = Campaign().starInfos;
        const bool campaignWon = stars.size() == kCampaignLevels && stars.back().starCount != 0;
        for (int k = 1; k <= kNodes; ++k) {
            QString state = kCompleted;
            if (mastermindIndex >= hw) {
                if (k > hl) state = kLocked;
                if (k == hl && !campaignWon) state = kCurrent;
            }
            SetNodeState(mastermindLevels[k], state);
            if (state != kLocked) selected = k;
        }
    }
    const QString portrait = folder_HeroProfilePics + '/' + ToText(character->kzrCharacterName);
    SetNodePictures(mastermindLevels, portrait);
    characterImage->SetSource(portrait);
    characterImage->SetActive(true);
    ShowHeader(character->firstName, "Defeat all 6 levels to unlock the next Mastermind.");
    EpicCampaignManager::SetLevelBackground(*backgroundImage, character->firstName);
    for (int k = 1; k < levelTexts.size(); ++k)
        if (levelTexts[k]) levelTexts[k]->SetText(QString("%1-%2").arg(mastermindIndex).arg(k));

    ShowLevelList(false, selected);
    mmLevelArrowStates->OpenState(mastermindIndex == 1 ? arrowState_RightOnly : arrowState_Both);
}

void UpdateUI_Campaign::CycleMastermindLevels(int step) {
    const int hw = Campaign().currentSetup.highestWorld;
    mastermindIndex = std::max(1, mastermindIndex + step);
    LogStage("mastermindIndex: " + QString::number(mastermindIndex));
    LogStage("highestWorld: " + QString::number(hw));
    if (mastermindIndex > hw) {
        MessageWindow::Reference->DisplayMessage("Locked:",
                                                 hw == Campaign().currentSetup.highestServerLevel
                                                     ? "This is the last Mastermind... for now."
                                                     : "Complete all levels to continue to the next Mastermind");
        mastermindIndex = std::max(1, mastermindIndex - step);
        return;
    }
    if (mastermindIndex < mastermindKZRNames.size()) return OpenMastermindLevels(mastermindKZRNames[mastermindIndex]);
    OpenBossLevels();
}

int UpdateUI_Campaign::BossWorld() const {
    return Campaign().currentSetup.highestServerLevel + 1;
}

void UpdateUI_Campaign::OpenBossLevels() {
    isBoss = true;
    const auto epicFrame = EpicCampaignManager::Reference->levelEpicFrame;
    if (epicFrame) epicFrame->SetActive(Campaign().epicCampaign);

    // The boss is reached once the last mastermind world is behind; before that every node waits.
    const bool reached = Campaign().IsBossLevelAvailable();
    const int hl = reached ? Campaign().currentSetup.highestLevel : 0;
    int selected = 0;
    for (int k = 1; k <= kNodes; ++k) {
        const QString state = k > hl ? kLocked : k == hl ? kCurrent : kCompleted;
        SetNodeState(mastermindLevels[k], state);
        if (state != kLocked) selected = k;
    }
    SetNodePictures(mastermindLevels, folder_HeroProfilePics + "/Boss");
    characterImage->SetActive(false);
    ShowHeader("Stage Boss", "");
    EpicCampaignManager::SetLevelBackground(*backgroundImage, "Boss Levels");
    const int world = Campaign().currentSetup.stage == 3 ? 9 : BossWorld();
    for (int k = 1; k < levelTexts.size(); ++k)
        if (levelTexts[k]) levelTexts[k]->SetText(QString("%1-%2").arg(world).arg(k));
    Campaign().GetNodeSetup("9");

    ShowLevelList(true, selected);
    mmLevelArrowStates->OpenState(arrowState_LeftOnly);
}

void UpdateUI_Campaign::OpenHeroLevels(const QString& member) {
    const Character* character = CardDataBase::GetCharacter(RosterMember(member), false);
    if (!character) throw StepError("No hero is called " + member);
    mmLevelArrowStates->CloseAll();
    currentCharacter = *character;
    isBoss = false;
    const auto epicFrame = EpicCampaignManager::Reference->levelEpicFrame;
    if (epicFrame) epicFrame->SetActive(false);

    const int current = HeroManager::Reference->GetCurrentLevelForHero(character->name);
    for (int k = 1; k < heroLevels.size(); ++k)
        SetNodeState(heroLevels[k], k < current ? kCompleted : k == current ? kCurrent : kLocked);
    const QString portrait = folder_HeroProfilePics + '/' + ToText(character->kzrCharacterName);
    SetNodePictures(heroLevels, portrait);
    characterImage->SetSource(portrait);
    ShowHeader(character->firstName, "Defeat all levels and earn unique rewards.");
    EpicCampaignManager::SetLevelBackground(*backgroundImage, character->firstName);

    SelectHeroLevel(1);
    SetHeroLevelStars();
    TurnOnHeroLevels(true);
    mmPageArrowStates->OpenState(arrowState_LeftOnly);
    expansionStates->OpenState(kLevelsPage);
}

void UpdateUI_Campaign::TurnOnHeroLevels(bool on) {
    heroLevelsParent->SetActive(on);
    mastermindLevelsParent->SetActive(!on);
}

void UpdateUI_Campaign::ReopenLevels() {
    if (isBoss) return OpenBossLevels();
    const cardType type = currentCharacter.cardType;
    const QString member = ToText(currentCharacter.kzrCharacterName);
    if (type == cardType::Hero || type == cardType::Villager) return OpenHeroLevels(member);
    if (type == cardType::Mastermind) OpenMastermindLevels(member);
}

// Nodes.

void UpdateUI_Campaign::MoveSelection(const Ref<SceneObject>& node) {
    levelSelection->SetParent(node, false);
    levelSelection->SetActive(true);
}

void UpdateUI_Campaign::SelectMastermindLevel(int node) {
    if (!mastermindLevels.HasIndex(node) || node == 0) return;
    if (IsLocked(mastermindLevels[node]))
        return MessageWindow::Reference->DisplayMessage("Locked:", "Complete a previous level to unlock this level");
    Campaign().GetLevelSetup(QString("%1-%2").arg(currentCharacter.campaignWorld).arg(node));
    MoveSelection(mastermindLevels[node]);
    levelInfoStates->OpenState(levelInfo_Loading);
}

void UpdateUI_Campaign::SelectBossLevel(int node) {
    if (!mastermindLevels.HasIndex(node) || node == 0) return;
    if (IsLocked(mastermindLevels[node]))
        return MessageWindow::Reference->DisplayMessage("Locked:", "Complete a previous level to unlock this level");
    Campaign().GetLevelSetup(QString("%1-%2").arg(BossWorld()).arg(node));
    MoveSelection(mastermindLevels[node]);
    levelInfoStates->OpenState(levelInfo_Loading);
}

void UpdateUI_Campaign::SelectHeroLevel(int node) {
    if (!heroLevels.HasIndex(node) || node == 0) return;
    if (IsLocked(heroLevels[node]))
        return MessageWindow::Reference->DisplayMessage("Locked:", "Complete a previous level to unlock this level");
    Campaign().GetHeroLevelSetup(QString("%1-1-%2").arg(currentCharacter.name).arg(node), heroLevels[node], true);
    MoveSelection(heroLevels[node]);
}

void UpdateUI_Campaign::SetMastermdindLevelStars(bool boss) {
    // Boss nodes show the boss world's own stars, as its level panel does.
    const int world = boss ? BossWorld() : currentCharacter.campaignWorld;
    const List<StarInfo>& stars = Campaign().starInfos;
    for (int k = 1; k <= kNodes && k < mastermindLevels.size(); ++k) {
        const int index = (world - 1) * kNodes + k - 1;
        if (!stars.HasIndex(index)) continue;
        if (const auto group = mastermindLevels[k]->Descendant("StarGroup"))
            StatesOf(group)->OpenState(stars[index].starCount);
    }
}

void UpdateUI_Campaign::SetHeroLevelStars() {
    for (int k = 1; k < heroLevels.size(); ++k) {
        const auto stars = HeroManager::Reference->GetStarInfo(currentCharacter.name, k);
        if (const auto group = heroLevels[k]->Descendant("StarGroup"))
            StatesOf(group)->OpenState(stars ? stars->starCount : 0);
    }
}

void UpdateUI_Campaign::SetLevelAvatars(const NodeSetup& nodes) {
    for (int k = 1; k < mastermindLevels.size() && k <= nodes.levelMasterminds.size(); ++k) {
        // A name that could not be read leaves its node's portrait as it is, as a missing one does.
        if (nodes.levelMasterminds[k - 1].isEmpty()) continue;
        const QString picture = folder_HeroProfilePics + '/' + QString(nodes.levelMasterminds[k - 1]).remove(' ');
        for (const char* image : {"image_current", "image_completed"})
            if (const auto shown = mastermindLevels[k]->Descendant(image).As<Picture>()) shown->SetSource(picture);
    }
}

void UpdateUI_Campaign::ShowLevelInfo() {
    levelInfoStates->OpenState(levelInfo_Showing);
    const LevelSetup& level = Campaign().currentLevel;
    if (pathLevelText && !level.heroLeg)
        pathLevelText->SetText(QString("Level %1 - %2: %3").arg(level.world).arg(level.level).arg(level.mastermind));
}

void UpdateUI_Campaign::SetPathStates() {
    const CampaignSetup& map = Campaign().currentSetup;
    const List<Ref<SceneObject>>& paths = Campaign().mastermindPaths;
    for (int world = 1; world < paths.size(); ++world) {
        const auto path = paths[world]->Find<CampaignPath>();
        if (!path) continue;
        const int past = kNodes + 1;
        path->SetHighestLevelUnlocked(world < map.highestWorld    ? past
                                      : world == map.highestWorld ? map.highestLevel
                                                                  : 0);
        List<HeroStarVP> stars;
        for (int k = 0; k < kNodes; ++k) {
            const int index = CampaignManager::PanelIndex(world, k + 1);
            stars.push_back({Campaign().starInfos.HasIndex(index) ? Campaign().starInfos[index].starCount : 0, {}, 0});
        }
        path->SetVp(stars);
    }
}

void UpdateUI_Campaign::BuildPathMap() {
    if (pathMap || !pathMapPart) return;
    BuildAskedPart(*pathMapPart);
    pathMap = Object()->Descendant("PathMap");
    if (!pathMap) return ReportError("The campaign's path map has no object named PathMap");
    const auto part = [this](const char* name) {
        return qobject_cast<SceneObject*>(pathMap->property(name).value<QObject*>());
    };
    pathLevelText = qobject_cast<Label*>(pathMap->property("levelText").value<QObject*>());
    CampaignManager& campaign = Campaign();
    campaign.currentLevelArt = part("marker");
    campaign.currentLevelArtParent = part("markerLayer");
    campaign.mastermindPaths.clear();
    const QQmlListReference roads(pathMap.Get(), "paths");
    for (qsizetype i = 0; i < roads.count(); ++i)
        campaign.mastermindPaths.push_back(qobject_cast<SceneObject*>(roads.at(i)));
    if (campaign.receivedCampaignSetup) SetPathStates();
}

void UpdateUI_Campaign::TogglePathMap(bool open) {
    BuildPathMap();
    if (!pathMap) return;
    pathMap->SetActive(open);
    if (open && MapMover::Reference && Campaign().mastermindPaths.HasIndex(Campaign().currentSetup.highestWorld)) {
        const Ref<SceneObject> path = Campaign().mastermindPaths[Campaign().currentSetup.highestWorld];
        const int level = std::clamp(Campaign().currentSetup.highestLevel, 1, kNodes);
        if (const auto road = path->Find<CampaignPath>(); road && road->Nodes().HasIndex(level - 1))
            MapMover::Reference->SetPositionInstantly(road->Nodes()[level - 1]);
    }
}

void UpdateUI_Campaign::OpenChosenLevel() {
    const LevelSetup level = Campaign().currentLevel;
    if (level.heroLeg || !mastermindKZRNames.HasIndex(level.world)) return;
    TogglePathMap(false);
    OpenMastermindLevels(mastermindKZRNames[level.world]);
    // After the list's own request, whose lock would drop this one.
    After(CampaignManager::kSendLockSeconds + 0.05f, [this, node = level.level] { SelectMastermindLevel(node); });
}

// Pages and stages.

void UpdateUI_Campaign::ChangeExpansionState(int step) {
    const int index = expansionStates->currentStateIndex;
    const QString page = expansionStates->currentState;
    const int stage = Campaign().currentSetup.stage;
    int n = index + step;
    LogStage("ChangeExpansionState: value: " + QString::number(step));
    LogStage("ChangeExpansionState: currentIndex: " + QString::number(n));
    LogStage("ChangeExpansionState: currentState: " + page);
    LogStage("stage: " + QString::number(stage));

    mmPageArrowStates->OpenState(arrowState_Both);
    const bool onLevels = page == kLevelsPage;
    const auto arrows = [this](const QString& state) { mmPageArrowStates->OpenState(state); };
    if (n <= 0) {
        arrows(arrowState_RightOnly);
    } else if (stage == 1 && n >= 3 && !onLevels) {
        arrows(arrowState_LeftOnly);
        n = 3;
    } else if (stage == 2 && ((n >= 3 && !onLevels) || n == 2)) {
        LogStage("stage 2 currentIndex 2: left only");
        arrows(arrowState_LeftOnly);
        n = 2;
    } else if (stage == 3 && n == 3) {
        arrows(step == 1 ? arrowState_LeftOnly : arrowState_Both);
        n = step == 1 ? 4 : 2;
    } else if (stage == 3 && n >= 5 && !onLevels) {
        arrows(arrowState_LeftOnly);
        n = 4;
    }
    if (n == expansionStates->stateList.size() - 1) arrows(arrowState_LeftOnly);
    LogStage("currentIndex: 2: " + QString::number(n));
    if (n >= 0) expansionStates->OpenState(n);
}

void UpdateUI_Campaign::InitializeStage(const List<StageData>& stages, int stage, int tabGroup) {
    QStringList texts;
    for (int k = 0; k < stages.size(); ++k)
        texts << QString("Stage %1 - %2_%3").arg(k + 1).arg(stages[k].name, stages[k].progress);
    for (int group = 0; group < stageSelectionTabs.size(); ++group) {
        if (tabGroup != -1 && group != tabGroup) continue;
        stageSelectionTabs[group]->Initialize(texts, stage - 1);
        if (currentStageText.HasIndex(group) && stages.HasIndex(stage - 1))
            currentStageText[group]->SetText(QString("Stage %1 - %2").arg(stage).arg(stages[stage - 1].name));
    }
}

void UpdateUI_Campaign::ToggleStageSelectionWindow(bool open) {
    for (const auto& object : stageSelectionWindow) object->SetActive(open);
}
