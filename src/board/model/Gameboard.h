#pragma once

#include <array>
#include <optional>

#include "board/model/Card.h"
#include "board/model/Location.h"
#include "engine/core/Component.h"

class Button;
class GameSummary;
class Label;
class Particles;
class PositionStates;
class SelectionManager;
class SlotSelection;
class States;
struct AddVillainToHQ;
struct alliesData;
struct BoardSnapshot;
struct CaptureHostageData;
struct FilterVillainDeckData;
struct GSData;
struct HQToVorrakData;
struct multipleBystanders;
struct UpdateHQData;
struct VictoryPoints;
struct VillagerTypeArray;
struct VillainDeckDraw;

/// The client's picture of a match: which card object stands in each place. It decides nothing; an area follows the
/// server by destroying its cards and making new ones. An absent array leaves its area as it is.
///
/// Its code is in Gameboard.cpp, seats/GameboardSeats.cpp, city/GameboardCity.cpp and its neighbours, and
/// hq/GameboardHQ.cpp.
class Gameboard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Gameboard> Reference;

    // Anchors. The city and the HQ count from the right.
    LINKS(SceneObject, citySlots);
    LINKS(SceneObject, hqSlots);
    LINK(SceneObject, mastermindSlot);
    LINK(SceneObject, mastermindGameOverSlot);
    LINK(SceneObject, schemeSlot);
    LINK(SceneObject, officerSlot);
    LINK(SceneObject, stackSlot);
    LINK(SceneObject, handSlot);
    LINK(SceneObject, playedSlot);
    LINK(SceneObject, discardSlot);
    LINK(SceneObject, deckSlot);
    LINK(SceneObject, hqDeckSlot);
    LINK(SceneObject, villainDeckSlot);
    LINK(PositionStates, addToDiscardParent);
    LINK(SceneObject, addToDiscardSlot);

    // The markers by which a prompt asks for a city space.
    OPTIONAL_LINK(SlotSelection, citySlotSelection);
    LINKS(SelectionManager, citySlotSelections);

    // Seats and spectators.
    LINKS(SceneObject, usernames);
    LINK(SceneObject, turnArrow);
    LINK(SceneObject, spectatorExitButton);
    LINK(SceneObject, helpButton);
    LINK(SceneObject, spectatorTimerObject);
    LINK(Label, spectatorTimerText);
    LINK(Label, spectatorsCountText);
    LINK(Label, spectatorsCountTextPlayer);
    LINK(Label, spectatorSidePanelCountText);
    LINK(Label, spectatorSidePanelUserNamesText);

    // Labels and controls.
    LINK(GameSummary, gSummary);
    LINK(Label, timerTxt);
    LINKS(Label, hqCardsLeftTxt);
    LINKS(Label, villainCardsLeftTxt);
    LINK(Button, endTurnButton);
    LINK(States, hqDeckStates);
    LINK(States, villainDeckStates);
    LINK(States, realityShiftStates);
    LINK(States, allyStates);
    LINK(States, gameBoardAspectRatioStates);
    LINKS(SceneObject, allyPileUIObjects);
    LINK(Particles, alliesParticles);

    Ref<SceneObject> mastermind, scheme, officer;
    /// The local player's cards.
    List<Card> hand, played, discard, handReorderBackup;
    /// Empty until the city is first built, then one entry a space.
    List<Card> cityList;
    List<Card> hqList = List<Card>(board::kSlots);
    /// Pile i stands above HQ slot 4 - i.
    List<Card> alliesList;
    /// By slot: the card that the villain there holds captive.
    List<Card> cityHeroList = List<Card>(board::kSlots), capturedCardHQList = List<Card>(board::kSlots);

    // The villager cards that each place holds, and their names in the server's order.
    List<BystanderList> cityBystanderList = List<BystanderList>(board::kSlots);
    List<BystanderList> hqBystanderList = List<BystanderList>(board::kSlots);
    List<Card> mBystanderList;
    List<QString> city0Villagers, city1Villagers, city2Villagers, city3Villagers, city4Villagers;
    List<QString> hq0Villagers, hq1Villagers, hq2Villagers, hq3Villagers, hq4Villagers;
    List<QString> mastermindVillagers;

    // What some schemes add.
    List<int> vorrakAttack;
    List<QString> vorrakVillains;
    List<int> darkPortals;
    List<int> destroyedCity = List<int>(board::kSlots);
    List<Ref<SceneObject>> darkPortalsList, destroyedCityList;

    /// Everything made for this match, to be destroyed with it.
    List<Ref<SceneObject>> gameSceneObjects;
    /// The indexes that the player has picked so far in the prompt on show.
    List<int> promptSelections;
    List<QString> names, spectatorsList;
    /// The player has asked to see the allies in place of the HQ.
    bool showAlliesSelectionWindow = false;

    // Cards and their places.

    /// A faceless card on the table, registered in `gameSceneObjects`.
    Ref<SceneObject> MakeCard(QVector3D position, const QQuaternion& rotation = board::kFaceUp, float scale = 1);
    /// The same with the plain face of that name.
    Ref<SceneObject> MakeCard(const QString& cardName, QVector3D position, const QQuaternion& rotation = board::kFaceUp,
                              float scale = board::kCardScale);
    /// The same, face down on the villain deck.
    Ref<SceneObject> TakeFromVillainDeck(const QString& cardName);
    /// A card in the local player's skin, resting where it is made.
    Ref<SceneObject> SpawnCard(const QString& cardName, QVector3D spawnPos, QVector3D scale,
                               const QQuaternion& rotation);

    /// -1 for the officer, the scheme, knocked-out and escaped cards, and whatever is in no list.
    int GetIndex(const SceneObject* obj) const;
    /// The word that the server knows the place by.
    QString GetLocation(const SceneObject* obj) const;
    location GetLocationEnum(const SceneObject* obj) const;
    int GetAlliesIndex(const QString& name) const;
    bool WoundsInHand() const;
    /// How far a villager card lies from the anchor of its place; subtract it.
    static QVector3D BystanderOffset(float step, int index);
    List<QString>& CityVillagers(int space);
    List<QString>& HQVillagers(int slot);

    void BackUpHandForReorder() { handReorderBackup = hand; }
    void RestoreHandFromBackup() { hand = std::exchange(handReorderBackup, {}); }
    void DestroyGameSceneObjects();
    void FindAndDestroyGameSceneObjects();

    // Seats. Arrays are by seat.

    void SetUpCardsAndBoard(const List<int>& cards, const List<int>& boards, const List<int>& avatars,
                            const List<int>& frames, const List<int>& levels, List<int> prestiges);
    void SetAttackRecruitFX(const List<int>& attackEffects, const List<int>& recruitEffects);
    /// Also finds the local seat.
    void SetUsernames(int turn, const List<QString>& seatNames, const List<int>& points);
    void SetSpectator(bool isSpectator);
    void SetSpectatorCount();
    void UpdateSpectators(const QString& message);
    /// Shows that seat's play-mat and sleeves, and asks for its piles.
    void SwitchViews(int seat);
    void SetTurn(float turnTime, bool showMyTurn);
    Q_INVOKABLE void CloseYourTurn();
    void ShowTurnAvatars();
    void UpdatePlayerVictoryPoints(const List<int>& points);
    void SetVictoryPointsForAllPlayers(const VictoryPoints& data);
    bool canShowPowerUpsButton() const;

    // The city.

    void SetUpCity(const List<QString>& city);
    void SetUpCityHeroes(const std::optional<List<QString>>& heroes);
    void SetVillainDeckCount(int count);
    /// Queues the steps that show the draw described by a VillainDeckDraw text.
    void DrawVillainFix(const QString& message);
    void DrawVillainFix(const QString& drawn, const List<QString>& city, const List<QString>& heroes);
    void DrawVillainCard(const VillainDeckDraw& data);
    void DrawVillain(const QString& drawn, const List<QString>& city, const std::optional<List<QString>>& heroes);
    void CaptureHostage(const CaptureHostageData& data);
    /// The entry for a city space: a villain resting there, or no card for an empty name.
    Card MakeCityCard(const QString& name, int space);

    // Villagers.

    void SetUpBystanders(const std::optional<List<int>>& counts, int masterCount);
    void SetUpCityBystanders(const std::optional<List<int>>& counts);
    void SetUpMasterBystanders(int count);
    void UpdateGuildVillains(const std::optional<List<int>>& counts);
    void AddVillainBystanders(int slot, int count, const SceneObject* anchor);
    void ClearCityBystanders();
    void ClearMastermindBystanders();
    void ClearHQBystanders();
    void SetCityVillagerTypes(const List<VillagerTypeArray>& types);
    void SetHQVillagerTypes(const List<VillagerTypeArray>& types);
    void SetMMVillagerTypes(const List<QString>& villagers) { mastermindVillagers = villagers; }
    void AddBystanderToVillain(const QString& message);
    Routine SpawnMultipleBystanders(List<multipleBystanders> arrivals);
    void TiltVillainForBystander(int place);
    void TiltVillainForBystanderHQ(int slot);

    // Schemes.

    void UpdateScheme(const GSData& data);
    void SetVorrakAttack(const std::optional<List<int>>& values);
    void UpdateVorrakVillains(const std::optional<List<QString>>& villains);
    void HqHeroToVorrak(const HQToVorrakData& data);
    void UpdateDestroyedCity(const List<int>& flags);
    void SetUpDarkPortals(const std::optional<List<int>>& portals);
    void AddTacticToMasterMind(int amountAdded);
    void AddCardsToVillainDeck(const FilterVillainDeckData& data);
    void AddCardsToHeroDeck(const FilterVillainDeckData& data);

    // The HQ and the allies.

    void SetHQ(const List<QString>& heroes);
    /// The hero at `newIndex` is dealt in place of a knocked-out one.
    void SetHQ(const List<QString>& heroes, int newIndex);
    void UpdateHQ(const UpdateHQData& data, bool animate);
    void DrawHq(const List<QString>& heroes);
    void DrawHqIndices(const List<QString>& heroes, const List<int>& indices);
    /// Without indexes, every slot.
    void DestroyHQ(const std::optional<List<int>>& koIndicies = {});
    void SetHeroDeckCount(int count);
    void SwitchHQRareCards(int seat);
    void SetCapturedCardsHQ(const std::optional<List<QString>>& captured);
    void AddVillainToHQ(const ::AddVillainToHQ& data);
    void SetupAllies(const std::optional<List<alliesData>>& piles);
    void SetAlliesDeckCount(const List<int>& counts);
    bool canShowAlliesState() const;
    void ToggleAllyState(bool value);
    void ShowAlliesSelectionWindow();
    Routine AllyDrawFix(Ref<SceneObject> card, bool on);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// The place of an object, and its index there.
    std::pair<location, int> Locate(const SceneObject* obj) const;
    BoardSnapshot Snapshot() const;
    /// Destroys the entry's card and empties the entry.
    static void Vacate(Card& entry);
    static void DestroyAll(List<Card>& cards);
    static void DestroyAll(List<Ref<SceneObject>>& objects);
    /// Makes `slot` the place that the card returns to, and with `move` puts it there.
    static void RestAt(SceneObject& card, const SceneObject& slot, bool move);
    static void RefreshTwins();
    static void ShowDeckCount(int count, const List<Ref<Label>>& labels, Label& summary, States& looks);

    void ShowSeatPortrait(int seat, int frameId);
    void ShowSeatPoints(int seat, int points);
    Card MakeVillager(const QString& name, QVector3D from, QVector3D home, float scale);
    List<Card> StackVillagers(int count, const List<QString>& villagers, const SceneObject& anchor);
    void SetCaptives(List<Card>& captives, const List<Card>& captors, const List<Ref<SceneObject>>& anchors,
                     const List<QString>& captured);
    Ref<SceneObject> PlaceMarker(const QString& path, QVector3D position);
    /// A hero face down on the hero deck, entered as the card of a slot.
    Ref<SceneObject> TakeFromHeroDeck(const QString& name, int slot);
    void DealHero(const QString& name, int slot, bool singleDraw);

    Ref<SceneObject> city4Debug;
};
