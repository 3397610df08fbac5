// What the servers have to say to the player.

#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "match/dispatch/Routes.h"
#include "net/signin/ServerErrorHandler.h"
#include "net/signin/SignInReplies.h"

namespace {

struct GenericMessageData {
    QString title;
    QString message;
};
BOOST_DESCRIBE_STRUCT(GenericMessageData, (), (title, message))

struct ServerMessageData {
    // Optional, so that a missing message differs from an empty one: OnServerMessage skips the
    // first and still displays the second.
    std::optional<QString> serverMessage;
};
BOOST_DESCRIBE_STRUCT(ServerMessageData, (), (serverMessage))

struct DebugServerMessage {
    // Follows the same rule: a value, even an empty one, closes the modals and is shown.
    std::optional<QString> debugServerMessage;
};
BOOST_DESCRIBE_STRUCT(DebugServerMessage, (), (debugServerMessage))

void OnError(const JSONError& data) {
    // Here an empty text counts as no error, unlike the optional messages below.
    if (!data.error.isEmpty()) ServerErrorHandler::Reference->HandleError(data.error);
}

void OnGenericMessage(const GenericMessageData& data) {
    MessageWindow::Reference->DisplayMessage(data.title, data.message);
}

void OnServerMessage(const ServerMessageData& data) {
    if (data.serverMessage) MessageWindow::Reference->DisplayMessage("Server Message", *data.serverMessage);
}

void OnDebugServerMessage(const DebugServerMessage& data) {
    if (!data.debugServerMessage) return;
    // Closing comes first, so that it cannot sweep away the message displayed next.
    Menu::Reference->CloseModals();
    MessageWindow::Reference->DisplayMessage("Attention!", *data.debugServerMessage);
}

// None of these rows needs a match, so a notice can reach the player from the menus as well as
// during play.
const Routes kRoutes{
    {"error", Gate::None, To<OnError>},
    {"genericMessage", Gate::None, To<OnGenericMessage>},
    {"serverMessage", Gate::None, To<OnServerMessage>},
    {"debugServerMessage", Gate::None, To<OnDebugServerMessage>},
};

}  // namespace
