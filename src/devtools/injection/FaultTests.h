#pragma once

#include "devtools/injection/RecordField.h"
#include "engine/core/Component.h"

/// Replays server messages through the dispatcher, as if the servers had sent them.
class ExecuteMessages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Each a whole message.
    SETTINGS(QString, messages);

    Q_INVOKABLE void Execute();
};

/// Asks a server to drop the connection: the stand-in obeys it when it allows cheats.
struct ForceDisconnectData {
    bool game = true;
    bool test = true;
};
BOOST_DESCRIBE_STRUCT(ForceDisconnectData, (), (game, test))

/// Drops either connection, or feeds the client a made-up socket error, when its flags are set in a debug build.
class DebugForceDisconnect : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, disconnectFromMaster) = false;
    SETTING(bool, disconnectFromGame) = false;
    SETTING(bool, socketException) = false;

    void OnEdited() override;
};

struct DevMessage {
    bool devMessage = false;
    QString message;
};
BOOST_DESCRIBE_STRUCT(DevMessage, (), (devMessage, message))

/// Sends a developer message to the game server during a match.
class RefreshServerMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    RECORD_FIELD(DevMessage, devMessage);
    SETTING(bool, send) = false;
    /// Sending is allowed.
    SETTING(bool, unlocked) = false;

    Q_INVOKABLE void SendDevMessage();

protected:
    void OnFrame() override;
};

struct JsonBreakPoint {
    int breakPosition = 0;
    QString breakString;
    int messageLength = 0;
};
BOOST_DESCRIBE_STRUCT(JsonBreakPoint, (), (breakPosition, breakString, messageLength))

/// The settings of a harness that is to feed one JSON text to the client in pieces. It does not feed yet: a run only
/// walks the break points and waits.
class DebugParseJSON : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<DebugParseJSON> Instance;

    SETTING(QString, json);
    SETTING(int, previewLength) = 0;
    SETTING(float, sendWaitTime) = 0;
    SETTING(bool, separateByMessages) = false;
    SETTING(bool, splitByBufferSize) = false;
    SETTING(int, bufferSize) = 0;
    RECORD_FIELD(List<JsonBreakPoint>, breakPoints);
    SETTING(bool, test) = false;
    SETTING(bool, insertPingTest) = false;
    SETTING(int, insertPingTextIndex) = 0;
    SETTING(int, jsonLength) = 0;
    SETTING(bool, testing) = false;
    SETTING(bool, testingWPing) = false;
    SETTING(QString, pingTest);

protected:
    void OnCreated() override { Instance = this; }
    void OnFrame() override;

private:
    Routine Feed();
};
