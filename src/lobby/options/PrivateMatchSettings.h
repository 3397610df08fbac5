#pragma once

#include "engine/core/Component.h"
#include "foundation/states/States.h"

class Button;
class Paging;
class Picture;
struct CardDB;
struct Character;
struct LevelSetup;

/// A match that this player hosts, alone or with friends: its mastermind and scheme, its seats, and its requests.
class PrivateMatchSettings : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PrivateMatchSettings> Reference;
    static inline const QString kBot = "bot";

    /// On show, whether or not a random one is asked for. Null until the screen has been opened.
    Character* mastermind = nullptr;
    int mastermindPick = 0;
    SETTING(bool, mastermindRandom) = false;
    LINK(Picture, mastermindCard);
    LINK(SceneObject, mmLock);
    LINK(Paging, mastermindPaging);
    LINK(States, randomMMStates);
    LINK(States, randomeMMSliderStates);

    CardDB* scheme = nullptr;
    int schemePick = 0;
    SETTING(bool, schemeRandom) = false;
    LINK(Picture, schemeCard);
    LINK(SceneObject, schemeLock);
    LINK(Paging, schemePaging);
    LINK(States, randomSchemeStates);
    LINK(States, randomeSchemeSliderStates);

    /// The seats as a guest sees them, and as the host does.
    LINKS(States, playerStates);
    LINKS(States, playerStatesHost);
    /// By seat; empty where it is open.
    SETTINGS(QString, players);
    SETTINGS(QString, playerAvatars);
    /// The lobby's. It is interactable while a lobby exists.
    OPTIONAL_LINK(Button, startGameButton);
    LINK(Button, unlockButton);
    Q_PROPERTY(bool solo MEMBER solo NOTIFY opened)
    bool solo = false;

    /// The mastermind, the scheme or the kind of match may have changed.
    EVENT(VoidEvent, onPicked);

    // Picking: PrivateMatchSettings.cpp.
    Q_INVOKABLE void Initialize(bool isSolo);
    Q_INVOKABLE void SetMasterMind(int i);
    Q_INVOKABLE void SetScheme(int i);
    void ChangeMastermindPage(int offset);
    void ChangeSchemePage(int offset);
    void ToggleRandomMastermind(bool on);
    void ToggleRandomScheme(bool on);
    /// A profile has arrived, which may have changed what is listed and what is owned.
    void FollowOwnership();

    // Starting, seating and leaving: PrivateMatchSettingsLobby.cpp.
    Q_INVOKABLE void StartSoloMatch();
    Q_INVOKABLE void CreatePrivateMatch();
    Q_INVOKABLE void StartPrivateMatch();
    Q_INVOKABLE void ClosePrivateMatch();
    Q_INVOKABLE void LeavePrivateMatch();
    /// Takes the seats as the server lists them, and shows nothing.
    void SetSeats(const List<QString>& names, const List<QString>& avatars);
    void UpdatePlayers(const List<QString>& update, const List<QString>& avatars);
    Q_INVOKABLE void AddBot();
    Q_INVOKABLE void RemoveBot();
    /// `state` is a machine inside a seat's view.
    Q_INVOKABLE void ToggleBot(States* state, bool on);
    Q_INVOKABLE void SetSoloPlayers();
    void ClearPlayers() { players.assign(players.size(), {}); }

signals:
    void opened();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    enum class Offer { None, Mastermind, Scheme };

    void ChangeMastermind(int i);
    void ChangeScheme(int i);
    void ChangeMastermindCardTexture(const QString& name);
    void ChangeSchemeCardTexture(const QString& name);
    bool OwnsMastermind() const;
    bool OwnsScheme() const;
    void MastermindOwnedCheck();
    void SchemeOwnedCheck();
    Offer MastermindOffer() const { return mastermindRandom || OwnsMastermind() ? Offer::None : Offer::Mastermind; }
    Offer SchemeOffer() const { return schemeRandom || OwnsScheme() ? Offer::None : Offer::Scheme; }
    void ShowOffer(Offer offer);

    LevelSetup Describe() const;
    void SetTransition(const LevelSetup& data, std::function<void()> onClosed);
    void ClosePrivateMatchConfirm();
    void LeavePrivateMatchConfirm();
    List<QString> Occupants() const;
};
