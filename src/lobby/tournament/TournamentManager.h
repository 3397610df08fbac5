#pragma once

// Tournament tables: private lobbies that players enter by a code.

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class Button;
class InputField;
class States;

class TournamentManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<TournamentManager> Reference;

    /// Asks what the code typed on the play menu leads to.
    Q_INVOKABLE void GetTournamentStatus();
    void SetTournamentStatus(const QString& message);
    Q_INVOKABLE void JoinLobby(const QString& code);
    Q_INVOKABLE void CreateTournamentLobby();
    Q_INVOKABLE void StartTournamentGame();

protected:
    void OnCreated() override { Reference = this; }
};

/// The panel of a player who runs tables.
class ButtonManager_TournamentDev : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_TournamentDev> Reference;

    /// "CreateLobby" and "UpdateLobby".
    LINK(States, states);
    LINK(InputField, roundNumberInputField);
    LINK(Button, createLobbyButton);
    LINK(Button, startGameButton);

    void Open();
    bool HasTable() const;
    void ShowTable(const QString& round, const QString& code);
    void ShowCards(const Sprite& mastermind, const Sprite& scheme);
    void ShowPlayers(const List<QString>& players);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

/// Sends the code of a table, on Return in its field or by a button.
class ButtonManager_Tournament : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Tournament> Reference;

    OPTIONAL_LINK_AS(Button, EnterTournamentButton, enterButton);
    LINK_AS(InputField, EnterTournamentInputField, codeField);

    Q_INVOKABLE void EnterButtonClicked();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    /// When a press last counted, in UTC ticks of 100 nanoseconds.
    qint64 lastUse = 0;
};
