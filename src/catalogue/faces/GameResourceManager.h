#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

/// The cosmetics that each seat of the running match has equipped, loaded once at set-up. Lists are by seat; a slot
/// whose picture does not exist is empty, and ids beyond the last slot are ignored.
class GameResourceManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int kSeats = 5;
    static constexpr int kHighestPrestige = 13;
    static inline Ref<GameResourceManager> Reference;

    List<Sprite> cardBackList = List<Sprite>(kSeats);
    List<Sprite> gameBoardList = List<Sprite>(kSeats);
    List<Sprite> gameBoardSidePanelList = List<Sprite>(kSeats);
    List<Sprite> avatarList = List<Sprite>(kSeats);
    List<Sprite> avatarFrameList = List<Sprite>(kSeats);
    List<Sprite> prestigeFrameList = List<Sprite>(kSeats);
    List<int> attackEffectsList;
    List<int> recruitEffectsList;

    void LoadAvatars(const List<int>& ids);
    void LoadAvatarFrames(const List<int>& ids);
    /// Caps the caller's `prestige` at the highest that has frames. A missing entry counts as 0.
    void LoadPrestigeFrames(const List<int>& levels, List<int>& prestige);
    void LoadCardBacks(const List<int>& ids);
    void LoadGameBoards(const List<int>& ids);

    // The first loaded picture whose name contains the id.
    Sprite GetCardBack(int id) const { return WithId(cardBackList, id); }
    Sprite GetGameBoard(int id) const { return WithId(gameBoardList, id); }
    Sprite GetGameBoardSidePanel(int id) const { return WithId(gameBoardSidePanelList, id); }
    Sprite GetAvatars(int id) const { return WithId(avatarList, id); }
    Sprite GetAvatarFrames(int id) const { return WithId(avatarFrameList, id); }
    Sprite GetPrestigeFrames(int id) const { return WithId(prestigeFrameList, id); }

    /// Which of a prestige's frames, 0 to 10, goes with a level.
    static int FrameOfLevel(int level) { return std::clamp(level / 5, 0, 10); }

protected:
    void OnCreated() override { Reference = this; }

private:
    static Sprite WithId(const List<Sprite>& pictures, int id);
};
