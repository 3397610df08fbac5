/*
 * Turns a level and a prestige into the path of a frame picture and puts such pictures into the
 * prestige modal. SetPrestige works out the frame and the capped prestige once and hands them to
 * the two setters for the next frames, while GetCurrentFrame does the same sum from the profile
 * alone. PrestigeUp only sends the request; SetUpgraded and Reset switch the modal between its two
 * states.
 */
#include "campaign/rewards/UpdateUI_Prestige.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

struct PrestigeUpSend {
    bool profile = true;
    QString status = "prestigeUp";
    QString os;
};
// A new field must be listed here too, or code that goes through the described members will not
// see it.
BOOST_DESCRIBE_STRUCT(PrestigeUpSend, (), (profile, status, os))

void Show(Picture& image, const QString& path) {
    image.SetSource(path);
    // White undoes the transparent colour that SetPrestige gives a picture while the prestige
    // frame is not worn.
    image.SetColor(Qt::white);
}

}  // namespace

// Whole division, then the limits: level 4 gives 0, level 12 gives 2, and level 50 or more stays
// at 10.
int UpdateUI_Prestige::ConvertLevelToFrame(int level) {
    return std::clamp(level / kLevelsPerFrame, 0, kHighestFrame);
}

int UpdateUI_Prestige::GetNextFrameLevel(int currentLevel) {
    return ConvertLevelToFrame(currentLevel) * kLevelsPerFrame + kLevelsPerFrame;
}

QString UpdateUI_Prestige::FramePath(int prestige, int frame) {
    return QString("Prestige/%1/%2").arg(prestige).arg(frame);
}

Sprite UpdateUI_Prestige::GetCurrentFrame() {
    const auto& profile = Profile::Data();
    return Sprite::Load(
        FramePath(std::min(profile.prestige, kHighestPrestigeShown), ConvertLevelToFrame(profile.level)));
}

void UpdateUI_Prestige::SetPrestige(int level, int prestige, int avatarFrame) {
    const int shown = std::min(prestige, kHighestPrestigeShown);
    const int frame = ConvertLevelToFrame(level);
    const QString path = FramePath(shown, frame);
    for (const Ref<Picture>& image : prestigeFrames) {
        if (avatarFrame == kPrestigeFrameItem) {
            Show(*image, path);
        } else {
            image->SetSource("");
            image->SetColor(QColor(255, 255, 255, 0));
        }
    }
    // Unlike prestigeFrames, this picture shows the frame whichever avatar frame is worn.
    Show(*prestigeUpFrame, path);
    SetNextLevelFrames(frame, shown);
    SetNextPrestigeFrames(shown);
}

void UpdateUI_Prestige::SetNextLevelFrames(int currentFrame, int prestige) {
    const int next = currentFrame >= kHighestFrame ? kHighestFrame : currentFrame + 1;
    for (const Ref<Picture>& image : nextLevelFrames) Show(*image, FramePath(prestige, next));
    // The number comes from the profile's level, not from currentFrame, so the profile must be up
    // to date by now; level 12 gives 15.
    if (nextFrameText) nextFrameText->SetText('@' + QString::number(GetNextFrameLevel(Profile::Data().level)));
}

void UpdateUI_Prestige::SetNextPrestigeFrames(int prestige) {
    for (const Ref<Picture>& image : nextPrestigeFrames) Show(*image, FramePath(prestige + 1, 0));
}

void UpdateUI_Prestige::SetUpgraded() {
    SoundController::Play(Strings::sound_PrestigeUp, Mixers::menuSFX());
    upgradeStates->OpenState(upgradeState_ShowUpgraded);
}

void UpdateUI_Prestige::Reset() {
    upgradeStates->OpenState(upgradeState_ShowBoth);
}

void PrestigeManager::PrestigeUp() {
    static const SpendingRequest kPrestigeUp{"prestigeUp", {"prestigeLevelUp"}};
    Network::Reference->SendOnce(kPrestigeUp, json::Write(PrestigeUpSend{.os = DeviceInfo::GetOS()}));
}
