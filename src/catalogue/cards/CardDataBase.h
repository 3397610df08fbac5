#pragma once

#include <QColor>
#include <array>
#include <functional>

#include "catalogue/cards/BoardSnapshot.h"
#include "catalogue/cards/Character.h"
#include "engine/core/Component.h"

struct profileStruct;

/// The catalogue of cards and characters, and every look-up in it.
///
/// The records live to the end of the program, so pointers to them may be kept. A query for one record gives null
/// where nothing matches, so that a caller sees a name or number from outside that the catalogue lacks; there is no
/// stand-in record. A miss for a number is -1, for a text the empty text. Texts are compared exactly unless a query
/// says otherwise.
class CardDataBase : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList orderedCharacterNames READ OrderedNames WRITE SetOrderedNames)
public:
    static inline Ref<CardDataBase> Reference;
    static inline List<CardDB*> cards;
    static inline List<Character*> characterList;
    /// The order in which the collection shows the heroes' alternative art.
    List<kzrCharacter> orderedCharacterNames;

    /// Fills the lists, with nothing owned or priced.
    static void InitializeTessaranCards();
    /// Recomputes what the player may use and owns, and refreshes the lists that follow from it.
    static void SetOwnedCards(const profileStruct& data);

    // One card, by title.

    /// Also finds a character's first card by its roster member's name, in any letter case.
    static CardDB* GetCard(const QString& cardName);
    static CardDB* GetCharacterCard(const QString& characterName);
    /// Also answers for an epic mastermind, whose name no card bears.
    static int GetCardAttack(const QString& cardName);
    static int GetCardCost(const QString& cardName);
    static int GetCardFocus(const QString& cardName);
    static cardType GetCardType(const QString& cardName);
    static kzrCharacter GetCharacterType(const QString& cardName);
    static expansion GetExpansionOfCard(const QString& cardName);
    static QString GetCardUID(const QString& cardName);
    static List<villainAbility> GetVillainAbility(const QString& cardName);
    static heroAbility GetHeroAbility(const QString& cardName);
    static int GetSchemeNumber(const QString& name);

    // The titles of the cards that the match knows by number.

    /// Of the three cards numbered 2, this gives the officer.
    static QString TitleOfUid(int uid);
    static QString TitleOfScheme(int schemeIntValue);
    static QString TitleOfMastermind(int mmServerValue);
    /// Counts from 1.
    static QString TitleOfSpecialVillager(int number);

    // Alternative art. A `name` that is already a number stands for itself.

    static CardDB* GetCardWithRareId(const QString& id);
    static CardDB* GetCardWithUltraRareId(const QString& id);
    static int GetRareCardId(const QString& name);
    static int GetUltraRareCardId(const QString& name);
    static QString GetRareCardIdString(const QString& name);
    static QString GetUltraRareCardIdString(const QString& name);
    static QString GetUltraRareCardIdWithID(const QString& rareId);
    /// The title of the card with this rare or ultra-rare id.
    static QString GetRareCardName(const QString& id);
    static QColor GetRareTintColor(const QString& id);

    // Lists of cards, in catalogue order.

    static List<QString> GetCardNames();
    static List<QString> GetVillainNames();
    static List<QString> GetHenchMenNames();
    static List<QString> GetVillagerNames();
    /// Heroes and allies.
    static List<QString> GetHeroCardNames();
    static List<QString> GetExpansionCards(expansion filter);
    static List<QString> GetVillainsWithAsterisk();
    /// By the roster member's name, in any letter case.
    static List<QString> GetCharacterCardNames(const QString& characterName);
    /// The first four cards of the roster member of this name; null where it has fewer.
    static std::array<CardDB*, 4> GetCharacterCards(const QString& characterName);
    /// The names of the cards, then of the characters, that a campaign world unlocks.
    static List<QString> GetPurchaseDependencies(int campaignWorld);
    /// The schemes that the player may choose.
    static List<CardDB*> GetSchemeCards(bool solo);
    static List<CardDB*> GetAllSchemeCards(bool solo = false);

    // The roster members that have cards of a type. Every expansion is listed, whichever is asked for.

    static List<kzrCharacter> GetVillainNames(expansion);
    static List<kzrCharacter> GetHeroNames(expansion);
    static List<kzrCharacter> GetHenchMenNames(expansion);
    static List<kzrCharacter> GetAlliesNames(expansion);

    // Characters.

    static List<QString> GetCharacterNames();
    static List<QString> GetHeroNames();
    static List<Character*> GetHeroes();
    static List<Character*> GetVillains();
    /// The masterminds that the player may choose, normal and epic.
    static List<Character*> GetMastermindCards();
    static List<Character*> GetAllMastermindCards();

    static Character* GetCharacter(kzrCharacter member, bool epic);
    /// By the roster member's name. For a mastermind this is the epic record.
    static Character* GetCharacter(const QString& characterName);
    static Character* GetCharacter(int itemId, bool ignoreEpic);
    /// A character of any type, by display name.
    static Character* GetHero(const QString& heroName);
    static QString GetNameOfCharacter(kzrCharacter member);
    /// By display name, in any letter case.
    static kzrCharacter GetNameOfCharacter(const QString& name);
    /// By the roster member's name, in any letter case.
    static kzrCharacter GetKZRNameOfCharacter(const QString& name);
    static expansion GetExpansionOfCharacter(kzrCharacter member);
    static characterSize GetSize(kzrCharacter member);
    static characterSize GetSize(const QString& character);
    /// Answers only for the heroes of the core set and Amberfell, and for Ysmay.
    static QString GetFirstNameOfCharacter(const QString& characterName);
    static QString GetMastermindByCampaignWorld(int campaignWorld);

    // Values that depend on the running match.

    /// Set by the board for as long as it exists.
    static inline std::function<BoardSnapshot()> readBoard;
    /// The hero that the villain at a slot of "city" or "hq" holds.
    static QString GetCapturedCardName(int index, const QString& location);
    /// The attack of a villain whose printed attack is an asterisk; -1 for any other card.
    static int GetAsteriskCardAttack(const QString& cardName, int index, const QString& location);

protected:
    void OnCreated() override;

private:
    QStringList OrderedNames() const;
    void SetOrderedNames(const QStringList& members);
};
