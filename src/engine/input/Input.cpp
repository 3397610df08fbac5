/*
 * Records window events in a queue and turns them into per-frame state for polling. The Recorder
 * installed by Watch appends changes and adds up the wheel; BeginFrame applies the changes in
 * order until one has to wait, then dispatches the pointer. Keys, buttons and touches therefore
 * hold still between frames, and the queue keeps what did not fit for the next one.
 */
#include "engine/input/Input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <deque>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"

namespace {

// down and up last for one frame, held from press to release; a key pressed this frame is in both
// down and held.
struct Switches {
    QSet<int> down, held, up;
};

struct Change {
    enum Kind { Key, Button, Move, Finger } kind;
    int code = 0;
    bool pressed = false;
    QVector2D position = {};
    TouchPhase phase = TouchPhase::Began;
    quint64 milliseconds = 0;
};

std::deque<Change> changes;
Switches keys, buttons;
// Outside the canvas until the first mouse or touch event.
QVector2D mousePosition{-1, -1};
List<Touch> touches;
quint64 buttonMilliseconds = 0;
float wheel = 0, wheelTurned = 0;
double lastInputTime = 0;

int KeyByPlace(const QKeyEvent& event) {
    struct Row {
        quint32 firstCode;
        QLatin1String keys;
    };
    static const Row kRows[] = {{10, QLatin1String("1234567890-=")},
                                {24, QLatin1String("QWERTYUIOP[]")},
                                {38, QLatin1String("ASDFGHJKL;'`")},
                                {52, QLatin1String("ZXCVBNM,./")}};
    static const bool kHasXkbCodes = qGuiApp->platformName() == "xcb" || qGuiApp->platformName() == "wayland";
    // The subtraction is unsigned, so a code below firstCode wraps to a huge number and fails the
    // range test. Code 26 gives 16 in the first row, past its 12 keys, then 2 in the second: E,
    // whatever the layout has there.
    for (const Row& row : kRows) {
        const quint32 place = event.nativeScanCode() - row.firstCode;
        if (kHasXkbCodes && place < row.keys.size()) return row.keys[place].unicode();
    }
    // Shift+Tab arrives as Backtab; folding it into Tab lets the release match the press even if
    // Shift changed in between.
    return event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
}

/// Writes down what reaches the window, and lets all of it through to Qt's own controls.
class Recorder : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isInputEvent()) FrameLoop::Wake();
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: RecordKey(*static_cast<QKeyEvent*>(event)); break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: RecordMouse(*static_cast<QMouseEvent*>(event)); break;
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: RecordTouch(*static_cast<QTouchEvent*>(event)); break;
            // Qt reports 120 per notch of an ordinary wheel, so 240 counts as 2.
            case QEvent::Wheel: wheelTurned += static_cast<QWheelEvent*>(event)->angleDelta().y() / 120.f; break;
            // Releases may not follow for what is still held, so they are queued here.
            case QEvent::TouchCancel:
            case QEvent::FocusOut: LetGoOfEverything(); break;
            default: break;
        }
        return false;
    }

private:
    static void RecordKey(const QKeyEvent& event) {
        if (!event.isAutoRepeat())
            changes.push_back({Change::Key, KeyByPlace(event), event.type() == QEvent::KeyPress});
    }

    static void RecordMouse(const QMouseEvent& event) {
        // Mouse events that Qt makes from touches are dropped, since RecordTouch already plays the
        // left button for the first finger.
        if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
        changes.push_back({event.type() == QEvent::MouseMove ? Change::Move : Change::Button,
                           int(event.button()),
                           event.type() == QEvent::MouseButtonPress,
                           Screen::FromWindow(event.position()),
                           {},
                           event.timestamp()});
    }

    void RecordTouch(const QTouchEvent& event) {
        if (event.type() == QEvent::TouchBegin) firstFinger_ = event.points().first().id();
        for (const QEventPoint& point : event.points()) {
            if (point.state() == QEventPoint::Stationary) continue;
            const QVector2D position = Screen::FromWindow(point.scenePosition());
            const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                                     : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                              : TouchPhase::Moved;
            changes.push_back({Change::Finger, point.id(), false, position, phase});
            if (point.id() != firstFinger_) continue;
            changes.push_back({phase == TouchPhase::Moved ? Change::Move : Change::Button,
                               Qt::LeftButton,
                               phase == TouchPhase::Began,
                               position,
                               {},
                               event.timestamp()});
        }
    }

    // Queued like real releases instead of clearing the sets, so that code which polls still sees
    // them as up.
    static void LetGoOfEverything() {
        for (int key : keys.held) changes.push_back({Change::Key, key, false});
        for (int button : buttons.held) changes.push_back({Change::Button, button, false, mousePosition});
        for (const Touch& touch : touches) {
            changes.push_back({Change::Finger, touch.id, false, touch.position, TouchPhase::Ended});
        }
    }

    int firstFinger_ = 0;
};

/// A switch changes at most once a frame, so that code which polls sees a quick tap as a press and then a release.
bool Flip(Switches& switches, const Change& change) {
    // If press and release arrive together, the press is applied now and the release gets false,
    // staying queued for the next frame.
    if (switches.down.contains(change.code) || switches.up.contains(change.code)) return false;
    if (change.pressed) {
        switches.down.insert(change.code);
        switches.held.insert(change.code);
    } else if (switches.held.remove(change.code)) {
        switches.up.insert(change.code);
    }
    return true;
}

// Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 4 and then 4 + 20 - 14 = 10.
// A finger that began or ended in this frame takes no more changes until the next.
bool MoveFinger(const Change& change) {
    const auto touch = std::ranges::find(touches, change.code, &Touch::id);
    if (touch == touches.end()) {
        // An unknown finger is added only by its beginning; its other changes are used up, as
        // waiting would block the queue.
        if (change.phase == TouchPhase::Began) touches.push_back({change.code, change.position, {}, change.phase});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    *touch = {change.code, change.position, touch->delta + change.position - touch->position, change.phase};
    return true;
}

/// Buttons let go one right after the other, with nothing in between, are let go in the same frame: some tools ask
/// for two buttons released together.
bool JoinsRelease(const Change& change) {
    return change.kind == Change::Button && !change.pressed && buttons.down.isEmpty() && !buttons.up.isEmpty();
}

/// False when the change has to wait for the next frame.
bool Apply(const Change& change) {
    if (change.kind == Change::Key) return Flip(keys, change);
    if (change.kind == Change::Finger) return MoveFinger(change);
    // Once a button has changed, later moves wait too, so mousePosition stays where the press or
    // release happened for that frame.
    if ((!buttons.down.isEmpty() || !buttons.up.isEmpty()) && !JoinsRelease(change)) return false;
    mousePosition = change.position;
    if (change.kind == Change::Button && change.milliseconds > 0) buttonMilliseconds = change.milliseconds;
    return change.kind == Change::Move || Flip(buttons, change);
}

}  // namespace

void Input::Watch(QWindow* window) {
    changes.clear();
    touches.clear();
    keys = buttons = {};
    mousePosition = {-1, -1};
    window->installEventFilter(new Recorder(window));
}

void Input::BeginFrame() {
    for (Switches* switches : {&keys, &buttons}) *switches = {{}, switches->held, {}};
    touches.RemoveIf([](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Must come before the queue is applied, because MoveFinger refuses a finger whose phase is
    // still Began.
    for (Touch& touch : touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};
    wheel = std::exchange(wheelTurned, 0);

    // Tested before the queue is drained. The first change that must wait stops the loop below,
    // and those behind it wait too, whatever their kind, which keeps the order of arrival.
    if (!changes.empty() || wheel != 0) lastInputTime = Clock::Time();
    while (!changes.empty() && Apply(changes.front())) changes.pop_front();
    if (Screen::Window()) Pointer::Dispatch();
}

double Input::MouseButtonTime() {
    // With stepped frames the time follows the clock, not the event stamps, which are in
    // milliseconds.
    return FrameLoop::IsStepped() ? Clock::Time() : buttonMilliseconds / 1000.0;
}

bool Input::KeyDown(Qt::Key key) {
    return keys.down.contains(key);
}

bool Input::KeyHeld(Qt::Key key) {
    return keys.held.contains(key);
}

bool Input::KeyUp(Qt::Key key) {
    return keys.up.contains(key);
}

bool Input::AnyKeyDown() {
    return !keys.down.isEmpty();
}

bool Input::IsTyping() {
    const QQuickItem* focused = Screen::Window()->activeFocusItem();
    // Text fields set this flag, so a focused button does not count as typing.
    return focused && focused->isVisible() && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool Input::MouseDown(Qt::MouseButton button) {
    return buttons.down.contains(button);
}

bool Input::MouseHeld(Qt::MouseButton button) {
    return buttons.held.contains(button);
}

bool Input::MouseUp(Qt::MouseButton button) {
    return buttons.up.contains(button);
}

QVector2D Input::MousePosition() {
    return mousePosition;
}

float Input::Wheel() {
    return wheel;
}

const List<Touch>& Input::Touches() {
    return touches;
}

double Input::SecondsSinceInput() {
    return Clock::Time() - lastInputTime;
}
