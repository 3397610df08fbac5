/*
 * Fills the per-seat picture lists from lists of ids or levels in which the position is the seat,
 * and finds a picture again by looking for its id in the picture's name. The loaders don't depend
 * on one another. Each writes just the slots that its input covers, so a shorter list leaves the
 * later slots as they were.
 */
#include "catalogue/faces/GameResourceManager.h"

#include "catalogue/faces/BundledPicture.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"

namespace {

// Keeps the loaders within the fixed slots: seven ids give 5, three give 3.
int SeatsIn(const List<int>& ids) {
    return std::min(ids.size(), GameResourceManager::kSeats);
}

void LoadEach(List<Sprite>& pictures, const QString& folder, const List<int>& ids) {
    for (int seat = 0; seat < SeatsIn(ids); ++seat)
        pictures[seat] = Sprite::Load(folder + '/' + QString::number(ids[seat]));
}

}  // namespace

void GameResourceManager::LoadAvatars(const List<int>& ids) {
    LoadEach(avatarList, Strings::folder_Avatars, ids);
}

void GameResourceManager::LoadAvatarFrames(const List<int>& ids) {
    LoadEach(avatarFrameList, Strings::folder_AvatarFrames, ids);
}

void GameResourceManager::LoadPrestigeFrames(const List<int>& levels, List<int>& prestige) {
    for (int seat = 0; seat < SeatsIn(levels); ++seat) {
        // The write stays inside the caller's list, because a missing entry counts as 0 and never
        // passes this test. Prestige 15 at level 37 is stored as 13 and loads "Prestige/13/7".
        if (prestige.ValueOr(seat) > kHighestPrestige) prestige[seat] = kHighestPrestige;
        prestigeFrameList[seat] =
            Sprite::Load(QString("Prestige/%1/%2").arg(prestige.ValueOr(seat)).arg(FrameOfLevel(levels[seat])));
    }
}

void GameResourceManager::LoadCardBacks(const List<int>& ids) {
    LoadEach(cardBackList, Strings::folder_CardBacks, ids);
}

void GameResourceManager::LoadGameBoards(const List<int>& ids) {
    // The board's picture depends on the screen's ratio class, the side panel's does not: id 7 in
    // class 1 asks for "7_1" and "7_side".
    const QString aspectClass = QString::number(DeviceInfo::RatioCheck());
    for (int seat = 0; seat < SeatsIn(ids); ++seat) {
        const QString id = QString::number(ids[seat]);
        gameBoardList[seat] = LoadBundledPicture(Strings::folder_GameBoards, id + '_' + aspectClass);
        gameBoardSidePanelList[seat] = LoadBundledPicture(Strings::folder_GameBoards, id + "_side");
    }
}

Sprite GameResourceManager::WithId(const List<Sprite>& pictures, int id) {
    for (const Sprite& picture : pictures)
        if (picture.Name().contains(QString::number(id))) return picture;
    return {};
}
