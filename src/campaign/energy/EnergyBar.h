#pragma once

#include "engine/core/Component.h"

class Label;
class QQmlComponent;
class States;

/// One row of energy slots, each "ready", "willbeused", "countdown", "used" or "purchaseable". The row's child "tube"
/// holds the slots, made from `slot` as the player's most energy asks for them: one more than that, so that the next
/// slot to buy shows. A hidden bar only notes the energy, and makes and draws its slots when it is shown, keeping them
/// afterwards. A counting slot holds a "timer".
class EnergyBar : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Every bar of the scene, which the energy manager keeps up to date.
    static inline List<Ref<EnergyBar>> All;
    /// The most slots a bar shows: the stand-in sells them up to fifteen.
    static constexpr int kMostSlots = 16;

    LINK(QQmlComponent, slot);

    List<Ref<States>> energySlots;
    int energyAvailable = 0, energyTotal = 0, energyCost = 0;
    /// Unix seconds.
    qint64 nextRefillTime = 0;

    void Initialize();
    void SetEnergy(int availableEnergy, int maxEnergy, qint64 refillTime, int cost);
    /// Redraws with the last energy set.
    Q_INVOKABLE void SetCost(int cost) { SetEnergy(energyAvailable, energyTotal, nextRefillTime, cost); }

protected:
    void OnCreated() override { All.push_back(this); }
    void OnEnabled() override {
        if (known_) Draw();
    }
    void OnDestroyed() override { std::erase(All, Ref<EnergyBar>(this)); }

private:
    void Draw();

    bool known_ = false;
};

/// The text that counts down to the next point of energy, and asks for the energy when it gets there.
class EnergyCountdown : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<EnergyCountdown> Reference;

    OPTIONAL_LINK(Label, countdownText);
    /// Shown only while a point is on its way.
    OPTIONAL_LINK(SceneObject, countdownGroup);
    double timeStamp = 0, nowTime = 0;
    /// Seconds left; -1 before the first time is set.
    double currentTime = -1;
    float timer = 0;

    /// A Unix time; one in the past shows nothing.
    Q_INVOKABLE void SetCurrentTime(double timestamp);
    static QString Format(double secondsLeft);

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;
};
