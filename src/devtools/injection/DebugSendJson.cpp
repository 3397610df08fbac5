/*
 * Turns an entry of `sendData` into the text of a JSON object and sends it to the game or the
 * master server. In a debug build, each frame takes down the flags of the entries and sends what
 * they asked for.
 */
#include "devtools/injection/DebugSendJson.h"

#include "engine/platform/Platform.h"
#include "net/connection/Network.h"

QString DebugSendJson::BuildSendData(int index) const {
    QStringList items;
    for (const JSONParameter& parameter : sendData.at(index).parameters) {
        if (parameter.valueIsNotString) {
            items << json::Quote(parameter.name) + ": " + parameter.value;
            continue;
        }
        QString value = parameter.value;
        // Works on a copy, so the stored value keeps its braces: {"a"} goes out as <*a*>.
        if (clientError) value.replace('{', '<').replace('}', '>').replace('"', '*');
        items << json::Quote(parameter.name) + ':' + json::Quote(value);
    }
    return '{' + items.join(", ") + '}';
}

void DebugSendJson::SendToGame(int index) {
    if (enabled) Network::Reference->SendToGameServer(BuildSendData(index));
}

void DebugSendJson::SendToMaster(int index) {
    if (enabled) Network::Reference->Send(BuildSendData(index));
}

void DebugSendJson::OnFrame() {
    if (!Platform::IsDebugBuild()) return;
    for (int index = 0; index < sendData.size(); ++index) {
        // The flag falls before the send, even when `enabled` then blocks it, so a blocked request
        // is not held for later.
        if (std::exchange(sendData[index].sendToGame, false)) SendToGame(index);
        if (std::exchange(sendData[index].sendToMaster, false)) SendToMaster(index);
    }
}
