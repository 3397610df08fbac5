/*
 * Dresses the campaign map for the normal or the epic campaign by swapping picture sources and
 * showing or hiding frames. ToggleEpicCampaign stores the choice in CampaignManager and then runs
 * the setters, which read it back from there. Backgrounds and hero canvases depend instead on the
 * stage of the current setup, so that setup must be in place before they run.
 */
#include "campaign/map/EpicCampaignManager.h"

#include "campaign/levels/CampaignManager.h"
#include "engine/picture/Picture.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"

using namespace Strings;

namespace {

// The position is the world order that SetMMAvatars relies on, and the text is part of the picture
// path, so neither order nor spelling can change alone.
const QStringList kMastermindsInWorldOrder = {"YsmayMindtwist", "ZurmMirebane", "ZelvaneExilebrand", "CindraxStormmaw",
                                              "Jowlsy",         "Quessa",       "Kalthis",           "Xandrel"};
const QStringList kPages = {"Core", "Amberfell", "Lanterns"};

}  // namespace

bool EpicCampaignManager::Epic() const {
    return CampaignManager::Reference->epicCampaign;
}

// The flag must be stored before the setters run, since the avatars, frames and leaderboard button
// take their look from it.
void EpicCampaignManager::ToggleEpicCampaign(bool epic) {
    CampaignManager::Reference->epicCampaign = epic;
    SetBackgrounds();
    SetMMAvatars();
    SetHeroCanvases();
    SetLeaderboardButton();
    if (epicButtonStates) epicButtonStates->OpenState(epic ? "normal" : "epic");
}

void EpicCampaignManager::SetBackgrounds() {
    const int stage = CampaignManager::Reference->currentSetup.stage;
    // The space belongs to the picture name: stage 1 loads "Core", stage 2 "Core 2".
    const QString suffix = stage < 2 ? QString() : ' ' + QString::number(stage);
    Log::Test({feature_CampaignStages}, "epicString: " + suffix);
    Log::Test({feature_CampaignStages}, "stage: " + QString::number(stage));
    // Stops at the shorter of the two lists, so a scene with fewer images is fine.
    for (int k = 0; k < kPages.size() && k < expansionBackgroundImages.size(); ++k)
        expansionBackgroundImages[k]->SetSource(folder_CampaignBGs + '/' + kPages[k] + suffix);
}

void EpicCampaignManager::SetMMAvatars() {
    const QString suffix = Epic() ? " Epic" : "";
    // Two neighbouring images share a mastermind: images 0 and 1 take the first name, image 5
    // takes 5 / 2 = 2, the third. Images beyond twice the number of names keep their source.
    for (int k = 0; k < mmAvatarImages.size() && k / 2 < kMastermindsInWorldOrder.size(); ++k)
        mmAvatarImages[k]->SetSource(folder_HeroProfilePics + '/' + kMastermindsInWorldOrder[k / 2] + suffix);
    for (const auto& frame : mmEpicFrames) frame->SetActive(Epic());
    for (const auto& frame : levelEpicFrames) frame->SetActive(Epic());
}

void EpicCampaignManager::SetHeroCanvases() {
    const bool firstStage = CampaignManager::Reference->currentSetup.stage == 1;
    for (const auto& canvas : heroCanvases) canvas->SetActive(firstStage);
}

void EpicCampaignManager::SetLeaderboardButton() {
    if (leaderboardImage) leaderboardImage->SetSource(Epic() ? "UI/Button_Leaderboard_Epic" : "UI/Button_Leaderboard");
}

// The lock is the inverse of the argument: true hides it.
void EpicCampaignManager::SetEpicButtonLock(bool open) {
    if (epicButtonLock) epicButtonLock->SetActive(!open);
}

void EpicCampaignManager::SetLevelBackground(Picture& image, const QString& name) {
    image.SetSource(folder_CampaignBGs + '/' + name);
}
