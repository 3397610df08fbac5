/*
 * Turns key chords and panel buttons into the fixed cheat texts and passes them to the game server
 * through SendCheat, which drops a text when there is no network object. Each frame of a debug
 * build handles the panel's toggle, then the cheat keys, then brings the right-click components of
 * the HQ and city cards in step with the board. Shift with H or D sends no text from here but
 * calls the player directly.
 */
#include "devtools/cheats/DebugOptions.h"

#include "board/model/Gameboard.h"
#include "catalogue/cards/CardDataBase.h"
#include "devtools/cheats/CheatRequests.h"
#include "devtools/cheats/DebugRightClick.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "match/player/Player.h"
#include "net/connection/Network.h"

namespace {

constexpr int kStarterUid = 0;
constexpr int kStarterCopies = 6;
constexpr float kNoWait = -1;

void SendCheat(const QString& text) {
    if (Network::Reference) Network::Reference->SendToGameServerCheck(text);
}

}  // namespace

void DebugOptions::OnCreated() {
    DO = this;
    debugMenu->SetActive(false);
}

void DebugOptions::OnFrame() {
    if (!Platform::IsDebugBuild()) return;
    if (Input::MouseUp(Qt::LeftButton) && Input::MouseUp(Qt::RightButton)) debugMenu->SetActive(!debugMenu->IsActive());
    CheckInput();
    AttachRightClicks();
}

void DebugOptions::CheckInput() {
    // The build is tested here as well because CheckInput is public and static, so it can be
    // reached without going through OnFrame.
    if (!Platform::IsDebugBuild() || Input::IsTyping()) return;
    if (!Input::KeyHeld(Qt::Key_Shift)) return;
    // The pairs hold references to the namespace's constants, which outlive this call, so building
    // the table each frame copies no text.
    const std::pair<Qt::Key, const QString&> sends[] = {
        {Qt::Key_L, cheats::kLose},         {Qt::Key_W, cheats::kWin},           {Qt::Key_T, cheats::kTie},
        {Qt::Key_S, cheats::kSchemeTwist},  {Qt::Key_B, cheats::kBystander},     {Qt::Key_M, cheats::kMasterStrike},
        {Qt::Key_A, cheats::kAttackPoints}, {Qt::Key_R, cheats::kRecruitPoints}, {Qt::Key_V, cheats::kVictoryPoints},
    };
    for (const auto& [key, text] : sends) {
        if (Input::KeyDown(key)) SendCheat(text);
    }
    const Ref<Player> player = Player::Reference;
    // The texts above go out even without a player; only H and D need one.
    if (!player) return;
    if (Input::KeyUp(Qt::Key_H)) {
        player->DrawHand(Names(kStarterCopies, CardDataBase::TitleOfUid(kStarterUid)), false);
    }
    if (Input::KeyUp(Qt::Key_D)) {
        player->DiscardCardsEnum(player->gameBoard->hand, kNoWait);
        player->DiscardCardsEnum(player->gameBoard->played, kNoWait);
    }
}

void DebugOptions::AttachRightClicks() {
    const Ref<Gameboard> board = Gameboard::Reference;
    if (!board) return;
    // The rows can change between frames, so each slot is looked at again every time. A card keeps
    // one component, which is found again on the next pass, and Initialize runs only when
    // something differs: a card that moves from city slot 2 to slot 3 has its index set to 3 on
    // the next pass. Slots without an object or a name are passed over.
    const auto attach = [](const List<Card>& cards, const QString& location) {
        for (int index = 0; index < cards.size(); ++index) {
            const Ref<SceneObject> card = cards[index].obj;
            if (!card || cards[index].name.isEmpty()) continue;
            Ref<DebugRightClick> click = card->Find<DebugRightClick>();
            if (!click) click = card->Add<DebugRightClick>();
            if (click->index != index || click->name != cards[index].name || click->location != location) {
                click->Initialize(location, cards[index].name, index);
            }
        }
    };
    attach(board->hqList, "hq");
    attach(board->cityList, "city");
}

void DebugOptions::SendAndHide(const QString& text) {
    // A button closes the panel after sending, whereas the cheat keys leave it as it is.
    SendCheat(text);
    debugMenu->SetActive(false);
}

void DebugOptions::ForceWinGame() {
    SendAndHide(cheats::kWin);
}
void DebugOptions::ForceLoseGame() {
    SendAndHide(cheats::kLose);
}
void DebugOptions::ForceTieGame() {
    SendAndHide(cheats::kTie);
}
void DebugOptions::Derp() {
    SendAndHide(cheats::kDerp);
}
void DebugOptions::ForceSchemeTwist() {
    SendAndHide(cheats::kSchemeTwist);
}
void DebugOptions::ForceBystander() {
    SendAndHide(cheats::kBystander);
}
void DebugOptions::ForceMasterStrike() {
    SendAndHide(cheats::kMasterStrike);
}
void DebugOptions::ForceAttackPoints() {
    SendAndHide(cheats::kAttackPoints);
}
void DebugOptions::ForceRecruitPoints() {
    SendAndHide(cheats::kRecruitPoints);
}
void DebugOptions::ForceVictoryPoints() {
    SendAndHide(cheats::kVictoryPoints);
}
void DebugOptions::ForceDrawVillain() {
    SendAndHide(cheats::kDrawVillain);
}
void DebugOptions::ForceAmbush() {
    SendAndHide(cheats::kAmbush);
}
