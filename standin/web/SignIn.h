#pragma once

#include "standin/web/Website.h"

/// The forms that come before a connection. Refusals have status 200: a client shows nothing for any other.
namespace standin {

WebReply CheckVersion(Server& server, const WebForm& form);
/// Registers or signs in, and answers with the token that both connections ask for.
WebReply Authenticate(Server& server, const WebForm& form);
/// Whether the client should open the password-reset page for a name.
WebReply CheckRecovery(Server& server, const WebForm& form);
/// The stand-in sends no mail, so the security question is what proves the owner.
WebReply ResetPassword(Server& server, const WebForm& form);

}  // namespace standin
