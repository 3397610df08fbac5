#pragma once

#include "engine/core/Component.h"
#include "match/records/PlayerRecords.h"

class Button;
class ClipPlayer;
class Gameboard;
class GameState;
class Label;
class MoveToPosition;
class Picture;
class PromptManager;
struct Card;

/// The local player's side of the match: the points on screen, the requests that gestures turn into, and the moves of
/// the cards in the hand, the played row and the discard pile. At most one request is outstanding at a time.
class Player : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Player> Reference;

    /// The scene's single instances, found when it has loaded.
    Ref<GameState> gameState;
    Ref<Gameboard> gameBoard;
    Ref<PromptManager> promptManager;

    /// The seat whose turn it is.
    SETTING(int, turn) = 0;
    /// The local seat. `id` is QML's own word.
    SETTING_AS(int, id, seat) = 0;
    /// No request or answer is outstanding.
    SETTING(bool, canRequest) = true;
    SETTING(bool, viewingDiscard) = false;
    SETTING(bool, canRest) = false;
    SETTING(bool, teleportWasUsed) = false;
    SETTING(bool, drawingHand) = false;
    /// The server is playing the whole hand.
    SETTING(bool, playAll) = false;
    SETTING(bool, canPlayFromHand) = true;
    SETTING(int, currentRecruit) = 0;
    SETTING(int, currentAttack) = 0;
    /// Counts the play requests of this turn.
    SETTING(int, playedId) = 0;
    QString attackedVillainName;
    Ref<SceneObject> attackedVillain;
    Ref<SceneObject> currentlyRevealedCard;
    float handSpacing = 1;

    LINKS(Label, recruitTxt);
    LINKS(Label, attackTxt);
    LINKS(Picture, recruitImages);
    /// Two pictures: the normal one, and the one for points that are well spent.
    SETTINGS(QString, recruitSprites);
    OPTIONAL_LINK(ClipPlayer, recruitAnimation);
    OPTIONAL_LINK(ClipPlayer, attackAnimation);
    OPTIONAL_LINK(SceneObject, canRestUI);
    OPTIONAL_LINK(Button, playAllButton);
    OPTIONAL_LINK(Button, reorderButton);
    /// Shown while cards fly to the discard pile.
    OPTIONAL_LINK(SceneObject, discardPileIcon);
    OPTIONAL_LINK(SceneObject, gameSummaryMenu);
    CURVE(slerpToDiscardCuve) = "easeInOut";
    CURVE(otherPlayerPlayedCurve) = "easeOut";
    CURVE(playAllCurve) = "easeInOut";
    CURVE(scaleDownCurve) = "easeIn";

    /// A spectator counts as always being on turn.
    Q_INVOKABLE bool isMyTurn() const;
    bool isHandEmpty() const;

    // Requests.
    void RecruitHero(Ref<SceneObject> card);
    void RecruitAllies(Ref<SceneObject> card);
    void RecruitOfficer();
    void AttackVillain(Ref<SceneObject> card);
    /// Attacks a villain that stands in the HQ.
    void AttackGuildVillain(Ref<SceneObject> card);
    Q_INVOKABLE void AttackMasterMind();
    void CancelAttackMastermind();
    void TryPlayCard(Ref<SceneObject> card);
    Q_INVOKABLE void _PlayAll();
    void SelectPromptCard(Ref<SceneObject> card);

    // Points and permissions. With `animate`, a gain is seen and heard.
    /// Nothing leaves the figure on show.
    void SetStats(std::optional<int> recruit, std::optional<int> attack, bool animate);
    void SetAttack(std::optional<int> attack, bool animate);
    void SetRecruit(std::optional<int> recruit, bool animate);
    void SetWellSpent(bool onOff);
    void SetPlayAll(bool running);
    void TryToMakePlayAllInteractable();
    Q_INVOKABLE void SetCanRequest(bool value) { canRequest = value; }
    Q_INVOKABLE void CanRest(bool value) { canRest = value; }
    Q_INVOKABLE void CanTeleport(bool value) { teleportWasUsed = value; }
    Q_INVOKABLE void SetAttackedVillainActive(bool active);

    // The hand.
    Routine DrawHand(Names names, bool animate);
    void DrawCards(const MaybeNames& names);
    void RearrangeHand();
    /// Ends a reorder whose result the server does not share.
    void ReorderHandCheck(const Names& names);
    void NewHand(const QString& message);
    /// Spreads the villagers that a villain holds.
    Routine FanBystanders(List<Ref<MoveToPosition>> movers);

    // The played row.
    void PlayCard(const PCData& data);
    void CreatePlayed(const Names& names);
    void AddToPlayed(const QString& name);
    void ReorderPlayed();
    void SetPlayedCardsRotation();
    void ResetDoppelGanger(const ::ResetDoppelGanger& data);
    void DiscardPlayedCards();

    // Cards that leave.
    void DiscardCard(const QString& message);
    /// Sends the cards to the discard pile from the last to the first, after `wait` seconds unless that is negative.
    Routine DiscardCardsEnum(List<Card> cards, float wait);
    Routine AddToDiscardStartPosition(AddToDiscard data);
    void KOCard(const KOData& data);
    void KOCardFX(QVector3D position);
    void DestroyCard(const ::DestroyCard& data);
    /// Each index applies to what the ones before it have left.
    void RemoveCardsFromList(List<Card>& cards, const Numbers& indices);
    void RemoveCardsFromList(List<Ref<SceneObject>>& cards, const Numbers& indices);
    void DestroyCards(List<Card>& cards);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Recruit(Ref<SceneObject> card, const QString& name, const QString& extraFields = {});
    void Attack(Ref<SceneObject> card, const QString& action);
    QString MastermindAttackRequest() const;
    /// Closes the bar's windows before the player's own turn changes what lies under them.
    void UncoverBoard();

    Card MakeHandCard(const QString& name);
    void PlayUnreadCard(int index, const PCData& data);
    void PlaceInFan(const Card& card, int index, int count, bool atOnce);

    int IndexOfCardBeingPlayed(const PCData& data) const;
    void PlayOwnCard(const PCData& data);
    void SendToPlayedRow(const Card& card, QVector3D home, const PCData& data);
    void PlayOtherSeatsCard(const PCData& data);
    void TakeBackRefusedPlay();
    QVector3D PlayedPosition(int index) const;

    void QueueDiscardOf(List<Card>& cards);
    void FlyToDiscard(const Card& card);
    void KnockOut(Ref<SceneObject> card);
    void RemoveFromHand(const Numbers& indices);
    void RemoveFromPlayed(const Numbers& indices);
    void RemoveFromDiscard(const Numbers& indices);
};
