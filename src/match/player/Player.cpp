// The player's requests and points.

#include "match/player/Player.h"

#include "board/bar/EndTurnButton.h"
#include "board/bar/History.h"
#include "board/bar/UIGameButtons.h"
#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "economy/inventory/Inventory.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "match/player/CardObjects.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "prompts/answers/PromptResponse.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/widgets/AttackMastermind.h"
#include "prompts/widgets/BadActionMessage.h"

namespace {

constexpr int kOfficerUid = 2;
constexpr float kRefusalSeconds = 3;

/// The blanks and quotation marks of each request are as the game server expects them.
void Send(const QString& request) {
    Network::Reference->SendToGameServerCheck(request);
}

// Takes the counter by reference, so the stored total and its labels change together.
void ShowPoints(int& shown, int points, const List<Ref<Label>>& labels) {
    shown = points;
    for (const auto& label : labels) label->SetNumber(points);
}

// The animation is optional, but the sound plays with or without it.
void CelebrateGain(const Ref<ClipPlayer>& animation, const QString& sound) {
    if (animation) animation->Play();
    SoundController::Play(sound, Mixers::ui());
}

}  // namespace

void Player::OnCreated() {
    Reference = this;
    gameState = FindAny<GameState>();
    gameBoard = FindAny<Gameboard>();
    promptManager = FindAny<PromptManager>();
    // The cards that all players share wear the skins of the player whose turn it is.
    CardTexture::equipmentOfOtherTurn = []() -> CardTexture::EquippedTest {
        // Looks the player up at each call instead of capturing this, so the hook copes with a
        // Player that is gone. A null test means that no other player's skins apply.
        const Ref<Player> player = Reference;
        if (!player || player->isMyTurn()) return nullptr;
        // The seat is copied in, so a test handed out during one turn keeps asking about that seat
        // after the turn has passed.
        return [seat = player->turn](int itemId) {
            return Inventory::Reference && Inventory::Reference->IsEquippedAllPlayers(QString::number(itemId), seat);
        };
    };
}

void Player::OnFrame() {
    if (canRestUI && !gameState->isTutorialGame) {
        // Reevaluated each frame, so the button follows the turn, the server's permission and the
        // wounds in hand without being told of changes.
        canRestUI->SetActive(isMyTurn() && canRest && gameBoard->WoundsInHand());
    }
}

bool Player::isMyTurn() const {
    // A spectator passes this test whatever seat is active, so a true result does not prove that
    // the local seat is on turn.
    return gameState->gameStateData.isSpectator || turn == id;
}

void Player::RecruitHero(Ref<SceneObject> card) {
    // The index tells apart heroes of the same name. The extra text starts with its own comma
    // because Recruit appends it straight after the name, as in , "index": 3.
    Recruit(card, card->Name(), QString(R"(, "index": %1)").arg(gameBoard->GetIndex(card)));
}

void Player::RecruitAllies(Ref<SceneObject> card) {
    Recruit(card, card->Name());
}

void Player::RecruitOfficer() {
    Recruit(gameBoard->officer, CardDataBase::TitleOfUid(kOfficerUid));
}

void Player::Recruit(Ref<SceneObject> card, const QString& name, const QString& extraFields) {
    // canRequest allows one request at a time. A refused card goes back to its place, since the
    // player may have dragged it away.
    if (!canRequest) return SendHome(card);
    canRequest = false;
    Send(R"({"game": true, "recruit": true, "name": )" + json::Quote(name) + extraFields + '}');
}

void Player::AttackVillain(Ref<SceneObject> card) {
    Attack(card, "attackVillain");
}

void Player::AttackGuildVillain(Ref<SceneObject> card) {
    Attack(card, "attackVillainGuild");
}

void Player::Attack(Ref<SceneObject> card, const QString& action) {
    if (!canRequest) return;
    canRequest = false;
    // The target is remembered past the request, which lets SetAttackedVillainActive hide or show
    // it later.
    attackedVillainName = card->Name();
    attackedVillain = card;
    Send(QString(R"({"game": true, "%1": true, "index": %2})").arg(action).arg(gameBoard->GetIndex(card)));
}

void Player::AttackMasterMind() {
    // The tutorial performs the attack as a scripted step: no request is sent and canRequest is
    // left alone.
    if (gameState->isTutorialGame) {
        attackedVillain = gameBoard->mastermind;
        if (GameTutorial::Reference) GameTutorial::Reference->ExecutePlayerAction();
        return;
    }
    if (!canRequest) {
        BadActionMessage::Reference->states->OpenStateSetVariables("Prompt", {"You need more attack points"},
                                                                   kRefusalSeconds);
        // The card goes home and its attack widget is removed before PromptDone tells the queue
        // that this prompt is finished.
        CancelAttackMastermind();
        return promptManager->PromptDone();
    }
    canRequest = false;
    attackedVillainName = "mastermind";
    attackedVillain = gameBoard->mastermind;
    Send(MastermindAttackRequest());
}

QString Player::MastermindAttackRequest() const {
    const auto tactics = gameState->currentDropDown ? gameState->currentDropDown->FindBelow<Dropdown>() : nullptr;
    // Without a tactics dropdown, or with "Random" chosen, no tactic is named. Any other choice
    // adds the name and the cheats field.
    if (!tactics || tactics->Text() == "Random") return R"({"game": true, "attackMastermind": true })";
    return R"({"cheats": true, "game": true, "attackMastermind": true, "name": )" + json::Quote(tactics->Text()) + '}';
}

void Player::CancelAttackMastermind() {
    if (!gameBoard->mastermind) return;
    SendHome(gameBoard->mastermind);
    if (const auto tactics = gameBoard->mastermind->Find<AttackMastermind>()) tactics->DestroyAttackMastermind();
}

void Player::TryPlayCard(Ref<SceneObject> card) {
    if (!isMyTurn() || !card) return;
    // Compares objects, not names, so two copies of one card stay distinct. A card already marked
    // as played is not found, which stops a second tap from sending it again.
    const auto entry =
        std::ranges::find_if(gameBoard->hand, [&](const Card& held) { return held.obj == card && !held.played; });
    if (entry == gameBoard->hand.end()) return;
    entry->played = true;
    canRequest = false;
    canPlayFromHand = false;
    // Each play gets a fresh number, stored on the card's selection and sent along, so that both
    // sides can refer to the same play.
    ++playedId;
    if (const auto selection = SelectionOf(card)) selection->playedId = playedId;
    // The index is the card's position in the hand list, counted from zero. Playing the third card
    // as play 7 sends "cardIndex": 2 and "playedId": 7.
    Send(QString(R"({"game": true, "playCard": true, "cardIndex": %1, "playedId": %2})")
             .arg(entry - gameBoard->hand.begin())
             .arg(playedId));
}

void Player::_PlayAll() {
    // Refused while the turn is ending, while a server prompt is open, or out of turn.
    if (EndTurnButton::Reference->IsEnding() || promptManager->isCurrentPromptServer() || !isMyTurn()) return;
    History::AddToHistory("", "PlayAll", -1);
    // Here the values are the string "true" and not the boolean that the other requests send.
    Send(R"({"game": "true", "playAll": "true"})");
}

void Player::SetPlayAll(bool running) {
    playAll = running;
    if (playAllButton) playAllButton->SetInteractable(!running);
    // The flag and the button change on anyone's turn; the end-turn button, side panel and card
    // selections are touched just on the player's own.
    if (!isMyTurn()) return;
    gameBoard->endTurnButton->SetInteractable(!running);
    if (running) {
        MobileUIManager::ClearSidePanelButtons();
    } else {
        SelectionManager::SetAll();
    }
}

void Player::TryToMakePlayAllInteractable() {
    // Leaves the button disabled while a play-all is still running, so callers need not check.
    if (playAllButton && !playAll) playAllButton->SetInteractable(true);
}

void Player::SelectPromptCard(Ref<SceneObject> card) {
    PromptResponse::Reference->SelectPromptCard(card);
}

// An empty value leaves that counter as it is: with no attack and a recruit of 4, just the recruit
// display changes.
void Player::SetStats(std::optional<int> recruit, std::optional<int> attack, bool animate) {
    UncoverBoard();
    SetAttack(attack, animate);
    SetRecruit(recruit, animate);
}

void Player::UncoverBoard() {
    // Closing makes a sound, so only what is open is closed.
    const Ref<UIGameButtons> bar = UIGameButtons::Reference;
    // An empty currentState means that nothing is open.
    if (isMyTurn() && !bar->uiStates->currentState.isEmpty()) bar->CloseSettingsMenu();
}

void Player::SetAttack(std::optional<int> attack, bool animate) {
    if (!attack) return;
    // The comparison must come before ShowPoints overwrites the old total. Going from 3 to 5
    // celebrates; from 5 to 3, or 5 to 5, just sets the labels.
    if (animate && *attack > currentAttack) CelebrateGain(attackAnimation, Strings::sound_GainAttack);
    ShowPoints(currentAttack, *attack, attackTxt);
}

void Player::SetRecruit(std::optional<int> recruit, bool animate) {
    if (!recruit) return;
    if (animate && *recruit > currentRecruit) CelebrateGain(recruitAnimation, Strings::sound_GainRecruit);
    ShowPoints(currentRecruit, *recruit, recruitTxt);
    // CanFocus is given the new total after each change, losses included, since what can be paid
    // for depends on it.
    if (CanFocus::CF) CanFocus::CF->SetCanFocus(*recruit);
}

void Player::SetWellSpent(bool onOff) {
    // The flag serves as an index, false for the first sprite and true for the second, so
    // recruitSprites needs both entries in that order.
    for (const auto& icon : recruitImages) icon->SetSprite(Sprite::Load(recruitSprites[onOff]));
}

void Player::SetAttackedVillainActive(bool active) {
    // Does nothing before the first attack, or when the remembered card no longer exists.
    if (attackedVillain) attackedVillain->SetActive(active);
}
