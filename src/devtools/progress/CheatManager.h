#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class Button;
class InputField;

/// Asks the master server to change the account's level or prestige.
struct ChangePrestigeSend {
    bool cheats = true;
    /// "level" or "prestige".
    QString command;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(ChangePrestigeSend, (), (cheats, command, value))

/// Asks the master server for currency.
struct CurrencyTest {
    bool cheats = true;
    QString os;
    QString command = "currency";
    /// "gold" or "silver".
    QString currency;
};
BOOST_DESCRIBE_STRUCT(CurrencyTest, (), (cheats, os, command, currency))

/// The progress cheats: the servers change the account and send the new profile, which the menus show.
class CheatManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CheatManager> Reference;

    Q_INVOKABLE void ChangeLevel(int value);
    Q_INVOKABLE void ChangePrestige(int value);
    /// The currency cheat, with the platform's own value for `os`.
    Q_INVOKABLE void _DebugGetMoney(const QString& currency);
    static QString PlatformValue(const QString& os);

protected:
    void OnCreated() override { Reference = this; }
};

/// The buttons of the "Cheats" modal.
class ButtonManager_Cheats : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Button, openCheatsModalButton);
    LINK(Button, changeLevelButton);
    LINK(Button, changePrestigeButton);
    LINK(InputField, levelInput);
    LINK(InputField, prestigeInput);

protected:
    /// The modal is hidden until the open button is used, so the buttons are bound as soon as it exists.
    void OnCreated() override;
};
