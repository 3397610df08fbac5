#pragma once

#include <QString>

/// Gives a list's number of elements, or 1 and 0 for a test's yes and no.
class ReturnInt {
public:
    virtual ~ReturnInt() = default;
    virtual int GetInt(bool solo) = 0;
};

/// Gives a named text of a list's element; empty when there is none.
class ReturnString {
public:
    virtual ~ReturnString() = default;
    virtual QString GetStringByVarName(int index, const QString& varName, bool solo) = 0;
};
