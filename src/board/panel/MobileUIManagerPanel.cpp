// The side panel: the selected card, what can be done with it, and why not.

#include <boost/describe/enum_to_string.hpp>

#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "board/overlays/AdjustedAttackRecruit.h"
#include "board/overlays/CardCounters.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "prompts/selection/SelectionManager.h"

// Lists the members by name so that json::Write can build the message from them; a member added to
// the struct has to be added here as well.
BOOST_DESCRIBE_STRUCT(MobileUIManager::TeleportSend, (), (game, teleport, name, index))
BOOST_DESCRIBE_STRUCT(MobileUIManager::FocusSend, (), (game, focus, name, index))

namespace {

const QString kAttack = "ATTACK", kRecruit = "RECRUIT", kPlay = "PLAY", kConfirm = "CONFIRM";
constexpr int kEvilTwinScheme = 11;
/// Its attack is the number of twists.
constexpr int kTwistVillainUid = 5004;

/// A villain that takes more than attack points.
struct GuardedVillain {
    int uid, attack;
    const char* reason;
};
// Each attack is the threshold from which the special reason replaces the general one in
// CanAttackSwitch.
constexpr GuardedVillain kGuardedVillains[] = {
    {2000, 4, "You need a Thaumwrights Hero to attack this villain."},
    {2007, 5, "You need a Skill Hero to attack this villain"},
};

// The label that DescribeScheme puts before the evil wins number. A scheme without an entry, such
// as 9, gets the general wording.
QString EvilWinsPrefix(int scheme) {
    static const QHash<int, QString> kPrefixes{
        {1, "Twists Drawn: "},           {2, "Hero Deck Count: "}, {3, "Villains Escaped: "}, {4, "Wounds Left: "},
        {5, "Villagers Carried Away: "}, {6, "Twists Drawn: "},    {7, "Undead Escaped: "},   {8, "Heroes Escaped: "},
    };
    return kPrefixes.value(scheme, "Evil Wins: ");
}

QString NameOf(const SelectionManager& selection) {
    return selection.Object()->Name();
}

// SetVillagerCount takes a negative result to mean that the card is no longer in a slot.
int IndexOf(const SelectionManager& selection) {
    return Gameboard::Reference->GetIndex(selection.Object());
}

bool IsVillain(const QString& cardName) {
    const cardType type = CardDataBase::GetCardType(cardName);
    return type == cardType::Villain || type == cardType::Henchmen;
}

bool SchemeIs(int number) {
    return UISchemeManager::CurrentNumber() == number;
}

bool IsSpectator() {
    return GameState::Reference->gameStateData.isSpectator;
}

/// The officer's flag is that of its ally pile.
bool CanRecruitOfficer(const QString& name) {
    // Ally piles follow the board slots in canRecruit, so pile 0 is read at board::kSlots. A name
    // without a pile gives a negative index and has to stop here, or the sum would land on a board
    // slot.
    const int pile = Gameboard::Reference->GetAlliesIndex(name);
    return pile >= 0 && Player::Reference->isMyTurn() &&
           CanAttackRecruit::Reference->canRecruit.ValueOr(board::kSlots + pile);
}

}  // namespace

// Starts the panel over with just the title and the card. Lines and buttons for a particular card
// are added afterwards, so this has to run before Describe.
void MobileUIManager::ShowCardView(bool selected) {
    states->OpenState("selectedCardTitle");
    states->AddOpenState("selectedCard");
    selectedCardStates->OpenState(selected ? "Selected" : "NotSelected");
    // The badge is not one of the panel's states, so it is hidden by hand; otherwise the previous
    // card's number would stay up.
    vorrak->SetActive(false);
}

void MobileUIManager::DeselectCard() {
    // Static callers may come before the panel exists, in which case there is nothing to reset.
    if (Reference) Reference->ShowCardView(false);
}

void MobileUIManager::ClearSidePanelButtons() {
    if (!Reference) return;
    for (const char* button : {"actionButton", "focusButton", "teleportButton"})
        Reference->states->CloseOneState(button);
}

void MobileUIManager::SetSelectedCard(const QString& cardName) {
    auto& panel = *Reference;
    panel.defaultCardTexture->InitializeCheckEquipped(cardName);
    // Outside a tutorial only the default face changes; the card view that is open stays as it is.
    if (!GameState::Reference->isTutorialGame) return;
    panel.ShowCardView(true);
    panel.selectedCard->InitializeCheckEquipped(cardName);
}

void MobileUIManager::SetSelectedCard(SelectionManager* selection, bool interactWithCard) {
    auto& panel = *Reference;
    Gameboard::Reference->CloseYourTurn();
    // Whichever page is up, the player now wants this card's; only unread reveals stay.
    if (panel.sidePanelStates->currentState != "revealCard") panel.sidePanelStates->OpenState("selectedCard");
    // Clears what the previous card left behind, so the face and the lines below are built on an
    // empty panel.
    panel.ShowCardView(true);

    const location place = selection->currentLocation;
    const bool isNamedByItsRecord = place == location::PromptUI && selection->card;
    // A city space and the decks have no face of their own: they are named after what they are, not after a card.
    if (place == location::citySlot || place == location::villainDeck || place == location::heroDeck)
        panel.selectedCard->InitializeBack(GameState::Reference->currCardBack);
    else
        panel.selectedCard->InitializeCheckEquipped(isNamedByItsRecord ? selection->card->cardName
                                                                       : NameOf(*selection));
    // In a tutorial, a card the player may not interact with shows its face but gets no lines or
    // buttons. In other games the flag makes no difference.
    if (interactWithCard || !GameState::Reference->isTutorialGame) panel.Describe(*selection);
}

// Picks the lines and buttons by where the card lies. Places without a case, PromptUI among them,
// keep the bare card view.
void MobileUIManager::Describe(SelectionManager& selection) {
    switch (selection.currentLocation) {
        case location::City: return DescribeCityCard(selection);
        case location::Mastermind: return DescribeMastermind(selection);
        case location::HQ: return DescribeHQCard(selection);
        case location::Hand: return DescribeHandCard(selection);
        case location::Played: return DescribePlayedCard(selection);
        case location::Scheme: return DescribeScheme();
        case location::Mayor:
        case location::Allies: return SetActionButton(selection, kRecruit);
        case location::villainDeck: return DescribeDeck("villainDeck");
        case location::heroDeck: return DescribeDeck("heroDeck");
        case location::Discard:
        case location::KO:
        case location::Victory: ShowTwistBadge(NameOf(selection)); [[fallthrough]];
        case location::Prompt:
        case location::citySlot:
            // Cards in these places can only answer a prompt, so without one no button is opened.
            if (selection.RespondingToPrompt()) SetActionButton(selection, kConfirm);
            return;
        default: return;
    }
}

void MobileUIManager::DescribeCityCard(SelectionManager& selection) {
    const QString name = NameOf(selection);
    SetActionButton(selection, selection.RespondingToPrompt() ? kConfirm : kAttack);
    SetVillagerCount(selection);
    SetAttack(selection, IndexOf(selection));
    SetCapturedCard(selection);
    ShowVillainAbilities(name);
    // Has to follow SetAttack: both write the same badge, and SetAttack hides it when the attack
    // is unchanged, which would wipe out the twist count.
    ShowTwistBadge(name);
    if (SchemeIs(kEvilTwinScheme) && AttackOverlays::IsATwin(name)) states->AddOpenState("evilTwin");
}

void MobileUIManager::DescribeMastermind(SelectionManager& selection) {
    Write("tacticsCount", "tacticsCountText",
          QString("Tactics Remaining: %1").arg(CardUIMastermindTactics::tacticsCount));
    SetActionButton(selection, selection.RespondingToPrompt() ? kConfirm : kAttack);
    ShowVillainAbilities(NameOf(selection));
    SetVillagerCount(selection);
    // The mastermind has a fixed place in the attack list, so its index does not come from the
    // board as a city card's does.
    SetAttack(selection, board::kMastermindIndex);
}

void MobileUIManager::DescribeHQCard(SelectionManager& selection) {
    const QString name = NameOf(selection);
    ShowHeroAbility(name);
    // While a prompt is open the card is only a possible answer, so recruiting, attacking and
    // teleporting are left out.
    if (selection.RespondingToPrompt()) return SetActionButton(selection, kConfirm);

    // Under this scheme villains can stand in the HQ. They are then described like a city villain,
    // with attack in place of recruit and no teleport.
    if (SchemeIs(schemes::kTraitors) && IsVillain(name)) {
        SetVillagerCount(selection);
        SetActionButton(selection, kAttack);
        SetAttack(selection, IndexOf(selection));
        SetCapturedCard(selection);
        ShowVillainAbilities(name);
    } else {
        SetActionButton(selection, kRecruit);
        SetTeleportButton(selection);
    }
    if (SchemeIs(schemes::kTraitors)) ShowTwistBadge(name);
}

void MobileUIManager::DescribeHandCard(SelectionManager& selection) {
    const QString name = NameOf(selection);
    ShowHeroAbility(name);
    if (selection.RespondingToPrompt()) return SetActionButton(selection, kConfirm);
    // Out of turn the hand card keeps its ability lines but cannot be played or teleported.
    if (!Player::Reference->isMyTurn()) return;
    // A wound is not played; it gets the rest line in place of the play button.
    if (name.toUpper() == "WOUND") return states->AddOpenState("rest");
    SetActionButton(selection, kPlay);
    SetTeleportButton(selection);
}

void MobileUIManager::DescribePlayedCard(SelectionManager& selection) {
    if (selection.RespondingToPrompt()) return SetActionButton(selection, kConfirm);
    SetFocusButton(selection);
    // For a played card this opens the teleport line at most, since the button itself is kept for
    // cards in the hand.
    SetTeleportButton(selection);
}

void MobileUIManager::DescribeScheme() {
    Write("schemeTwistCount", "schemeTwistCount", QString("Scheme Count: %1").arg(CardUISchemeTwist::schemeCount));
    Write("evilWinsCount", "evilWinsCount",
          EvilWinsPrefix(UISchemeManager::CurrentNumber()) + QString::number(CardUIEvilWins::status));
    // Goes into a second label of the line opened just above, so both texts show together.
    Write("evilWinsCount", "evilWinsDescription", CardUIEvilWins::condition);
}

void MobileUIManager::DescribeDeck(const QString& deck) {
    // ShowCardView has just opened the title, which a deck goes without. The deck's own two lines
    // are named after it, for example villainDeckCount and villainDeck.
    states->CloseOneState("selectedCardTitle");
    states->AddOpenState(deck + "Count");
    states->AddOpenState(deck);
}

// Opens the button when the player has the means or when the card answers a prompt, which
// overrides any shortage of points. In the city, at the mastermind, in the HQ and at the mayor a
// refusal is explained in its place. Spectators get neither button nor explanation.
void MobileUIManager::SetActionButton(SelectionManager& selection, const QString& action) {
    if (IsSpectator()) return;
    auto& flags = *CanAttackRecruit::Reference;
    const auto card = selection.Object();
    const location place = selection.currentLocation;
    const bool responding = selection.RespondingToPrompt();
    const auto offer = [&] { Write("actionButton", "actionButtonText", action); };
    // The info line is named after the action, so PLAY opens playInfo; a new action needs a state
    // of that name.
    const auto explain = [&] { states->AddOpenState(action.toLower() + "Info"); };

    // Tested before the general HQ branch, so that a villain standing there is judged by attack
    // points and not by recruit points.
    const bool isHQVillain = place == location::HQ && IsVillain(card->Name());
    if (place == location::City || place == location::Mastermind || isHQVillain) {
        if (flags.CanAttack(card) || responding)
            offer();
        else
            CanAttackSwitch(card->Name());
        if (place == location::City) explain();
        if (place == location::Mastermind) states->AddOpenState("attackMastermindInfo");
    } else if (place == location::HQ || place == location::Mayor) {
        const bool can =
            place == location::HQ ? flags.CanRecruit(card) || flags.CanAttack(card) : CanRecruitOfficer(card->Name());
        if (can || responding)
            offer();
        else
            Write("cantRecruit", "cantRecruitText", "You need more recruit points to recruit this hero.");
        explain();
    } else if (place == location::Allies) {
        // Unlike the HQ, an ally pile gives no reason when the recruit flag is off; the button
        // just stays closed.
        if (flags.CanRecruit(card)) offer();
    } else {
        // What is left, such as a hand card or a prompt answer, has no points to check here.
        offer();
        explain();
    }
}

// Reached when an attack is not possible, so a player who already has the points must lack
// something else. For uid 2000, which takes 4, a currentAttack of 4 gives the hero reason and 3
// gives the general one.
void MobileUIManager::CanAttackSwitch(const QString& cardName) {
    QString reason = "You need more attack points to attack this villain.";
    for (const GuardedVillain& villain : kGuardedVillains) {
        if (cardName == CardDataBase::TitleOfUid(villain.uid) && Player::Reference->currentAttack >= villain.attack)
            reason = villain.reason;
    }
    Write("cantAttack", "cantAttackText", reason);
}

void MobileUIManager::SetVillagerCount(SelectionManager& selection) {
    auto& table = *Gameboard::Reference;
    // The names are states to open, one for each villager, and blank ones are skipped. With
    // namesAlways they open even when no bystander is held, which only the HQ asks for.
    const auto show = [this](const List<Card>& held, const List<QString>& names, bool namesAlways) {
        if (!held.empty())
            Write("villagerCount", "villagerCountText", QString("VILLAGERS CAPTURED: %1").arg(held.size()));
        if (!held.empty() || namesAlways)
            for (const QString& name : names)
                if (!name.isEmpty()) states->AddOpenState(name);
    };

    const int index = IndexOf(selection);
    // Handled ahead of the index check, because the mastermind's lists are not kept by slot.
    if (selection.currentLocation == location::Mastermind)
        return show(table.mBystanderList, table.mastermindVillagers, false);
    // The card has left its slot.
    if (index < 0) return;
    if (selection.currentLocation == location::HQ)
        return show(table.hqBystanderList[index].bystanders, table.HQVillagers(index), true);

    const auto& held = table.cityBystanderList[index].bystanders;
    show(held, table.CityVillagers(index), false);
    // Under this scheme each bystander held adds one point: a villain of attack 3 holding 2 gives
    // 3 + 2 = 5.
    if (!held.empty() && SchemeIs(schemes::kStolenHarvest))
        ShowBadge(held.size() + CardDataBase::GetCardAttack(NameOf(selection)));
}

void MobileUIManager::SetAttack(SelectionManager& selection, int index) {
    if (GameState::Reference->isTutorialGame || !AdjustedAttackRecruit::Reference) return;
    const AdjustedData& adjusted = AdjustedAttackRecruit::Reference->currentData;
    const auto& attacks =
        selection.currentLocation == location::HQ ? adjusted.adjustedAttackHQ : adjusted.adjustedAttack;
    // An index outside the list reads as kUnchanged, the same as a card without an adjustment, and
    // hides the badge.
    const int attack = attacks.ValueOr(index, AdjustedData::kUnchanged);
    if (attack == AdjustedData::kUnchanged)
        vorrak->SetActive(false);
    else
        ShowBadge(attack);
}

void MobileUIManager::ShowTwistBadge(const QString& cardName) {
    if (cardName.compare(CardDataBase::TitleOfUid(kTwistVillainUid), Qt::CaseInsensitive) == 0)
        ShowBadge(CardUISchemeTwist::schemeCount);
}

void MobileUIManager::ShowBadge(int value) {
    vorrak->SetActive(true);
    vorrak->FindBelow<Label>()->SetNumber(value);
    vorrak->FindBelow<Picture>()->SetSource(attackSprites[0]);
}

void MobileUIManager::SetCapturedCard(SelectionManager& selection) {
    const QString captive =
        CardDataBase::GetCapturedCardName(IndexOf(selection), ToText(selection.currentLocation).toLower());
    // No captive leaves both lines closed, as ShowCardView left them.
    if (captive.isEmpty()) return;
    states->AddOpenState("capturedCardTitle");
    states->AddOpenState("capturedCard");
    capturedCard->Initialize(captive);
}

void MobileUIManager::ShowVillainAbilities(const QString& cardName) {
    // The enumerator's own name is the name of the state, so renaming either one alone loses the
    // line.
    for (const villainAbility ability : CardDataBase::GetVillainAbility(cardName))
        if (ability != villainAbility::None) states->AddOpenState(boost::describe::enum_to_string(ability, ""));
}

void MobileUIManager::ShowHeroAbility(const QString& cardName) {
    // Only these two abilities have a line here; a hero with another one adds nothing.
    const heroAbility ability = CardDataBase::GetHeroAbility(cardName);
    if (ability == heroAbility::flying) states->AddOpenState("flying");
    if (ability == heroAbility::focus) states->AddOpenState("focus");
}

void MobileUIManager::Write(const QString& state, const QString& label, const QString& text) {
    states->AddOpenState(state);
    states->GetObjectFromState(state, label)->FindBelow<Label>()->SetText(text);
}

// Relies on the button's object carrying the same name as its state. It also finds a button whose
// line is closed, which ActionButtonPressed needs.
Ref<Button> MobileUIManager::PanelButton(const QString& name) const {
    return states->GetObjectFromState(name, name)->FindBelow<Button>();
}

void MobileUIManager::ActionButtonPressed() {
    const auto selection = SelectionManager::currentlySelectedCard;
    // Both buttons are disabled when pressed and enabled again by the server's answer, so a
    // disabled one means a request is still under way. Acting on a card meanwhile is held back, as
    // the answer may change the hand.
    const bool awaitsAnswer =
        !PanelButton("teleportButton")->IsInteractable() || !PanelButton("focusButton")->IsInteractable();
    if (!selection || awaitsAnswer) return;

    const bool tutorial = GameState::Reference->isTutorialGame;
    const bool tutorialAllows = tutorial && selection->TutorialAllows();
    // Without a prompt the card is played. With one, a normal game sends the card as the answer,
    // while a tutorial moves its script on, and only if the current step allows this card.
    if (!selection->RespondingToPrompt())
        selection->PlayCardAnimation();
    else if (!tutorial)
        Player::Reference->SelectPromptCard(selection->Object());
    else if (tutorialAllows)
        GameTutorial::Reference->ExecutePlayerAction();
    // A press that the tutorial does not allow leaves the buttons up, so the player can try again.
    if (!tutorial || tutorialAllows) ClearSidePanelButtons();
}

void MobileUIManager::SetTeleportButton(SelectionManager& selection) {
    const CardDB* card = CardDataBase::GetCard(NameOf(selection));
    if (!card || !card->teleport) return;
    states->AddOpenState("teleport");
    // Elsewhere the card only says that it can teleport.
    if (selection.currentLocation != location::Hand) return;

    states->AddOpenState("teleportButton");
    auto& onClick = PanelButton("teleportButton")->onClick;
    // One button serves whichever card is selected. Without this, a press would also send the
    // cards selected earlier.
    onClick.RemoveAllListeners();
    onClick.AddListener(this, [this, card = Ref(&selection)] { TeleportButtonPressed(card); });
}

void MobileUIManager::TeleportButtonPressed(SelectionManager* selection) {
    if (!selection) return;
    Network::Reference->SendToGameServer(
        json::Write(TeleportSend{.name = NameOf(*selection), .index = IndexOf(*selection)}));
    // Stops a second request before the answer; ResetTeleportButton undoes it.
    PanelButton("teleportButton")->SetInteractable(false);
    SoundController::Play(Strings::sound_PlayButton, Mixers::ui());
}

void MobileUIManager::ResetTeleportButton(const QString& message) {
    // First, so that a bad index cannot leave the buttons dead for the rest of the match.
    PanelButton("teleportButton")->SetInteractable(true);
    ClearSidePanelButtons();

    const auto answer = json::Read<Teleport>(message);
    // The teleported card leaves the hand through KOCard, at the index the server sent back. The
    // hand is rearranged afterwards, once the card is out of it.
    KOData departure;
    departure.koFrom = "hand";
    departure.cardIndex = answer.index;
    auto& player = *Player::Reference;
    player.KOCard(departure);
    player.RearrangeHand();
    player.teleportWasUsed = answer.teleport;
}

void MobileUIManager::SetFocusButton(SelectionManager& selection) {
    const CardDB* card = CardDataBase::GetCard(NameOf(selection));
    // Having exactly the cost is enough: with a focusCost of 2, a currentRecruit of 2 opens the
    // button and 1 does not.
    if (!card || !card->focus || Player::Reference->currentRecruit < card->focusCost || IsSpectator()) return;

    Write("focusButton", "focusCountText", QString::number(card->focusCost));
    auto& onClick = PanelButton("focusButton")->onClick;
    onClick.RemoveAllListeners();
    onClick.AddListener(this, [this, played = Ref(&selection)] { FocusButtonPressed(played); });
}

void MobileUIManager::FocusButtonPressed(SelectionManager* selection) {
    if (!selection) return;
    Network::Reference->SendToGameServer(
        json::Write(FocusSend{.name = NameOf(*selection), .index = IndexOf(*selection)}));
    SoundController::Play(Strings::sound_PlayButton, Mixers::ui());
    // Also holds back ActionButtonPressed until ResetFocusButton is called.
    PanelButton("focusButton")->SetInteractable(false);
}

// Unlike the teleport reset, this leaves the line and its listener in place, so a card still on
// show can be focused again.
void MobileUIManager::ResetFocusButton() {
    PanelButton("focusButton")->SetInteractable(true);
}
