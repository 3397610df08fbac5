#pragma once

#include "engine/core/Component.h"
#include "net/account/ProfileData.h"

class SOData;
class States;

/// The signed-in player's profile as the master server last sent it, with its requests and its messages.
/// Others may patch a field after a confirmed action; the next whole profile replaces everything.
class Profile : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Profile> Reference;

    LINK(SOData, totalLoginData);
    /// The gauntlet's play button: "normal", "needenergy" and "Play".
    OPTIONAL_LINK(States, guantletButtonStates);

    ProfileDataStruct profileDataStruct;

    /// Short for the `profileData` of the one instance.
    static profileStruct& Data() { return Reference->profileDataStruct.profileData; }

    Q_INVOKABLE void GetProfile();
    Q_INVOKABLE void GetEnergy(bool showGauntlet);
    Q_INVOKABLE void GetEnergyTime();
    /// Buys a full refill of energy for gold. The server's answer comes as its own messages.
    Q_INVOKABLE void EnergyRefillAccept();

    // The handlers of server messages.
    void SetProfileData(const QString& message);
    void ProfileUpdate(const QString& message);
    void SetEnergy(const energyData& answer);
    void EnergyReset(const QString& message);
    void EnergyDebugCallback(const QString& message);
    void ExpansionsPurchaseSuccessful(const QString& message);

    bool anyPowerUpsOwned() const;
    bool AreAnyQuestsClaimable() const;
    bool IsEquipped(int itemId) const;
    bool removedAllEnergy() const;
    bool removedEnergyForThisWorld(int world) const;
    bool IsCharacterOwned(const QString& name) const;
    bool Is3DOwned() const { return GetExpansionData("Mirelle").owned; }
    bool IsSquireMusterOwned() const { return GetExpansionData("Squire Muster").owned; }
    /// The entry of that name if it is owned, else an empty one.
    CampaignHero GetExpansionData(const QString& name) const;
    /// Whether the account is fresh: level 1, no prestige, and the tutorial never played.
    bool GoToTutorialAfterRegistration() const;

private:
    void OnCreated() override { Reference = this; }
    void OpenGauntletButton(const QString& state);

    /// The last energy request came from the gauntlet button.
    bool openGauntlet = false;
};
