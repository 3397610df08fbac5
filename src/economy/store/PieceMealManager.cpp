/*
 * Builds the cells of the expansion shop and the offers behind them, and asks before a purchase is
 * sent. SetExpansionUI writes each listed price and ownership into the shared Character record,
 * then spawns cells whose buttons lead to an offer or straight to the question. OpenOffer
 * remembers the character in currentCharacter and requests the expansions again, and SetPrices
 * uses that character to fill the open modal. Accepting a question calls Inventory's BuyExpansion.
 * Parts of cells and modals are looked up by name, so renaming one in the layout silently
 * disconnects it.
 */
#include "economy/store/PieceMealManager.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/Character.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/shop/Shop.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/Mixers.h"
#include "foundation/audio/SoundController.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/ButtonManager_Modals.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/State.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

namespace {

constexpr int kMastermindCards = 4;
constexpr int kVillainSlots = 6;
/// The slots from here on move the villain row aside when they show.
constexpr int kFirstExtraVillainSlot = 4;
constexpr float kVillainRowX = 90, kVillainRowStep = 45;

/// Sold together as "Squire Muster".
bool IsSquireMuster(const Character& character) {
    return character.kzrCharacterName == kzrCharacter::Gunnvar || character.kzrCharacterName == kzrCharacter::Ondria;
}

/// The small expansions on the third world's board, which have a modal of their own.
bool IsThreeD(const Character& character) {
    const kzrCharacter member = character.kzrCharacterName;
    return member == kzrCharacter::TiberonStoutheart || member == kzrCharacter::Mirelle ||
           member == kzrCharacter::SpecialVillagers;
}

QString RosterName(const Character& character) {
    return ToText(character.kzrCharacterName);
}

// "Ondria" becomes "Ondria's", while a name that ends in a small s gets the apostrophe alone.
QString Possessive(const QString& name) {
    return name + (name.endsWith('s') ? "'" : "'s");
}

/// The campaign levels that open a world's mastermind.
QString LevelsBefore(int campaignWorld) {
    // World 5 needs levels 1-24, and each world after it six more, up to 1-42 for world 8.
    switch (campaignWorld) {
        case 5: return "1-24";
        case 6: return "1-30";
        case 7: return "1-36";
        case 8: return "1-42";
        default: return "*LEVELS*";
    }
}

void PlayClick() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

// The result is empty when the holder has no such part. The helpers below test for that, so a
// layout may leave out parts without breaking the rest of the offer.
Ref<SceneObject> Part(SceneObject& holder, const QString& name) {
    return holder.Descendant(name);
}

void Write(SceneObject& holder, const QString& name, const QString& text) {
    if (const auto label = Part(holder, name).As<Label>()) label->SetText(text);
}

void Show(SceneObject& holder, const QString& name, const QString& picturePath) {
    if (const auto picture = Part(holder, name).As<Picture>()) picture->SetSource(picturePath);
}

// Takes the state by its index, as "OwnedStates" is used; the overload below takes it by name, as
// with "showCost".
void OpenState(SceneObject& holder, const QString& name, int state) {
    if (const auto part = Part(holder, name)) {
        if (const auto states = part->Find<States>()) states->OpenState(state);
    }
}

void OpenState(SceneObject& holder, const QString& name, const QString& state) {
    if (const auto part = Part(holder, name)) {
        if (const auto states = part->Find<States>()) states->OpenState(state);
    }
}

/// The button's only listener becomes `action`.
void Rewire(SceneObject& holder, const QString& name, QObject* owner, std::function<void()> action) {
    const auto button = Part(holder, name).As<Button>();
    if (!button) return;
    // A modal is used again for one character after another. Without this, a button would also run
    // the action of the character shown before.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

/// The character's own first cards: a mastermind's epic record holds the same tactics as its normal one. A slot
/// without a card is emptied, so that it never shows the offer before.
void ShowCardPictures(SceneObject& modal, const QString& prefix, const Character& character) {
    // The prefix and the index form the part's name: "MM" fills MM0 to MM3, and "HeroCard" fills
    // HeroCard0 to HeroCard3.
    for (int i = 0; i < kMastermindCards; ++i) {
        const CardDB* card = character.cards.ValueOr(i);
        Show(modal, prefix + QString::number(i), card ? "RareThumbnails/" + card->cardName : QString());
    }
}

/// The open modal's scene object, if it is `name`.
Ref<SceneObject> OpenModalObject(const QString& name) {
    // An unknown modal name gives an empty reference, which the callers have to test before they
    // fill anything.
    const auto state = Menu::Reference->modalStates->GetState(name);
    return state ? state->goState.ValueOr(0) : Ref<SceneObject>();
}

}  // namespace

void PieceMealManager::BuyMastermindUsingCampaignWorld(int campaignWorld) {
    // The first active mastermind of that world is offered; when none matches, nothing opens.
    for (Character* mastermind : UIMasterMindManager::Reference->activeMasterminds) {
        if (mastermind->campaignWorld == campaignWorld) return BuyMastermind(mastermind);
    }
}

void PieceMealManager::BuyMastermindUsingName(const QString& name) {
    for (Character* mastermind : UIMasterMindManager::Reference->activeMasterminds) {
        if (mastermind->name == name) return BuyMastermind(mastermind);
    }
}

// The opening shared by the mastermind, hero and 3D offers. `ask` is the method that puts the
// question, and `heroLeg` is passed through it to BuyExpansion unchanged. The modal is returned so
// that the caller can fill in its own parts, or is empty when it could not be found.
Ref<SceneObject> PieceMealManager::OpenOffer(const QString& modalName, Character* character, bool owned, Question ask,
                                             bool heroLeg) {
    // Set before the prices are requested: SetPrices ignores a message while there is no current
    // character, and takes from the list only the entry with this character's id.
    currentCharacter = character;
    Menu::Reference->OpenModal(modalName);
    Shop::Reference->GetExpansions();
    const auto modal = OpenModalObject(modalName);
    if (!modal) return modal;
    // State 1 is the owned look, state 0 the one for sale.
    OpenState(*modal, "OwnedStates", owned ? 1 : 0);
    if (!owned) {
        for (const QString currency : {"gold", "silver"}) {
            const QString button = currency == "gold" ? "BuyButtonGold" : "BuyButtonSilver";
            // Captured by value, because the currency is local to the loop and the click comes
            // long after this method has returned.
            Rewire(*modal, button, this,
                   [this, character, ask, currency, heroLeg] { (this->*ask)(character, currency, heroLeg); });
        }
    }
    return modal;
}

void PieceMealManager::BuyMastermind(Character* character) {
    QString salePoints = "INCLUDES\n•\t*MM* Mastermind\n•\t2 New Schemes\n•\t*V* Villain Group\n";
    // The line about energy is left out once the profile has energy removed altogether.
    if (!Profile::Reference->removedAllEnergy())
        salePoints += "•\tRemoves energy cost for all 6\n\t*MM* campaign levels*";
    salePoints += "\n\nUNLOCKS CARDS IN:\n•\tVS Friends\n•\tCO-OP\n•\tTraining";
    // The placeholders are filled only after all the text is joined, so the *MM* in the optional
    // energy line is replaced too.
    salePoints.replace("*V*", character->mmAlwaysLeads).replace("*MM*", character->firstName);
    // The star at the front is printed: it answers the one that ends the energy line above. For
    // world 6 the text begins "*Campaign levels 1-30 must be completed".
    const QString disclaimer = QString("*Campaign levels *LEVELS* must be completed to access *MM* levels")
                                   .replace("*LEVELS*", LevelsBefore(character->campaignWorld))
                                   .replace("*MM*", Possessive(character->firstName));

    // A mastermind's ownership is asked of the profile by name, whereas BuyHero and Buy3DExpansion
    // read `owned` from the record, which SetExpansionUI fills.
    const bool owned = Profile::Reference->IsCharacterOwned(character->name);
    const auto modal = OpenOffer(Strings::modal_BuyMasterMind, character, owned, &PieceMealManager::BuyButton, false);
    if (modal) {
        Write(*modal, "SalePoints", salePoints);
        Write(*modal, "Disclaimer", disclaimer);
        Write(*modal, "Name", character->firstName);
        Show(*modal, "ExpansionLogo", "Logos/" + ToText(character->expansion));
        Show(*modal, "BGImage", "Characters/" + RosterName(*character));
        Show(*modal, "MM", "RareThumbnails/" + RosterName(*character));
        ShowCardPictures(*modal, "MM", *character);

        // The order of this list matters: entries 0 and 1 are the pictures of the two schemes, and
        // entry 2 names the villain group.
        const List<QString> purchases = CardDataBase::GetPurchaseDependencies(character->campaignWorld);
        for (int i = 0; i < 2; ++i) {
            if (purchases.HasIndex(i)) Show(*modal, "Scheme" + QString::number(i), "RareThumbnails/" + purchases[i]);
        }
        // The group is looked up by its name without spaces. When the entry is missing or names no
        // character, the list of villains stays empty and the loop below hides every slot.
        const QString villainGroup = QString(purchases.ValueOr(2)).remove(' ');
        const Character* group = villainGroup.isEmpty() ? nullptr : CardDataBase::GetCharacter(villainGroup);
        const List<QString> villains =
            group ? CardDataBase::GetCharacterCardNames(RosterName(*group)) : List<QString>();
        int extraSlotsShown = 0;
        for (int i = 0; i < kVillainSlots; ++i) {
            const auto slot = Part(*modal, "Villain" + QString::number(i));
            if (!slot) continue;
            const bool shown = villains.HasIndex(i);
            // Set both ways, since the modal may still show the slots of a larger group from an
            // earlier offer.
            slot->SetActive(shown);
            if (shown) Show(*modal, "Villain" + QString::number(i), "RareThumbnails/" + villains[i]);
            if (shown && i >= kFirstExtraVillainSlot) ++extraSlotsShown;
        }
        // Up to four villains leave the row at x = 90; a fifth puts it at 90 - 45 = 45 and a sixth
        // at 0. The position is worked out from the constant and not from where the row stands, so
        // opening offers repeatedly does not make it drift.
        if (const auto row = Part(*modal, "DynamicPosition")) {
            row->SetAnchoredPosition({kVillainRowX - kVillainRowStep * extraSlotsShown, row->AnchoredPosition().y()});
        }
    }
    PlayClick();
}

void PieceMealManager::BuyHero(Character* character) {
    // Only the value 1 counts as owned here; any other leaves the offer open for sale.
    const bool owned = character->owned == 1;
    const auto modal = OpenOffer(Strings::modal_BuyHero, character, owned, &PieceMealManager::BuyButton, true);
    if (modal) {
        // Pictures are found by the roster name, while the texts show firstName.
        const QString name = RosterName(*character);
        Write(*modal, "HeroName", character->firstName);
        Show(*modal, "ExpansionLogo", "Logos/" + ToText(character->expansion));
        Show(*modal, "HeroAvatar", "Rewards/Avatars/" + name);
        Show(*modal, "HeroCardSleeve", "Rewards/Sleeves/" + name);
        Show(*modal, "HeroBGImage", "Characters/" + name);
        Write(*modal, "SalePoints",
              QString("INCLUDES\n\t3 Unique *HERO* Levels\n\tUnlock the *HERO* Hero Cards\n\tExclusive *HERO* Level "
                      "Reward(s)\n\nUNLOCKS *HERO* TO PLAY IN:\n\tVS Friends\n\tCO-OP\t\n\tTraining")
                  .replace("*HERO*", character->firstName));
        ShowCardPictures(*modal, "HeroCard", *character);
    }
    PlayClick();
}

void PieceMealManager::Buy3DExpansion(Character* character) {
    // Nothing beyond the shared parts is filled in here. The buttons ask through Buy3DButton,
    // whose question names the whole expansion instead of the character.
    OpenOffer(Strings::modal_Buy3D, character, character->owned == 1, &PieceMealManager::Buy3DButton, true);
    PlayClick();
}

namespace {

/// "Buy the X expansion for 40 gold?"; no question for a currency that is neither.
QString PriceQuestion(const QString& what, const Character& character, const QString& currency) {
    // The price is read from the record when the question is put, so prices that SetPrices stored
    // after the offer opened are the ones quoted.
    if (currency == "gold") return what + QString::number(character.goldCost) + " gold?";
    if (currency == "silver") return what + QString::number(character.silverCost) + " silver?";
    return {};
}

void AskToBuy(const QString& question, std::function<void()> buy) {
    // The offer is closed before the question opens, so it is gone whichever answer is given.
    Menu::Reference->CloseModals();
    MessageWindow::Reference->DisplayMessageWithOptions("Buy Expansion", question, std::move(buy),
                                                        MessageWindow::Dismiss, MessageAnswers::yesNo);
    PlayClick();
}

}  // namespace

// Yes leaves the window open: the server's answer replaces it.
void PieceMealManager::BuyButton(Character* character, const QString& currency, bool heroLeg) {
    // The question quotes the price, but the purchase itself passes on only the item's id, the
    // currency and heroLeg.
    AskToBuy(
        PriceQuestion("Buy the " + character->name + " expansion for ", *character, currency),
        [character, currency, heroLeg] { Inventory::Reference->BuyExpansion(character->itemId, currency, heroLeg); });
}

void PieceMealManager::Buy3DButton(Character* character, const QString& currency, bool heroLeg) {
    AskToBuy(
        PriceQuestion("Buy 'The Curse Of Zembrith' expansion for ", *character, currency),
        [character, currency, heroLeg] { Inventory::Reference->BuyExpansion(character->itemId, currency, heroLeg); });
}

void PieceMealManager::BuySquireMusterButton(Character* character, const QString& currency) {
    // Squire Muster is bought with heroLeg fixed to false, unlike the two questions above, which
    // pass on what they were given.
    AskToBuy(PriceQuestion("Buy 'Squire Muster' expansion for ", *character, currency),
             [character, currency] { Inventory::Reference->BuyExpansion(character->itemId, currency, false); });
}

void PieceMealManager::SetPrices(const QString& message) {
    if (!currentCharacter) return;
    const auto data = json::Read<ExpansionsData>(message);
    for (const expansionItem& item : data.expansions) {
        // The list holds ids as numbers and the record holds its id as text, so they are compared
        // as text.
        if (QString::number(item.itemId) != currentCharacter->itemId) continue;
        // The record is updated even when no modal is open; the checks below guard only the
        // drawing.
        currentCharacter->silverCost = item.silver;
        currentCharacter->goldCost = item.gold;
        if (Menu::Reference->GetCurrentModalState().isEmpty()) continue;
        const auto modal = OpenModalObject(Menu::Reference->GetCurrentModalState());
        if (!modal) continue;
        Write(*modal, "goldCost", QString::number(item.gold));
        OpenState(*modal, "BuyButtonGold", "showCost");
        // A silver price of -1 means that it is not sold for silver: the cost is blanked and the
        // button disabled. For any other price the button is enabled again, because the same modal
        // may have shown an offer without silver before.
        const bool forSilver = item.silver != -1;
        Write(*modal, "silverCost", forSilver ? QString::number(item.silver) : QString());
        OpenState(*modal, "BuyButtonSilver", "showCost");
        if (const auto silver = Part(*modal, "BuyButtonSilver").As<Button>()) silver->SetInteractable(forSilver);
    }
}

void PieceMealManager::SetExpansionUI(const List<expansionItem>& items) {
    // Every list rebuilds the cells from nothing. A cell may already be gone by itself, hence the
    // test before it is destroyed.
    for (const auto& cell : expansionCells) {
        if (cell) cell->Destroy();
    }
    expansionCells.clear();
    // Each parent gets its own full set: 2 parents and 5 known items make 10 cells.
    for (const auto& parent : expansionParents) {
        for (const expansionItem& item : items) {
            // An entry that names no character offers nothing.
            Character* character = CardDataBase::GetCharacter(item.itemId, true);
            if (!character) continue;
            // The record has to be filled before FillCell, which reads the prices and the
            // ownership from it and not from the item. All cells of one character share this
            // record.
            character->goldCost = item.gold;
            character->silverCost = item.silver;
            character->owned = item.owned;
            const auto cell = Spawn(expansionCell, parent);
            FillCell(*cell, character);
            // Kept so that the next list can remove the cell.
            expansionCells.push_back(cell);
        }
    }
}

void PieceMealManager::FillCell(SceneObject& cell, Character* character) {
    const bool hero = character->cardType == cardType::Hero;
    // The value of `owned` serves directly as the index of the cell's state.
    if (const auto states = cell.Find<States>()) states->OpenState(character->owned);
    Write(cell, "Title", character->kzrCharacterName == kzrCharacter::Ondria ? "Squire Muster" : character->name);
    Show(cell, "Expansion image", "HeroProfilePics/" + RosterName(*character));
    Write(cell, "goldCost", QString::number(character->goldCost));
    Write(cell, "silverCost", QString::number(character->silverCost));

    // The record may have been priced since by a later list or an open modal: the question quotes what the cell shows.
    const auto shownPrices = [character, gold = character->goldCost, silver = character->silverCost] {
        // A cell that shows 40 gold puts 40 back when pressed, even if the record has been set to
        // 50 since, and PriceQuestion then reads 40.
        character->goldCost = gold;
        character->silverCost = silver;
    };
    Rewire(cell, "BuyButtonGold", this, [this, character, hero, shownPrices] {
        shownPrices();
        if (IsSquireMuster(*character)) return BuySquireMusterButton(character, "gold");
        BuyButton(character, "gold", hero);
    });
    // Without a silver price the button gets no action and is disabled, and the "-1" written above
    // is cleared. Nothing needs enabling in the other branch, as the cell has only just been
    // spawned.
    if (character->silverCost == -1) {
        if (const auto silver = Part(cell, "BuyButtonSilver").As<Button>()) silver->SetInteractable(false);
        Write(cell, "silverCost", {});
    } else {
        Rewire(cell, "BuyButtonSilver", this, [this, character, hero, shownPrices] {
            shownPrices();
            BuyButton(character, "silver", hero);
        });
    }
    ViewContents(cell, character);
    // The Squire Muster modal does not go through OpenOffer, so its price and ownership are
    // written here, as the list arrives, and not when it is opened.
    if (IsSquireMuster(*character)) ShowSquireMusterOffer(*character);
}

void PieceMealManager::ShowSquireMusterOffer(const Character& character) {
    const auto& modal = ButtonManager_Modals::Reference;
    // The modals' manager and each of its three parts may be absent, and whatever is there gets
    // filled.
    if (!modal) return;
    if (modal->SquireMusterGoldCostText) modal->SquireMusterGoldCostText->SetNumber(character.goldCost);
    // With `owned` at 0 the purchase button shows, with 1 the icon does, and any other value hides
    // both.
    if (modal->squireMusterPurchaseButton) modal->squireMusterPurchaseButton->SetActive(character.owned == 0);
    if (modal->squireMusterOwnedIcon) modal->squireMusterOwnedIcon->SetActive(character.owned == 1);
}

void PieceMealManager::ViewContents(SceneObject& cell, Character* character) {
    const auto button = Part(cell, "ViewContents").As<Button>();
    if (!button) return;
    // Cleared before the kind is looked at, so a character of a kind not listed below leaves a
    // button that does nothing.
    button->onClick.RemoveAllListeners();
    switch (character->cardType) {
        case cardType::Mastermind:
            button->onClick.AddListener(this, [this, character] { BuyMastermind(character); });
            break;
        case cardType::Hero:
        case cardType::Villager:
        case cardType::Allies:
            // The two special groups are tested first, because their members share these card
            // types and would otherwise get the ordinary hero offer.
            if (IsSquireMuster(*character)) {
                button->onClick.AddListener(this, [] { Menu::Reference->OpenModal(Strings::modal_BuySquireMuster); });
            } else if (IsThreeD(*character)) {
                button->onClick.AddListener(this, [this, character] { Buy3DExpansion(character); });
            } else {
                button->onClick.AddListener(this, [this, character] { BuyHero(character); });
            }
            break;
        default: break;
    }
}
