#pragma once

#include <QString>
#include <boost/describe/class.hpp>

/// A refusal, over HTTP or as the message "error". The times are seconds.
struct JSONError {
    QString error;
    bool invalidUsername = false;
    bool invalidEmail = false;
    bool lockedOut = false;
    int lockedOutLeft = 0;
    bool banned = false;
    int bannedTimeLeft = 0;
};
BOOST_DESCRIBE_STRUCT(JSONError, (),
                      (error, invalidUsername, invalidEmail, lockedOut, lockedOutLeft, banned, bannedTimeLeft))

/// Whether this client may play (`version`) and whether the server takes players (`serverStatus`).
struct VersionCheckData {
    bool version = false;
    bool serverStatus = false;
    QString message;
};
BOOST_DESCRIBE_STRUCT(VersionCheckData, (), (version, serverStatus, message))
