#include "devtools/debug/DebugScripts.h"

#include "campaign/rewards/RewardManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Logging.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

void DestroyDebug::OnDisabled() {
    LogLine("DestroyDebug: " + Object()->Name());
}

void DebugUpdate::OnEnabled() {
    LogLine("DebugUpdate enabled: " + Object()->Name());
}

void DebugUpdate::OnDisabled() {
    LogLine("DebugUpdate disabled: " + Object()->Name());
}

QString DisplayFPS::Format(float frameSeconds) {
    return QString::asprintf("%.1f ms (%.0f fps)", frameSeconds * 1000, frameSeconds > 0 ? 1 / frameSeconds : 0);
}

void DisplayFPS::OnFrame() {
    deltaTime += (Clock::FrameTime() - deltaTime) * 0.1f;
    text->SetText(Format(deltaTime));
}

void DebugActiveStates::OnFrame() {
    if (std::exchange(testing, false)) {
        names_.clear();
        for (const StateTest& state : States::ActiveStates) names_ << state.name;
    }
    if (std::exchange(clearActiveStates, false)) States::ActiveStates.clear();
}

void UnitTest_RewardManager::OnEdited() {
    if (!std::exchange(testReward, false)) return;
    const RewardData reward = RewardManager::GetRewardData(rewardString, "");
    rewardAmount = reward.rewardAmount;
    rewardType = reward.rewardType;
}

void DestroyHandTest::OnStarted() {
    // From the last place to the first, so that the places still mean what they meant; an empty list does nothing.
    List<int> places = indices;
    std::ranges::sort(places, std::greater());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const int place : places) {
        if (!hand.HasIndex(place)) continue;
        if (hand[place]) hand[place]->Destroy();
        hand.RemoveAt(place);
    }
}

void DestroyHandTest::OnFrame() {
    if (Input::MouseUp() && !promptList.empty()) promptList.RemoveAt(0);
}

void DoubleClickTest::OnPointerReleased() {
    const double now = Clock::Time();
    if (lastRelease_ >= 0 && now - lastRelease_ <= kDoubleClickSeconds) {
        ++doubleClicks;
        lastRelease_ = -1;
    } else {
        lastRelease_ = now;
    }
}

void ListToQueue::OnStarted() {
    for (int value = 0; value < 10; ++value) queue_.enqueue(value);
}

void ListToQueue::OnPointerReleased() {
    queue_.enqueue(number++);
    const int half = (queue_.size() + 1) / 2;
    for (int moved = 0; moved < half; ++moved) list.push_back(queue_.dequeue());
}
