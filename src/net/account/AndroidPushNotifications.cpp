/*
 * Receives the device's push token from the push client and posts it to the master server with the
 * player's name. OnCreated connects the callbacks once the client reports that it is available.
 * The token and the call to Register may come in either order, and tokenSent decides which of them
 * posts.
 */
#include "net/account/AndroidPushNotifications.h"

#include "engine/platform/PhoneServices.h"
#include "foundation/shared/DeviceInfo.h"
#include "net/connection/Network.h"
#include "net/connection/WebRequests.h"

void AndroidPushNotifications::OnCreated() {
    Reference = this;
    PhoneServices::Current().push->CheckDependencies([](bool available, const QString& status) {
        if (!available) return LogLine("push: off: " + status);
        LogLine("push: the push client is ready");
        PushClient& client = *PhoneServices::Current().push;
        client.onToken = [](const QString& token) { Guard("push", [&] { Reference->OnTokenReceived(token); }); };
        // Both callbacks go through the static Reference instead of capturing this object, so they
        // reach the component created last.
        client.onMessage = [](const QString& from) { Guard("push", [&] { Reference->OnMessageReceived(from); }); };
    });
}

void AndroidPushNotifications::Register() {
    LogLine("push: Register()");
    if (!tokenSent) PostPush();
}

void AndroidPushNotifications::OnTokenReceived(const QString& token) {
    LogLine("push: a token has arrived");
    pushToken = token;
    // Before the first profile there is no player to tie the token to; Register posts it then.
    if (tokenSent) PostPush();
}

void AndroidPushNotifications::OnMessageReceived(const QString& sender) {
    LogLine("push: Received a new message from: " + sender);
}

void AndroidPushNotifications::PostPush() {
    // Set before the reply is known, so a failed post is not repeated by Register; the next post
    // comes with a new token.
    tokenSent = true;
    const Network& network = *Network::Reference;
    LogLine("push: registering " + network.username + " on " + DeviceInfo::GetOS());
    const QString form = FormOf({{"token", pushToken}, {"os", DeviceInfo::GetOS()}, {"username", network.username}});
    // The reply is only logged and changes no state.
    const auto done = [](const HttpReply& reply) {
        LogLine(reply.Ok() ? "Switch CheckVersion Success" : "Switch CheckVersion Failed");
        if (reply.Ok()) LogLine("data = " + reply.Text());
        if (reply.Unreachable()) LogLine("Can't reach web server: " + reply.StatusName());
    };
    Http::PostForm(network.masterServer + "/pushNotifications", form, this, done, kPatientReplyMs);
}
