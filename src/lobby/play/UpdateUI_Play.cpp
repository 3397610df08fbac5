/*
 * Shows the selected mode of the play menu. OpenState switches the states, then takes title,
 * description and the marker's place from kModes, and for the gauntlet also decides how its button
 * looks. ReopenCurrentState runs this again whenever the component is enabled, so the energy check
 * follows the profile as it then stands.
 */
#include "lobby/play/UpdateUI_Play.h"

#include "campaign/energy/EnergyBar.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

namespace {

// `place` is a pointer to a member, so the static table can name a slot before any component
// exists; OpenState resolves it on its own instance.
struct Mode {
    QString title, description;
    Ref<SceneObject> UpdateUI_Play::*place;
};

// Keys are in upper case because OpenState looks them up that way: "co-op" is found as "CO-OP". A
// key with a small letter would never match.
const QHash<QString, Mode> kModes = {
    {"CAMPAIGN",
     {"Campaign", "Save the world of Calderis by defeating all the Masterminds and their EVIL Schemes",
      &UpdateUI_Play::campaignParent}},
    {"GAUNTLET",
     {"Gauntlet", "1 Round, 3 Players, 1 Winner. \nGain the MOST VICTORY POINTS at any cost.",
      &UpdateUI_Play::gauntletParent}},
    {"CO-OP",
     {"Co-op",
      "Matchmake and play along side other players to defeat the Mastermind. Win as a TEAM for better rewards!",
      &UpdateUI_Play::coopParent}},
    {"VS FRIENDS",
     {"VS Friends",
      "Play with up to 4 of your friends ( or bots ) to defeat evil. Customize the setup and play how you like.",
      &UpdateUI_Play::vsFriendsParent}},
    {"TRAINING",
     {"Training", "Practice your strategy and learn how to play all the cards. Customize the game setup how you like.",
      &UpdateUI_Play::trainingParent}},
    {"RAIDS", {"Raids", "Raids are timed events.", &UpdateUI_Play::raidsParent}},
};

constexpr int kGauntletEnergy = 6;

}  // namespace

void UpdateUI_Play::OpenState(const QString& state) {
    const QString key = state.toUpper();
    playStates->OpenState(state);
    // A state without an entry has still been opened above, but the texts and the marker stay as
    // they were.
    if (!kModes.contains(key)) return;

    const Mode mode = kModes[key];
    titleText->SetText(mode.title);
    descriptionText->SetText(mode.description);
    SetSelection(this->*mode.place);

    if (key != "GAUNTLET") return;
    const bool free = Profile::Data().gauntletCost == 0 || Profile::Reference->removedAllEnergy();
    free ? gauntletButtonStates->OpenState("PlayWithoutEnergy") : EnergyCheck();
}

void UpdateUI_Play::ReopenCurrentState() {
    // Nothing has been opened yet on the first enable, unless the states start with one; the
    // campaign then stands in.
    OpenState(playStates->currentState.isEmpty() ? Strings::gameMode_Campaign : playStates->currentState);
}

void UpdateUI_Play::SetSelection(SceneObject* parent) {
    // Scale and position are set after the move, since both are relative to the new parent.
    selection->SetParent(parent, false);
    selection->SetLocalScale({1, 1, 1});
    selection->SetLocalPosition({});
}

void UpdateUI_Play::EnergyCheck() {
    Log::Test({Strings::feature_RemoveEnergy}, "UpdateUI_Play.OpenState: EnergyCheck: ");
    // Exactly enough counts as enough: 5 energy gives "NeedEnergy", 6 gives "Play".
    gauntletButtonStates->OpenState(Profile::Data().energy_available < kGauntletEnergy ? "NeedEnergy" : "Play");
    if (gauntletEnergyBar) gauntletEnergyBar->SetCost(kGauntletEnergy);
}
