#pragma once

#include <QHash>
#include <QQueue>

#include "engine/core/Component.h"
#include "engine/core/List.h"

class Label;

/// Says in the log when its card goes away. The board puts it on the cards that a villain or the HQ holds captive,
/// which only show, in every build.
class DestroyDebug : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDisabled() override;
};

struct CampaignSetup;

/// Tries the campaign map with other progress than the server's, in a debug build.
class UnitTest_Campaign : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UnitTest_Campaign> Reference;

    SETTING(bool, testing) = false;
    SETTING(int, highestServerLevel) = 0;
    SETTINGS(int, unlimitedEnergy);
    SETTING(int, highestMMLevel) = 0;
    SETTING(int, amberfell) = 0;

    /// What the campaign map takes in place of the server's numbers, when testing.
    static void Apply(CampaignSetup& setup);

protected:
    void OnCreated() override { Reference = this; }
};

class Picture;

/// A prestige frame for a level, and the level of the next frame.
class PresigeTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Picture, prestigeFrame);
    SETTING(int, levelSlider) = 1;
    SETTING(int, prestigeSlider) = 0;
    SETTING(bool, testNextFrameLevel) = false;
    SETTING(int, currentLevel) = 1;
    SETTING(int, nextFrameLevel) = 0;

    void OnEdited() override;
};

/// Asks for the drop odds of each chest kind whose flag is set.
class UnitTest_ChestPercentages : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, testUncommon) = false;
    SETTING(bool, testCommon) = false;
    SETTING(bool, testRare) = false;
    SETTING(bool, testUltraRare) = false;
    SETTING(QString, chestType_Uncommon) = "Uncommon";
    SETTING(QString, chestType_Common) = "Common";
    SETTING(QString, chestType_Rare) = "Rare";
    SETTING(QString, chestType_UltraRare) = "UltraRare";

    void OnEdited() override;
};

/// The raid screen's parts, fed by hand.
class MyUnitTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, testHealthBar) = false;
    SETTING(int, goalAmount) = 5000;
    SETTING(int, progressSlider) = 0;
    SETTING(bool, testLeaderboard) = false;
    SETTING(QString, leaderboardJson);
    SETTING(bool, testMMImage) = false;
    SETTING(QString, mastermind);
    SETTING(bool, testPlayerPlacement) = false;
    SETTING(int, raidScore) = 0;
    SETTING(int, raidPosition) = 1;
    SETTING(bool, testRaidReward) = false;
    SETTING(int, chestChoice) = 0;
    SETTING(bool, testRaidRewardSilver) = false;

    void OnEdited() override;
};

struct Character;

/// The store's hero modal for a named character, and the energy price, on request in a debug build.
class StoreTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, testCharacterName);
    Character* testCharacter = nullptr;
    /// One-shot: opens the hero modal.
    SETTING(bool, test) = false;
    SETTING(bool, testGetEnergyPrice) = false;

    Q_INVOKABLE void TestHeroScreen();
    void OnEdited() override;

protected:
    void OnFrame() override;
};

class ClipPlayer;

/// A queue of 0 to 9, filled when it starts.
class QueueTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QQueue<int> queue;

protected:
    void OnStarted() override;
};

/// Shows the picture of a fixed card when it starts, and keeps it.
class LoadSprite : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int kCardUid = 1026;

    LINK(Picture, image);
    SETTINGS(QString, sprites);

protected:
    void OnStarted() override;
};

/// Plays its clips at the speed set.
class AnimationTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(ClipPlayer, animation);
    SETTING(float, speed) = 1;

protected:
    void OnFrame() override;
};

/// Copies the spectators' names into a list, less one.
class ArrayTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString kLeftOut = "Tester";

    SETTINGS(QString, spectators);
    SETTINGS(QString, names);

protected:
    void OnStarted() override;
};

/// A dictionary from texts to labels, with one entry.
class DictionaryTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Label, label);
    QHash<QString, Ref<Label>> DictionaryTestStringInt;

protected:
    void OnStarted() override { DictionaryTestStringInt.insert("hello", label); }
};

/// Says in the log when it is switched on or off.
class DebugUpdate : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The frame time and rate, smoothed.
class DisplayFPS : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, text);

    static QString Format(float frameSeconds);

protected:
    void OnFrame() override;

private:
    static constexpr float kShowEverySeconds = 0.5f;
    float deltaTime = 0;
    float sinceShown = 0;
    bool shownOnce = false;
};

/// Shows the open states of every state machine, for the console.
class DebugActiveStates : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList activeStates READ ActiveStateNames)
public:
    /// One-shot: copies the shared list.
    SETTING(bool, testing) = false;
    /// One-shot: empties the shared list.
    SETTING(bool, clearActiveStates) = false;

    QStringList ActiveStateNames() const { return names_; }

protected:
    void OnFrame() override;

private:
    QStringList names_;
};

/// Decodes a reward text as the screens do.
class UnitTest_RewardManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, testReward) = false;
    SETTING(QString, rewardString);
    /// The decoded reward: its amount and label.
    SETTING(int, rewardAmount) = 0;
    SETTING(QString, rewardType);

    void OnEdited() override;
};

/// Fans its cards out as a hand would be, from the deck slot, each with the hand's drag so that it settles there.
class DrawHandTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, player);
    SETTING(float, handSpacing) = 1;
    SETTING(float, forwardOffset) = 0.15f;
    SETTING(int, degrees) = 0;
    SETTING(int, degreesMax) = 14;
    SETTING(float, upOffset) = 0.01f;
    SETTING(float, centerPosY) = 0;
    SETTING(float, centerPosZ) = 0;
    LINKS(SceneObject, cards);

    /// How far each of n cards is pushed back: down to the middle, then up again.
    static List<int> ForwardSteps(int count);

protected:
    void OnFrame() override;
};

/// Destroys the hand objects at the given places, from the last place to the first.
class DestroyHandTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(SceneObject, hand);
    SETTINGS(int, indices);
    SETTINGS(int, promptList);

protected:
    void OnStarted() override;
    void OnFrame() override;
};

/// Counts a second release within 0.3 seconds as a double click.
class DoubleClickTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double kDoubleClickSeconds = 0.3;

    SETTING(int, doubleClicks) = 0;

protected:
    void OnPointerReleased() override;

private:
    double lastRelease_ = -1;
};

/// A queue filled with 0 to 9, and half of it moved into a list on each release.
class ListToQueue : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(int, list);
    SETTING(int, number) = 0;

protected:
    void OnStarted() override;
    void OnPointerReleased() override;

private:
    QQueue<int> queue_;
};
