/*
 * Sends the requests of tournament play to the game server and shows what comes back. A code typed
 * on the play menu goes out as a status question; the answer opens the panel for running tables,
 * joins the lobby of that code or shows an error. The panel's buttons lead back to the manager,
 * which asks for a new lobby or for the start of a game, while the panel's own methods only fill
 * in its states. The separate entry field for a code sends its request by itself.
 */
#include "lobby/tournament/TournamentManager.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/play/ButtonManager_Play.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

// `dev` is looked at before `error`, so an error counts only for a player without it. An empty
// error means that the lobby can be joined.
struct TournamentStatusData {
    /// The player may run tables.
    bool dev = false;
    QString error;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(TournamentStatusData, (), (dev, error))

struct TournamentStatusSend {
    // The same four fields as in TournamentEnterRequest, but with the last two swapped. Designated
    // initializers must follow the order of declaration, so the callers name them in different
    // orders.
    bool privateMatch = true, tournament = true;
    QString lobbyId, userName;
};
BOOST_DESCRIBE_STRUCT(TournamentStatusSend, (), (privateMatch, tournament, lobbyId, userName))

struct TournamentEnterRequest {
    bool privateMatch = true, tournament = true;
    QString userName, lobbyId;
};
BOOST_DESCRIBE_STRUCT(TournamentEnterRequest, (), (privateMatch, tournament, userName, lobbyId))

struct JoinTournament {
    // The requests share `privateMatch` and are told apart by the second flag: `tournament`,
    // `join`, `create` or `start`.
    bool privateMatch = true, join = true;
    QString lobbyId;
};
BOOST_DESCRIBE_STRUCT(JoinTournament, (), (privateMatch, join, lobbyId))

struct CreateTournamentPrivateMatch {
    bool privateMatch = true, create = true;
    // The round stays text and goes out as typed; only an empty one is held back, by
    // CreateTournamentLobby.
    QString levelSetup = "tournament", round;
};
BOOST_DESCRIBE_STRUCT(CreateTournamentPrivateMatch, (), (privateMatch, create, levelSetup, round))

struct StartTournament {
    bool privateMatch = true, start = true;
};
BOOST_DESCRIBE_STRUCT(StartTournament, (), (privateMatch, start))

constexpr double kTicksPerSecond = 1e7;
// Names the state that ShowTable opens and by which HasTable recognises a table, so both must use
// the same text.
const QString kTableState = "UpdateLobby";

template <class Record>
void Send(const Record& request) {
    Network::Reference->SendToGameServer(json::Write(request));
}

// The input field is the only place that holds the code between question and answer, so it must
// still contain it when SetTournamentStatus runs.
QString TypedCode() {
    return ButtonManager_Play::Reference->tournamentInputField->Text();
}

}  // namespace

void TournamentManager::GetTournamentStatus() {
    Send(TournamentStatusSend{.lobbyId = TypedCode(), .userName = Profile::Data().displayname});
}

void TournamentManager::SetTournamentStatus(const QString& message) {
    const auto status = json::Read<TournamentStatusData>(message);
    if (status.dev) return ButtonManager_TournamentDev::Reference->Open();
    if (status.error.isEmpty()) return JoinLobby(TypedCode());
    MessageWindow::Reference->DisplayMessage("Tournament", status.error);
}

void TournamentManager::JoinLobby(const QString& code) {
    Send(JoinTournament{.lobbyId = code});
}

void TournamentManager::CreateTournamentLobby() {
    const QString round = ButtonManager_TournamentDev::Reference->roundNumberInputField->Text();
    if (!round.isEmpty()) return Send(CreateTournamentPrivateMatch{.round = round});
    MessageWindow::Reference->DisplayMessage("Enter a round #", "Oops! you need to enter a round # to create a lobby.");
}

// The request names no lobby; it carries only its two flags.
void TournamentManager::StartTournamentGame() {
    Send(StartTournament{});
}

void ButtonManager_TournamentDev::OnStarted() {
    // `Reference` is looked up at the click, so the manager need not exist yet when the listeners
    // are added.
    createLobbyButton->onClick.AddListener(this, [] { TournamentManager::Reference->CreateTournamentLobby(); });
    startGameButton->onClick.AddListener(this, [] { TournamentManager::Reference->StartTournamentGame(); });
}

// Starts over: the creation state is opened and the round text of an earlier table is emptied.
void ButtonManager_TournamentDev::Open() {
    Menu::Reference->OpenMenu(Strings::menu_TournamentDev);
    states->OpenState("CreateLobby");
    states->GetObject("RoundText").As<Label>()->SetText({});
}

bool ButtonManager_TournamentDev::HasTable() const {
    return states->currentState == kTableState;
}

// Round "2" and code "ab3x" show as "Round: 2" above "Table: AB3X". Only the shown text is put in
// capitals.
void ButtonManager_TournamentDev::ShowTable(const QString& round, const QString& code) {
    states->OpenState(kTableState);
    states->GetObject("RoundText").As<Label>()->SetText("Round: " + round + "\nTable: " + code.toUpper());
}

void ButtonManager_TournamentDev::ShowCards(const Sprite& mastermind, const Sprite& scheme) {
    states->GetObject("MMImage").As<Picture>()->SetSprite(mastermind);
    states->GetObject("SchemeImage").As<Picture>()->SetSprite(scheme);
}

// Rebuilds the whole text each time, one "-name" line per player, so an empty list clears it.
void ButtonManager_TournamentDev::ShowPlayers(const List<QString>& players) {
    QString lines;
    for (const QString& name : players) lines += '-' + name + '\n';
    states->GetObject("PlayerListText").As<Label>()->SetText(lines);
}

void ButtonManager_Tournament::OnStarted() {
    EnterTournamentInputField->onSubmit.AddListener(this, &ButtonManager_Tournament::EnterButtonClicked);
    // The button is an optional link; without it, Return in the field is the way to submit.
    if (EnterTournamentButton)
        EnterTournamentButton->onClick.AddListener(this, &ButtonManager_Tournament::EnterButtonClicked);
}

void ButtonManager_Tournament::EnterButtonClicked() {
    const auto now = qint64(Clock::UtcNow() * kTicksPerSecond);
    // Return and the button both end here. 1.5 seconds make 15,000,000 ticks, and a second call at
    // that same tick sends nothing.
    if (now <= lastUse) return;
    lastUse = now;
    Send(TournamentEnterRequest{.userName = Profile::Data().displayname, .lobbyId = EnterTournamentInputField->Text()});
}
