#pragma once

#include <QQueue>

#include "engine/core/Component.h"

class Label;

/// Says in the log when its card goes away. The board puts it on the cards that a villain or the HQ holds captive,
/// which only show, in every build.
class DestroyDebug : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDisabled() override;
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
    float deltaTime = 0;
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
