#pragma once

// The tests that a feature introduction asks before it shows its form: 1 means that it is no longer needed.

#include "engine/storage/Preferences.h"
#include "foundation/lists/ListSources.h"
#include "net/account/Profile.h"

class MainMenu_AddEmail : public Component, public ReturnInt {
    Q_OBJECT
    QML_ELEMENT
public:
    int GetInt(bool) override {
        return Profile::Data().email != "temp" || Preferences::GetInt("DontShowAddEmail") == 1;
    }
};

class MainMenu_SecurityOptin : public Component, public ReturnInt {
    Q_OBJECT
    QML_ELEMENT
public:
    int GetInt(bool) override {
        return Profile::Data().securityQuestionIndex != -1 || Preferences::GetInt("DontShowSecurityQuestions") == 1;
    }
};
