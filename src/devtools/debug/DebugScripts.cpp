/*
 * Gives developers small components for trying out parts of the game by hand, from chest odds and
 * raid screens to the fan of a hand of cards. Settings act as the controls: OnEdited or OnFrame
 * reads them and calls the game's own singletons, when these exist. A one-shot flag goes through
 * std::exchange, which reads and clears it in one step, so one tick gives one run. The components
 * share no state with each other; what they change in common is the game's, such as
 * States::ActiveStates.
 */
#include "devtools/debug/DebugScripts.h"

#include "board/model/Gameboard.h"
#include "campaign/levels/CampaignRecords.h"
#include "campaign/raids/RaidRecords.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "campaign/rewards/RewardManager.h"
#include "campaign/rewards/UpdateUI_Prestige.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/chests/ChestContents.h"
#include "economy/shop/Shop.h"
#include "economy/store/PieceMealManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "prompts/gestures/DragHand.h"

// Leaves the setup as it came unless this is a debug build, the component exists and its testing
// flag is on. Only two numbers are replaced, and the world comes from highestMMLevel.
void UnitTest_Campaign::Apply(CampaignSetup& setup) {
    const Ref<UnitTest_Campaign> test = Reference;
    if (!Platform::IsDebugBuild() || !test || !test->testing) return;
    setup.highestServerLevel = test->highestServerLevel;
    setup.highestWorld = test->highestMMLevel;
}

// A frame of 0 or less means no frame: the source is emptied and the picture made fully
// transparent. Otherwise prestige 2 with frame 3 gives the source "Prestige/2/3".
void PresigeTest::OnEdited() {
    const int frame = UpdateUI_Prestige::ConvertLevelToFrame(levelSlider);
    if (prestigeFrame) {
        prestigeFrame->SetSource(frame <= 0 ? QString() : QString("Prestige/%1/%2").arg(prestigeSlider).arg(frame));
        prestigeFrame->SetColor(frame <= 0 ? QColor(255, 255, 255, 0) : QColor(Qt::white));
    }
    if (std::exchange(testNextFrameLevel, false)) nextFrameLevel = UpdateUI_Prestige::GetNextFrameLevel(currentLevel);
}

void UnitTest_ChestPercentages::OnEdited() {
    const Ref<Network_ChestPercentages> odds = FindAny<Network_ChestPercentages>();
    const std::pair<bool*, const QString*> kinds[] = {{&testUncommon, &chestType_Uncommon},
                                                      {&testCommon, &chestType_Common},
                                                      {&testRare, &chestType_Rare},
                                                      {&testUltraRare, &chestType_UltraRare}};
    for (const auto& [flag, kind] : kinds) {
        // The flag is cleared before the odds are looked at, so a tick is used up even when no
        // Network_ChestPercentages is found.
        if (std::exchange(*flag, false) && odds) odds->GetChestPercentages(*kind);
    }
}

void MyUnitTest::OnEdited() {
    const Ref<UpdateUI_Raids> raids = UpdateUI_Raids::Reference;
    // Without the raid screen nothing is read, so a one-shot flag ticked now stays set for a later
    // edit.
    if (!raids) return;
    // These three flags are not cleared: while one is on, every edit feeds the screen again, so
    // moving a slider shows at once.
    if (testHealthBar) raids->SetHealthbar(progressSlider, goalAmount);
    if (testLeaderboard) raids->SetLeaderBoard(json::Read<RaidInfoArray>(leaderboardJson).raidLeaderboard);
    if (testMMImage) raids->SetSetup(mastermind, CardDataBase::TitleOfScheme(1));
    if (std::exchange(testPlayerPlacement, false)) raids->SetPlayerPlacement(raidScore, raidPosition);
    if (std::exchange(testRaidReward, false)) {
        Menu::Reference->OpenModal("ChooseChest");
        raids->ChooseRaidRewardTest(chestChoice);
        raids->InitializeReward();
    }
    if (std::exchange(testRaidRewardSilver, false)) Menu::Reference->OpenModal("ChooseChest");
}

// Can be invoked from outside as well as from OnFrame, so it checks for a debug build itself. A
// name that gives no character leaves testCharacter null and opens nothing.
void StoreTest::TestHeroScreen() {
    if (!Platform::IsDebugBuild()) return;
    testCharacter = CardDataBase::GetCharacter(testCharacterName);
    if (testCharacter && PieceMealManager::Reference) PieceMealManager::Reference->BuyHero(testCharacter);
}

void StoreTest::OnFrame() {
    if (Platform::IsDebugBuild() && std::exchange(test, false)) TestHeroScreen();
}

void StoreTest::OnEdited() {
    // The build is checked first, so outside a debug build the flag keeps its value.
    if (Platform::IsDebugBuild() && std::exchange(testGetEnergyPrice, false) && Shop::Reference) {
        Shop::Reference->GetEnergyPrice();
    }
}

void QueueTest::OnStarted() {
    for (int value = 0; value < 10; ++value) queue.enqueue(value);
}

void LoadSprite::OnStarted() {
    const QString sprite = "CardTextures/" + CardDataBase::TitleOfUid(kCardUid);
    image->SetSource(sprite);
    // Keeps the source path, not the picture itself.
    sprites.push_back(sprite);
}

void AnimationTest::OnFrame() {
    // Set on every frame, so a change of speed takes hold while the clip plays.
    animation->speed = speed;
}

void ArrayTest::OnStarted() {
    for (const QString& name : spectators) names.push_back(name);
    // Takes out every name that equals kLeftOut exactly, case included; spectators itself is not
    // changed.
    names.RemoveIf([](const QString& name) { return name == kLeftOut; });
}

void DestroyDebug::OnDisabled() {
    LogLine("DestroyDebug: " + Object()->Name());
}

void DebugUpdate::OnEnabled() {
    LogLine("DebugUpdate enabled: " + Object()->Name());
}

void DebugUpdate::OnDisabled() {
    LogLine("DebugUpdate disabled: " + Object()->Name());
}

// 0.02 seconds gives "20.0 ms (50 fps)". A time of 0 gives 0 fps instead of a division by zero.
QString DisplayFPS::Format(float frameSeconds) {
    return QString::asprintf("%.1f ms (%.0f fps)", frameSeconds * 1000, frameSeconds > 0 ? 1 / frameSeconds : 0);
}

void DisplayFPS::OnFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows. It starts
    // at 0: steady frames of 20 ms give 2, then 3.8, then 5.42 ms. This runs on every frame, also
    // when the text is not written.
    deltaTime += (Clock::FrameTime() - deltaTime) * 0.1f;
    // A changed text is drawn, and a drawn frame has a time of its own: written every frame, the display would keep
    // a still screen drawing for good. A few times a second is as often as anyone reads it.
    sinceShown += Clock::FrameTime();
    if (shownOnce && sinceShown < kShowEverySeconds) return;
    shownOnce = true;
    sinceShown = 0;
    text->SetText(Format(deltaTime));
}

void DebugActiveStates::OnFrame() {
    // The copy comes before the clearing, so with both flags set in one frame the names are still
    // caught. They stay until the next copy, whatever happens to the shared list.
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

// Counts down to 0, holds 0 for a second card, then counts up. Six cards give 2, 1, 0, 0, 1, 2 and
// five give 2, 1, 0, 0, 1. A count of 0 gives an empty list.
List<int> DrawHandTest::ForwardSteps(int count) {
    List<int> steps;
    int step = (count - 1) / 2;
    bool rising = false, held = false;
    for (int card = 0; card < count; ++card) {
        steps.push_back(step);
        if (rising) {
            ++step;
        } else if (step > 0) {
            --step;
        } else if (!held) {
            held = rising = true;
        }
    }
    return steps;
}

void DrawHandTest::OnFrame() {
    const Ref<Gameboard> board = Gameboard::Reference;
    const int count = cards.size();
    if (!board || count == 0) return;
    // Both settings are overwritten on each frame from the number of cards. The angle is a whole
    // number: five cards with a maximum of 14 get 14 / 4 = 3 degrees each, and a spacing of 1.25.
    // A single card would divide by zero, so it has its own case.
    degrees = count < 2 ? degreesMax : degreesMax / (count - 1);
    handSpacing = count < 2 ? 1 : float(count) / float(count - 1);
    const List<int> steps = ForwardSteps(count);
    const QVector3D hand = board->handSlot->Position();
    for (int card = 0; card < count; ++card) {
        SceneObject& object = *cards[card];
        // The card is put back on the deck slot every frame; only the drag's original position and
        // rotation hold its place in the fan.
        object.SetPosition(board->deckSlot->Position());
        object.SetRotation(QQuaternion::fromEulerAngles(0, 180, 0));
        object.SetLocalScale(QVector3D(1.5f, 1.5f, 1.5f));
        Ref<DragHand> drag = object.Find<DragHand>();
        if (!drag) drag = object.Add<DragHand>();
        drag->originalPos = hand - QVector3D(-0.5f * (count - 1) * handSpacing, centerPosY, centerPosZ) -
                            QVector3D(handSpacing * card, upOffset * card, forwardOffset * steps[card]);
        // Centres the fan on 180 degrees: five cards at 3 degrees get 186, 183, 180, 177 and 174.
        drag->originalRot = QQuaternion::fromEulerAngles(0, (count - 1) * degrees / 2.f - card * degrees + 180, 0);
    }
}

void DestroyHandTest::OnStarted() {
    // From the last place to the first, so that the places still mean what they meant; an empty list does nothing.
    List<int> places = indices;
    std::ranges::sort(places, std::greater());
    // Works only on sorted places, as std::unique drops neighbours that are equal. A place given
    // twice would otherwise also remove the object that slid into it. With places 1, 3, 1 and four
    // objects, 3 and then 1 go, and the old 0 and 2 remain.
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

// A negative lastRelease_ means that no first release is waiting. A pair uses up both releases, so
// those at 1.0, 1.2 and 1.4 seconds count once, and the third starts a new pair. One that comes
// too late becomes the first of the next pair.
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
    // Rounded up and fixed before the loop, since each dequeue shrinks the queue. The first
    // release makes 11 values and moves 6; the next makes 6 and moves 3. The value just added
    // keeps the queue from being empty here.
    const int half = (queue_.size() + 1) / 2;
    for (int moved = 0; moved < half; ++moved) list.push_back(queue_.dequeue());
}
