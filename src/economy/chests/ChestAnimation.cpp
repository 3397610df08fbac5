/*
 * Steps a chest through its opening, one step per tap. SetSelectedChest shows the shut picture,
 * each ChestAnimation call advances animationIndex, and the last one starts the delay before the
 * callback. Selecting a chest does not set the index back, so ResetChestAnimation must run before
 * another chest can be tapped open.
 */
#include "economy/chests/ChestAnimation.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/picture/Picture.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"

namespace {

const QStringList kGenericSteps = {"UI/Image_Chest_Closed", "UI/Image_Chest_Opened_Half", "UI/Image_Chest_Opened"};
const QStringList kStepSounds = {Strings::sound_ChestStep1, Strings::sound_ChestStep2, Strings::sound_ChestStep3};

}  // namespace

// For "Common" and "Brusk", step 0 gives common_Brusk in the chest folder, and step 2 gives
// animation/common_Brusk_2 below it.
QString UpdateUI_ChestAnimation::PictureName(const QString& type, const QString& name, int step) {
    const QString chestName = type.toLower() + '_' + name;
    if (step == 0) return Strings::folder_Chests + '/' + chestName;
    return QString("%1/animation/%2_%3").arg(Strings::folder_Chests, chestName).arg(step);
}

bool UpdateUI_ChestAnimation::IsGeneric() const {
    const QString& name = selectedChest.chestName;
    // The joined text is "_" just when type and name are both empty.
    return name == "Brusk" || name == "Event Chest" || (selectedChest.chestType.toLower() + '_' + name) == "_";
}

void UpdateUI_ChestAnimation::SetSelectedChest(const chest& selected) {
    selectedChest = selected;
    SetChestSprites();
}

void UpdateUI_ChestAnimation::SetChestSprites() {
    const QString path = IsGeneric() ? kGenericSteps[0] : PictureName(selectedChest.chestType, selectedChest.chestName);
    for (const auto& picture : chestAnimation) {
        if (const auto clips = picture->Find<ClipPlayer>()) clips->Rewind();
        picture->SetSource(path);
    }
}

void UpdateUI_ChestAnimation::ResetChestAnimation() {
    animationIndex = 0;
    selectedChest = chest();
    // Without this, a callback still waiting from the third tap would fire after the reset.
    CancelDelayed("finished");
    SetChestSprites();
}

void UpdateUI_ChestAnimation::ChestAnimation(int chestIndex, std::function<void()> finished) {
    // Taps 1 to 3 run with steps 0 to 2. At index 3 the call returns before it replaces the stored
    // callback.
    if (animationIndex >= kTaps) return;
    onFinished = std::move(finished);
    const auto picture = chestAnimation.ValueOr(chestIndex);
    const int step = animationIndex;
    // A missing picture skips only the visuals; the sound and the count go on, so the callback
    // still comes.
    if (picture) {
        if (const auto clips = picture->Find<ClipPlayer>()) clips->Play(QString("ChestTap_%1").arg(step));
        picture->SetSource(IsGeneric() ? kGenericSteps[step]
                                       : PictureName(selectedChest.chestType, selectedChest.chestName, step));
    }
    SoundController::Play(kStepSounds[step], Mixers::menuSFX());
    if (++animationIndex == kTaps)
        After(
            chestInvokeTime, [this] { OnAnimationFinished(); }, "finished");
}

void UpdateUI_ChestAnimation::OnAnimationFinished() {
    if (onFinished) onFinished();
}
