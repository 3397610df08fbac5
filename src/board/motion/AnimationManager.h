#pragma once

#include "engine/core/Component.h"

class ClipPlayer;

/// Turns the player's one animation-speed setting, 0.5 to 2, into the timings that the match reads.
class AnimationManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<AnimationManager> Reference;

    /// A factor on how long the client's steps stay on show.
    SETTING(float, promptMultiplier) = 0;
    /// The play-rate of clips.
    SETTING(float, animationSpeed) = 0;
    /// A factor on the speed at which cards steer home.
    SETTING(float, cardLerpSpeed) = 0;
    /// Seconds between the cards of a deal, and of a discard.
    SETTING(float, drawHandSpeed) = 0;
    SETTING(float, discardSpeed) = 0;
    /// Seconds that an arc flight takes.
    SETTING(float, discardTravelTime) = 0;
    SETTING(float, debugAnimationSpeed) = 0;

    AnimationManager();

    /// Stores the setting and applies it.
    Q_INVOKABLE void SetAnimationSpeed(float value);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void Apply(float value);
};

/// Lets the speed setting re-time the clips of its object.
class AnimationSpeed : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline List<Ref<AnimationSpeed>> instances;

    Ref<ClipPlayer> animation;

    /// Re-times every enabled instance.
    Q_INVOKABLE static void SetAnimationSpeed();
    Q_INVOKABLE void SetSpeed();

protected:
    void OnCreated() override;
    void OnEnabled() override { instances.push_back(this); }
    void OnDisabled() override { instances.Remove(this); }
};
