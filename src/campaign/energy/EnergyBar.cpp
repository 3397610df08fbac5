/*
 * Draws a row of energy slots and runs the countdown to the next point of energy. SetEnergy stores
 * the figures, and Draw turns them into a state for each slot. Draw first gathers the slots from
 * the tube again, so those made by an earlier draw are reused instead of made twice. The countdown
 * runs apart from the bar, a second at a time, and asks the profile for the energy when it reaches
 * zero.
 */
#include "campaign/energy/EnergyBar.h"

#include "engine/core/Clock.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"
#include "net/account/Profile.h"

namespace {

// In seconds, despite the name. Up to 30 the text reads "30s"; from there on minutes are rounded,
// and 31 seconds already give "0h 1m", so "0h 0m" does not appear.
constexpr double kMinutesFrom = 30;

}  // namespace

// Rebuilds the list from the tube's children in their order, which is the order of the slots. A
// child without States is passed over.
void EnergyBar::Initialize() {
    const Ref<SceneObject> tube = Object()->Child("tube");
    if (!tube) throw StepError(Object()->Name() + " has no tube");
    energySlots.clear();
    for (int k = 0; k < tube->ChildCount(); ++k)
        if (const auto slot = tube->Child(k)->Find<States>()) energySlots.push_back(slot);
}

void EnergyBar::SetEnergy(int availableEnergy, int maxEnergy, qint64 refillTime, int cost) {
    energyAvailable = availableEnergy;
    energyTotal = maxEnergy;
    nextRefillTime = refillTime;
    energyCost = cost;
    known_ = true;
    if (IsRunning()) Draw();
}

void EnergyBar::Draw() {
    const int availableEnergy = energyAvailable, maxEnergy = energyTotal, cost = energyCost;
    const qint64 refillTime = nextRefillTime;
    Initialize();
    // Slots are made as the most energy grows, and kept, hidden, if it shrinks.
    const int wanted = std::clamp(maxEnergy + 1, 0, kMostSlots);
    // With a most of 5, six slots are wanted, so a tube that holds four gains two.
    for (int made = int(energySlots.size()); made < wanted; ++made) {
        const Ref<SceneObject> object = Spawn(slot, Object()->Child("tube").Get());
        const Ref<States> states = object->Find<States>();
        if (!states) throw StepError("an energy slot has no states");
        energySlots.push_back(states);
    }
    // States found on some other object are not the bar's own and are left alone.
    const Ref<States> own = Object()->Find<States>();
    if (availableEnergy > 0 && own && own->Object() == Object()) own->OpenState("energy");

    // With 3 of 5 energy and a cost of 2, slot 0 is ready, 1 and 2 will be used, 3 counts down, 4
    // is used and 5 can be bought.
    for (int i = 0; i < energySlots.size(); ++i) {
        States& slot = *energySlots[i];
        SceneObject& object = *slot.Object();
        // An earlier draw with a smaller most may have hidden this slot.
        object.SetActive(true);
        // Slots come in pairs that face each other.
        if (i % 2 == 1 && object.LocalScale().x() > 0) {
            // Reached only while the x scale is positive, so a redraw does not turn the slot back.
            const QVector3D scale = object.LocalScale();
            object.SetLocalScale({-scale.x(), scale.y(), scale.z()});
            // The countdown under it still reads from left to right.
            if (const auto timer = object.Descendant("timer")) {
                const QVector3D own = timer->LocalScale();
                timer->SetLocalScale({-own.x(), own.y(), own.z()});
            }
        }
        // Wide, for a cost at either end of its range.
        if (i < availableEnergy) slot.OpenState(i >= qint64(availableEnergy) - cost ? "willbeused" : "ready");
        if (i == availableEnergy) {
            slot.OpenState("countdown");
            if (const auto timer = object.Descendant("timer"))
                if (const auto countdown = timer->Find<TimeStampCountdownSimple>())
                    countdown->SetCurrentTime(std::max(0.0, double(refillTime) - Clock::UtcNow()), "");
        }
        if (i > availableEnergy && i < maxEnergy) slot.OpenState("used");
        // Has to follow the countdown test: at 5 of 5, slot 5 matches both and must end up as the
        // one for sale.
        if (i == maxEnergy) slot.OpenState("purchaseable");
        if (i > maxEnergy) object.SetActive(false);
    }
}

void EnergyCountdown::SetCurrentTime(double timestamp) {
    timeStamp = timestamp;
    nowTime = Clock::UtcNow();
    currentTime = timestamp - nowTime;
}

QString EnergyCountdown::Format(double secondsLeft) {
    if (secondsLeft <= kMinutesFrom) return QString("%1s").arg(std::lrint(secondsLeft));
    // 5400 seconds are 90 minutes, which leave 30 past the hour: "1h 30m".
    const double minutes = std::fmod(secondsLeft / 60, 60);
    return QString("%1h %2m").arg(int(secondsLeft / 3600)).arg(std::lrint(minutes));
}

void EnergyCountdown::OnFrame() {
    if (countdownGroup) countdownGroup->SetActive(currentTime > 0);
    if (currentTime <= 0) {
        currentTime = 0;
        return;
    }
    if (countdownText) countdownText->SetText(Format(currentTime));
    timer += Clock::FrameTime();
    if (timer < 1) return;
    // Keeps the remainder: three frames of 0.4 seconds count one second and carry 0.2 over.
    timer -= 1;
    currentTime -= 1;
    if (currentTime > 0) return;
    timer = 0;
    if (countdownText) countdownText->SetText("0s");
    // Asked once per countdown, since later frames return at the top until a new time is set.
    Profile::Reference->GetEnergy(false);
}
