// Starting a hosted match, its seats, and leaving it. The game server owns the seats and announces every change.

#include "campaign/levels/LevelSetup.h"
#include "catalogue/cards/Character.h"
#include "engine/widgets/Button.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/LobbyType.h"
#include "lobby/options/MatchOptions.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/picker/ChooseHeroesVillains.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/SeatCells.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/transition/StartGameTransition.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

// Gathers names for the start transition. A random or absent pick leaves its name empty; the
// request to the server is built separately in CreatePrivateMatch.
LevelSetup PrivateMatchSettings::Describe() const {
    LevelSetup setup;
    if (mastermind && !mastermindRandom) setup.mastermind = mastermind->name;
    if (scheme && !schemeRandom) setup.scheme = scheme->cardName;
    setup.heroes = ChooseHeroesVillains::Reference->selectedHeroNames;
    setup.villains = ChooseHeroesVillains::Reference->selectedVillainNames;
    return setup;
}

// Shows the transition first and creates the match from its callback, the reverse of the friends'
// path, where the match already exists when the transition starts.
void PrivateMatchSettings::StartSoloMatch() {
    constexpr int kPortraits = 3;
    LevelSetup setup = Describe();
    setup.players = {Profile::Data().displayname};
    setup.avatars = {QString::number(Profile::Data().avatar)};
    // Pads or cuts the portraits to three: two chosen heroes gain one "Random", and of five the
    // first three are shown. This affects the copy in setup, so the request still carries the full
    // selection.
    setup.heroes.resize(kPortraits, "Random");
    setup.villains.resize(kPortraits, "Random");
    SetTransition(setup, [this] { CreatePrivateMatch(); });
}

void PrivateMatchSettings::StartPrivateMatch() {
    LevelSetup setup = Describe();
    setup.players = players;
    setup.avatars = playerAvatars;
    SetTransition(setup, [] { Network::Reference->StartPrivateMatch(); });
    // The transition has been given its players from setup by now, and the callback does not read
    // the seats, so they can be emptied. ClearPlayers keeps the number of seats.
    ClearPlayers();
}

void PrivateMatchSettings::SetTransition(const LevelSetup& data, std::function<void()> onClosed) {
    StartGameTransition& transition = *StartGameTransition::Make();
    transition.SetPlayers(data.players, data.avatars);
    transition.SetVillains(data.villains);
    transition.SetHeroes(data.heroes);
    transition.SetObject("mm_avatar", Strings::folder_Campaign, data.mastermind);
    transition.SetObject("scheme_avatar", Strings::folder_Campaign, data.scheme);
    transition.ShowTransition(std::move(onClosed));
}

void PrivateMatchSettings::CreatePrivateMatch() {
    // A random pick is sent as "*", a definite one as its number in text: a pick of 4 becomes "4".
    const QString mastermindText = mastermindRandom ? "*" : QString::number(mastermindPick);
    const QString schemeText = schemeRandom ? "*" : QString::number(schemePick);
    const bool specialVillagers = PlayerPrefCheck::CheckPlayerPref(UpdateUI_MatchOptions::kSpecialVillagers);
    const ChooseHeroesVillains& chosen = *ChooseHeroesVillains::Reference;

    // Whoever creates the match is its host, in solo play as well.
    UpdateUI_InviteFriends::Reference->isHost = true;
    if (solo) {
        // The advanced rules matter to solo matches alone and are expressed through the lobby type
        // rather than a separate argument.
        const bool advanced = PlayerPrefCheck::CheckPlayerPref(UpdateUI_MatchOptions::kAdvancedSolo);
        Network::Reference->CreateSoloMatch(mastermindText, schemeText, advanced ? kAdvancedSoloLobby : kSoloLobby,
                                            chosen.selectedHeroNames, chosen.selectedVillainNames,
                                            chosen.selectedHenchmenNames, chosen.selectedAlliesNames, specialVillagers);
    } else {
        Network::Reference->CreatePrivateMatch(mastermindText, schemeText, chosen.selectedHeroNames,
                                               chosen.selectedVillainNames, chosen.selectedHenchmenNames,
                                               chosen.selectedAlliesNames, specialVillagers);
    }
    OnlineFriends::Reference->SetUI();
}

void PrivateMatchSettings::ClosePrivateMatch() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Close Private Match:", "Do you want to close the private match you started?",
        [this] { ClosePrivateMatchConfirm(); }, MessageWindow::Dismiss, MessageAnswers::yesNo);
}

// The host's way out, run after a yes: it stops the match for the server, returns to the play menu
// and empties the local seats.
void PrivateMatchSettings::ClosePrivateMatchConfirm() {
    Network::Reference->StopPrivateMatch();
    Menu::Reference->OpenMenu(Strings::menu_Play);
    MessageWindow::Dismiss();
    ClearPlayers();
}

void PrivateMatchSettings::LeavePrivateMatch() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Leave Private Match:", "Do you want to close the private match?", [this] { LeavePrivateMatchConfirm(); },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}

// The way out for leaving without stopping the match. It ends the invitation flow before the play
// menu opens.
void PrivateMatchSettings::LeavePrivateMatchConfirm() {
    Network::Reference->LeavePrivateMatch();
    UpdateUI_InviteFriends::EndFlow();
    Menu::Reference->OpenMenu(Strings::menu_Play);
    MessageWindow::Dismiss();
}

// The number of seats is set by players and does not change here. With three seats and the names
// {A, B}, the third seat becomes empty; names beyond the last seat are dropped.
void PrivateMatchSettings::SetSeats(const List<QString>& names, const List<QString>& avatars) {
    playerAvatars.resize(players.size());
    for (int seat = 0; seat < players.size(); ++seat) {
        players[seat] = names.ValueOr(seat);
        // An avatar is taken over only where there is a name, so a longer avatar list cannot put a
        // picture on an open seat.
        playerAvatars[seat] = names.HasIndex(seat) ? avatars.ValueOr(seat) : "";
    }
}

void PrivateMatchSettings::UpdatePlayers(const List<QString>& update, const List<QString>& avatars) {
    // An empty update does not turn the button off again; that happens in OnEnabled.
    if (!update.empty() && startGameButton) startGameButton->SetInteractable(true);
    SetSeats(update, avatars);
    // Captions are a separate copy because players must keep the raw kBot value, which AddBot,
    // RemoveBot and the server order work with.
    List<QString> captions = update;
    for (int seat = 0; seat < players.size(); ++seat) {
        if (players[seat] != kBot) continue;
        playerAvatars[seat] = kBot;
        // In range, because a seat can hold kBot only if update had an entry at that index.
        captions[seat] = "BOT";
    }
    ShowSeats(playerStates, captions, playerAvatars);
    ShowSeats(playerStatesHost, captions, playerAvatars);
}

// Closes gaps: seats {A, empty, bot} give {A, bot}. The order sent to the server therefore does
// not preserve the position of open seats.
List<QString> PrivateMatchSettings::Occupants() const {
    List<QString> occupants = players;
    occupants.RemoveIf([](const QString& name) { return name.isEmpty(); });
    return occupants;
}

void PrivateMatchSettings::AddBot() {
    List<QString> order = Occupants();
    // With no open seat there is nothing to ask for.
    if (order.size() == players.size()) return;
    order.push_back(kBot);
    // The local seats are left alone; the new bot appears once the server announces the order.
    Network::Reference->PrivateMatchSetPlayerOrder(order);
}

void PrivateMatchSettings::RemoveBot() {
    List<QString> order = Occupants();
    order.Remove(kBot);
    // An order without anybody in it is not sent.
    if (!order.empty()) Network::Reference->PrivateMatchSetPlayerOrder(order);
}

void PrivateMatchSettings::ToggleBot(States* state, bool on) {
    // Climbs from the machine inside the view to the state that holds it, whose position in
    // playerStates is the seat number.
    const int seat = playerStates.IndexOf(state->parentStates.front()->parentState);
    // Changed locally at once, unlike in AddBot, because the order sent below is derived from
    // players.
    if (players.HasIndex(seat)) players[seat] = on ? kBot : "";
    if (!Occupants().empty()) Network::Reference->PrivateMatchSetPlayerOrder(Occupants());
}

void PrivateMatchSettings::SetSoloPlayers() {
    // Puts the player first, followed by two bots, whatever the seats held before.
    Network::Reference->PrivateMatchSetPlayerOrder({Network::Reference->GetUserName(), kBot, kBot});
}
