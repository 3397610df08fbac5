/*
 * Loads the catalogue into the shared static lists and works out from a profile what the player
 * may use and owns. InitializeTessaranCards must run before SetOwnedCards, which recomputes
 * ownership from scratch and only then tells the menus to follow. The ordered roster names are
 * converted between text and enum for QML.
 */
#include "catalogue/cards/CardDataBase.h"

#include "catalogue/cards/TessaranCards.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/picker/ChooseHeroesVillains.h"
#include "net/account/ProfileData.h"

namespace {

// Works for characters and cards alike, since both have these two fields; owned is stored as 1 or
// 0.
template <class Record>
void SetOwnership(Record& record, bool available, bool owned) {
    record.availableForPurchase = available;
    record.owned = owned ? 1 : 0;
}

// Amberfell is the only set that a profile can own here; any other gives false.
bool OwnsExpansion(const profileStruct& profile, expansion set) {
    return set == expansion::Amberfell && profile.amberfell == 1;
}

void FollowProfile(Character& character, const profileStruct& profile) {
    const bool core = character.expansion == expansion::Core;
    // Sets the starting point for the branches below: whatever returns early or finds no match
    // stays unavailable and not owned.
    SetOwnership(character, core, core);
    if (core) return;

    const bool withExpansion = OwnsExpansion(profile, character.expansion);
    if (character.cardType == cardType::Hero) {
        for (const CampaignHero& hero : profile.campaignHeroesOwned)
            if (hero.name == character.name)
                SetOwnership(character, true, character.owned || withExpansion || hero.owned >= 1);
    } else if (character.cardType == cardType::Mastermind || character.cardType == cardType::Villain) {
        if (character.campaignWorld > profile.highestServerLevel) return;
        SetOwnership(character, true,
                     withExpansion || profile.unlimitedCampaignEnergy.Contains(character.campaignWorld));
    }
}

void FollowProfile(CardDB& scheme, const profileStruct& profile) {
    if (scheme.expansion == expansion::Core) return SetOwnership(scheme, true, true);

    const bool reached = scheme.campaignWorld <= profile.highestServerLevel;
    // Unlike a character, a scheme is owned with its world even before the player gets there.
    const bool withWorld = profile.unlimitedCampaignEnergy.Contains(scheme.campaignWorld);
    // With highestServerLevel 2, a scheme of world 4 that is listed in unlimitedCampaignEnergy is
    // owned but not yet available.
    SetOwnership(scheme, reached, withWorld || (reached && OwnsExpansion(profile, scheme.expansion)));
}

}  // namespace

void CardDataBase::OnCreated() {
    Reference = this;
    InitializeTessaranCards();
}

void CardDataBase::InitializeTessaranCards() {
    // Built once, on the first call; later calls take the same pointers again and reset the
    // records behind them.
    static const TessaranCards content;
    cards = content.cardList;
    characterList = content.characterList;

    // The records outlive the menu scene, but what one player owned must not.
    for (CardDB* card : cards) SetOwnership(*card, false, false);
    for (Character* character : characterList) {
        SetOwnership(*character, false, false);
        character->goldCost = character->silverCost = 0;
    }
}

void CardDataBase::SetOwnedCards(const profileStruct& data) {
    for (Character* character : characterList) FollowProfile(*character, data);
    // Clears all cards first, so that after the next loop only schemes can be available or owned.
    for (CardDB* card : cards) SetOwnership(*card, false, false);
    for (CardDB* scheme : GetAllSchemeCards()) FollowProfile(*scheme, data);

    // The refreshes come last because they depend on the ownership set above. The two managers are
    // used without a check and must exist by now, while the match settings and the picker may be
    // absent.
    UIMasterMindManager::Reference->SetActiveMasterminds();
    UISchemeManager::Reference->SetActiveSchemes();
    if (PrivateMatchSettings::Reference) PrivateMatchSettings::Reference->FollowOwnership();
    if (const Ref<ChooseHeroesVillains> picker = ChooseHeroesVillains::Reference) picker->FollowProfile();
}

QStringList CardDataBase::OrderedNames() const {
    QStringList members;
    for (const kzrCharacter member : orderedCharacterNames) members << ToText(member);
    return members;
}

void CardDataBase::SetOrderedNames(const QStringList& members) {
    orderedCharacterNames.clear();
    for (const QString& name : members) {
        // An unknown name is reported but still takes its place as None, so the list keeps the
        // length and order of the input.
        orderedCharacterNames.push_back(RosterMember(name));
        if (orderedCharacterNames.back() == kzrCharacter::None) ReportError("The roster has no member " + name);
    }
}
