#pragma once

#include "devtools/injection/RecordField.h"
#include "engine/core/Component.h"

/// One name and value of a request.
struct JSONParameter {
    QString name, value;
    /// The value is pasted as it stands, not as a JSON string.
    bool valueIsNotString = false;
};
BOOST_DESCRIBE_STRUCT(JSONParameter, (), (name, value, valueIsNotString))

/// One request, sent once each time a flag is set.
struct JSONSend {
    /// A label for the developer.
    QString sendName;
    List<JSONParameter> parameters;
    bool sendToMaster = false;
    bool sendToGame = false;
};
BOOST_DESCRIBE_STRUCT(JSONSend, (), (sendName, parameters, sendToMaster, sendToGame))

/// Builds requests from names and values and sends them to either server, in a debug build.
class DebugSendJson : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Sending is allowed.
    SETTING(bool, enabled) = false;
    /// Turns the braces and quotes of string values into "<", ">" and "*", as a broken client would send them.
    SETTING(bool, clientError) = false;
    RECORD_FIELD(List<JSONSend>, sendData);

    Q_INVOKABLE QString BuildSendData(int index) const;
    Q_INVOKABLE void SendToGame(int index);
    Q_INVOKABLE void SendToMaster(int index);

protected:
    void OnFrame() override;
};
