// The seats round the board: their portraits and points, whose turn it is, and who is watching.

#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "lobby/score/GameStarManager.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "prompts/queue/PromptManager.h"

namespace {

/// A player with the default frame wears that of their prestige instead.
constexpr int kDefaultFrame = 90000;
constexpr int kMatWithWhiteText = 30001;
constexpr QVector2D kTurnArrowOffset{0, -50};

// The seat's States component keeps the named objects, so a label is found by the name it is
// registered under there, not by its place in the seat.
Ref<Label> SeatLabel(SceneObject& seat, const QString& name) {
    return seat.Find<States>()->GetObject(name).As<Label>();
}

// An empty sprite also turns the picture transparent, so a missing frame is hidden through its
// colour while its object stays active. The white tint has to come back with the next real sprite,
// or that would stay invisible.
void ShowFrame(const SceneObject& seat, const QString& name, const Sprite& frame) {
    const auto picture = seat.Descendant(name).As<Picture>();
    picture->SetSprite(frame);
    picture->SetColor(frame ? Qt::white : Qt::transparent);
}

// Called when the names arrive and again when the spectator mode is set, because both change what
// stands in this corner of the rules: the bar belongs to a game with a single seat that is not the
// tutorial.
void ShowStarBar(int seats) {
    const auto& state = *GameState::Reference;
    if (state.starVPUI) state.starVPUI->SetActive(seats == 1 && !state.isTutorialGame);
}

// The bar follows the first seat's points alone. The test for an empty list has to stand before
// the look at points[0], and a first entry that counts as none leaves the bar as it was.
void UpdateCampaignStars(const List<int>& points) {
    if (GameState::Reference->isCampaignGame && GameStarManager::Reference && !points.empty() &&
        !Figures::IsNone(points[0]))
        GameStarManager::Reference->UpdateVPBar(points[0]);
}

}  // namespace

// The order matters. The looks are loaded first because ShowSeatPortrait reads the loaded sprites,
// and the ids go into the game state before SwitchViews, which looks up the seat's card back and
// mat there. The board ends up dressed for the local player's seat.
void Gameboard::SetUpCardsAndBoard(const List<int>& cards, const List<int>& boards, const List<int>& avatars,
                                   const List<int>& frames, const List<int>& levels, List<int> prestiges) {
    auto& looks = *GameResourceManager::Reference;
    looks.LoadCardBacks(cards);
    looks.LoadGameBoards(boards);
    looks.LoadAvatars(avatars);
    looks.LoadAvatarFrames(frames);
    looks.LoadPrestigeFrames(levels, prestiges);

    auto& state = *GameState::Reference;
    state.cardBackIDs = cards;
    state.gameBoardIDs = boards;
    state.avatarIDs = avatars;
    state.avatarFrameIDs = frames;

    // Runs over the board's full number of seats, so a list of frames that is shorter is read
    // through ValueOr instead of by index.
    for (int seat = 0; seat < board::kSeats; ++seat) ShowSeatPortrait(seat, frames.ValueOr(seat));
    SwitchViews(Player::Reference->id);
}

// A seat without a loaded avatar keeps the picture it has. The two frame pictures are set
// together, one of them always to an empty sprite, so that two frames never lie on top of each
// other.
void Gameboard::ShowSeatPortrait(int seat, int frameId) {
    const auto& looks = *GameResourceManager::Reference;
    if (const Sprite& avatar = looks.avatarList[seat]) Picture::Of(usernames[seat])->SetSprite(avatar);

    const Sprite &frame = looks.avatarFrameList[seat], &prestige = looks.prestigeFrameList[seat];
    // With frame id 90000 and both sprites loaded, the prestige frame shows and the ordinary one
    // is cleared. With 90001, or with 90000 and no prestige sprite, it is the other way round.
    // Without an ordinary sprite neither shows.
    const bool wearsPrestige = frame && frameId == kDefaultFrame && prestige;
    ShowFrame(*usernames[seat], "Image_Avatar_Frame", wearsPrestige ? Sprite() : frame);
    ShowFrame(*usernames[seat], "Image_Prestige_Frame", wearsPrestige ? prestige : Sprite());
}

void Gameboard::SetAttackRecruitFX(const List<int>& attackEffects, const List<int>& recruitEffects) {
    GameResourceManager::Reference->attackEffectsList = attackEffects;
    GameResourceManager::Reference->recruitEffectsList = recruitEffects;
}

void Gameboard::SetUsernames(int /*turn*/, const List<QString>& seatNames, const List<int>& points) {
    names = seatNames;
    // Names past the board's seats stay in the list but get no portrait. The local player's seat
    // is found in this loop, by comparing names with the profile's display name; with no match the
    // id stays what it was.
    for (int seat = 0; seat < std::min(names.size(), board::kSeats); ++seat) {
        usernames[seat]->SetActive(true);
        SeatLabel(*usernames[seat], "nameText")->SetText(names[seat]);
        ShowSeatPoints(seat, points.ValueOr(seat));
        if (names[seat] == Profile::Data().displayname) Player::Reference->id = seat;
    }
    ShowStarBar(names.size());
    UpdateCampaignStars(points);
    // Has to follow the loop, which may just have changed the player's id.
    addToDiscardParent->OpenState(Player::Reference->id);
}

// Points that count as none leave the old number on show, and a seat outside the row is ignored,
// so callers may pass a list longer than the row.
void Gameboard::ShowSeatPoints(int seat, int points) {
    if (Figures::IsNone(points)) return;
    if (usernames.HasIndex(seat)) SeatLabel(*usernames[seat], "vpText")->SetNumber(points);
}

void Gameboard::UpdatePlayerVictoryPoints(const List<int>& points) {
    for (int seat = 0; seat < points.size(); ++seat)
        if (!Figures::IsNone(points[seat])) ShowSeatPoints(seat, points[seat]);
    UpdateCampaignStars(points);
}

// An absent list becomes an empty one: the loop then does nothing and UpdateCampaignStars stops at
// its own test for empty. A negative entry leaves that seat's label alone.
void Gameboard::SetVictoryPointsForAllPlayers(const VictoryPoints& data) {
    const List<int> points = data.victoryPoints.value_or(List<int>());
    for (int seat = 0; seat < points.size(); ++seat)
        if (points[seat] >= 0) ShowSeatPoints(seat, points[seat]);
    UpdateCampaignStars(points);
}

// Swaps the player's controls for the spectator's, or back. The tutorial returns before anything
// changes, so it keeps its own arrangement of buttons.
void Gameboard::SetSpectator(bool isSpectator) {
    const auto& state = *GameState::Reference;
    if (state.isTutorialGame) return;

    spectatorExitButton->SetActive(isSpectator);
    spectatorTimerObject->SetActive(isSpectator);
    endTurnButton->SetActive(!isSpectator);
    state.playAllStates->Object()->SetActive(!isSpectator);
    ShowStarBar(state.gameStateData.usernames.size());
    for (const SpectatorStruct& spectator : state.gameStateData.spectators)
        spectatorsList.push_back(spectator.username);
    SetSpectatorCount();
}

// Everything shown here is worked out from spectatorsList, so code that changes the list has to
// call this afterwards.
void Gameboard::SetSpectatorCount() {
    const int count = spectatorsList.size();
    spectatorsCountText->SetNumber(count);
    spectatorsCountTextPlayer->SetNumber(count);

    // The counter and the help button take turns: a player who is being watched sees the counter,
    // while someone who is a spectator keeps the help button however many others watch.
    const bool isWatched = count > 0 && !GameState::Reference->gameStateData.isSpectator;
    helpButton->SetActive(!isWatched);
    spectatorsCountTextPlayer->Parent()->SetActive(isWatched);

    spectatorSidePanelCountText->SetText(QString("You have %1 spectator%2").arg(count).arg(count > 1 ? "s" : ""));
    QString lines;
    for (const QString& name : spectatorsList) lines += name + '\n';
    spectatorSidePanelUserNamesText->SetText(lines);
}

// Leaving is handled before joining, so a message that carries both ends with the name on the
// list. A second join of a name already there adds nothing, which keeps the count right.
void Gameboard::UpdateSpectators(const QString& message) {
    Log::Test({"UpdateInGameSpectators"}, Strings::feature_Spectator);
    const auto change = json::Read<SpectatorStruct>(message);
    if (change.leave) {
        Log::Test({"Leave: " + change.username}, Strings::feature_Spectator);
        spectatorsList.Remove(change.username);
    }
    if (change.join) {
        Log::Test({"Join: " + change.username}, Strings::feature_Spectator);
        if (!spectatorsList.Contains(change.username)) spectatorsList.push_back(change.username);
    }
    SetSpectatorCount();
}

// Dresses the whole board for one seat. An id of 0 means no choice, and loads back 10000 or mat
// 30000 directly rather than through the loaded looks. The rare cards and the pile viewer then
// follow the same seat.
void Gameboard::SwitchViews(int seat) {
    auto& state = *GameState::Reference;
    const auto& looks = *GameResourceManager::Reference;
    const int backId = state.cardBackIDs.ValueOr(seat), matId = state.gameBoardIDs.ValueOr(seat);
    state.currCardBack = backId == 0 ? Sprite::Load("CardBacks/10000") : looks.GetCardBack(backId);
    state.currGameBoard = matId == 0 ? Sprite::Load("GameBoards/30000") : looks.GetGameBoard(matId);
    state.currSidePanel->SetSprite(looks.GetGameBoardSidePanel(matId));

    const auto boardText = Object()->Descendant("GameBoard Text");
    boardText->Find<States>()->OpenState(matId == kMatWithWhiteText ? "White" : "Black");
    // A portrait screen has no mat of its own.
    gameBoardAspectRatioStates->OpenState(std::max(DeviceInfo::RatioCheck(), 0));
    // The picture belongs to the state opened just above, so that state has to be open before the
    // mat's texture is set; otherwise the texture would go to the layout being left.
    Picture::Of(gameBoardAspectRatioStates->GetObjectFromCurrentState(0))->SetTexture("_MainTex", state.currGameBoard);
    for (const auto& back : state.cardBacks) Picture::Of(back)->SetSprite(state.currCardBack);

    SwitchHQRareCards(seat);
    ViewPiles::Reference->GetPileData(seat);
}

// Takes the seat from Player, so the player's turn must be up to date before this is called. In
// the tutorial the end-turn button keeps whatever setting it had.
void Gameboard::SetTurn(float turnTime, bool showMyTurn) {
    auto& state = *GameState::Reference;
    const auto& player = *Player::Reference;
    state.turnTimer = turnTime;
    if (!state.isTutorialGame) endTurnButton->SetInteractable(player.isMyTurn());
    SwitchViews(player.turn);
    if (state.currentPlayerName) state.currentPlayerName->SetText(names.ValueOr(player.turn));

    state.playAllStates->OpenState(player.isMyTurn() ? "PlayAll" : "Reorder");
    // On the player's own turn the sound plays even when showMyTurn is false; that flag governs
    // the banner alone. In a game with one name, or for a spectator, there is neither.
    if (!player.isMyTurn()) {
        CloseYourTurn();
    } else if (names.size() > 1 && !state.gameStateData.isSpectator) {
        SoundController::Play(Strings::sound_YourTurn, Mixers::gameState());
        if (showMyTurn) state.playerNameStates->OpenState("your turn");
    }
    // Still needed after CloseYourTurn, which returns early when the avatars are already on show
    // and then leaves the arrow at the previous seat.
    ShowTurnAvatars();
}

void Gameboard::CloseYourTurn() {
    auto& display = *GameState::Reference->playerNameStates;
    if (display.currentState == "avatars") return;
    display.OpenState("avatars");
    ShowTurnAvatars();
}

void Gameboard::ShowTurnAvatars() {
    const int seat = Player::Reference->turn;
    if (!usernames.HasIndex(seat)) return;
    // The arrow becomes a child of the seat, so the offset set next is measured from that seat and
    // is the same for whichever one has the turn. A turn outside the row leaves the arrow where it
    // was.
    turnArrow->SetParent(usernames[seat], false);
    turnArrow->SetAnchoredPosition(kTurnArrowOffset);
}

// Worked out afresh from the live state and never stored, so a caller has to ask again when a
// prompt opens or closes or the turn passes.
bool Gameboard::canShowPowerUpsButton() const {
    const auto& state = *GameState::Reference;
    return state.gameStateData.enablePowerUp && !state.isTutorialGame && !state.gameStateData.isSpectator &&
           !PromptManager::Reference->isPromptActive() && Player::Reference->isMyTurn();
}
