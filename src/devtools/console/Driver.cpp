/*
 * Finds what is shown on screen and sends synthetic mouse, wheel and key events to the window, so
 * that they pass through Qt's normal event delivery. Locate turns a point, a field path or an
 * on-screen name into a position; the gestures are put together from MoveTo, Press and Release,
 * which share SendMouse. held_ carries the button's state from one mouse event to the next, and
 * wait_ is called after events so that the program can react. Get, Set and Call leave the screen
 * aside and reach a component's members by name.
 */
#include "devtools/console/Driver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegularExpression>

#include "engine/core/Reflection.h"
#include "engine/core/Screen.h"
#include "engine/core/Types.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

namespace {

constexpr int kDragSteps = 12;

QRectF RectOf(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

void CollectShown(QQuickItem& item, QRectF view, List<SceneObject*>& shown) {
    // Returning here leaves out the whole branch, since children of a hidden or fully transparent
    // item are not seen either.
    if (!item.isVisible() || item.opacity() == 0) return;
    auto* object = qobject_cast<SceneObject*>(&item);
    // The centre decides: in a clipping list that ends at y 100, a row from 90 to 120 has its
    // centre at 105 and is not shown.
    if (object && view.contains(RectOf(item).center())) shown.push_back(object);
    // view is this call's own copy, so the narrowing reaches the item's descendants but not its
    // siblings.
    if (item.clip()) view &= RectOf(item);
    for (QQuickItem* child : item.childItems()) CollectShown(*child, view, shown);
}

List<SceneObject*> ShownObjects() {
    List<SceneObject*> shown;
    CollectShown(*Screen::Canvas(), QRectF(QPointF(), Screen::WindowSize()), shown);
    return shown;
}

QString TextOf(const SceneObject* object) {
    if (const auto* label = qobject_cast<const Label*>(object)) return label->PlainText();
    const auto* control = qobject_cast<const Control*>(object);
    const auto* field = qobject_cast<const InputField*>(object);
    // A password field gives one asterisk for each character, so "abc" reads as "***" and the
    // password stays out of the console's answers.
    return !control ? QString() : field && field->password ? QString(field->Text().size(), '*') : control->Text();
}

/// What a click at the item's centre lands on, if that is the item, a part of it, or the control it is drawn on.
SceneObject* ReceiverOf(const QQuickItem* item) {
    QQuickItem* hit = Pointer::ItemAt(Screen::FromWindow(Driver::CentreOf(item)));
    while (hit && !qobject_cast<SceneObject*>(hit)) hit = hit->parentItem();
    // The loop above stops only at null or at a SceneObject, which makes the static_cast valid.
    auto* receiver = static_cast<SceneObject*>(hit);
    const auto* object = qobject_cast<const SceneObject*>(item);
    const bool related = receiver && (receiver->isAncestorOf(item) || (object && receiver->IsInside(object)));
    return related ? receiver : nullptr;
}

bool IsClickable(const QQuickItem* item) {
    // When a control receives the click, its IsInteractable decides; another receiver has to be
    // pickable. An item covered by something unrelated has no receiver and is not clickable.
    const SceneObject* receiver = ReceiverOf(item);
    const auto* control = qobject_cast<const Control*>(receiver);
    return control ? control->IsInteractable() : receiver && receiver->IsPickable();
}

/// The instance and the member that "Class.member" names.
std::pair<Component*, QString> Resolve(const QString& path) {
    // Only the first dot splits, so "Menu.a.b" means the member "a.b" of Menu. An unknown class
    // and a class without an instance give the same error.
    const QString className = path.section('.', 0, 0);
    const QMetaObject* type = TypeNamed(className);
    Component* instance = type ? Component::FindAnyOf(*type) : nullptr;
    if (!instance) throw StepError("there is no " + className);
    return {instance, path.section('.', 1)};
}

QMetaProperty FieldOf(const QObject& object, const QString& name) {
    const QMetaObject& type = *object.metaObject();
    const int index = type.indexOfProperty(name.toUtf8());
    if (index < 0) throw StepError(QString("%1 has no field %2").arg(type.className(), name));
    return type.property(index);
}

ulong Timestamp() {
    // Qt's event timestamps are in milliseconds.
    return static_cast<ulong>(Clock::Time() * 1000);
}

}  // namespace

List<ScreenItem> Driver::Items() const {
    List<ScreenItem> items;
    for (SceneObject* object : ShownObjects()) {
        const QString text = TextOf(object);
        const bool reacts = qobject_cast<Control*>(object) || object->IsPickable();
        // A decoration repeating the entry just before it is dropped: a button "Play" followed by
        // its label "Play" gives one entry. This relies on CollectShown listing parents ahead of
        // their children.
        const bool repeatsItsControl = object->decoration && !items.empty() && items.back().text == text;
        if (!reacts && (text.isEmpty() || repeatsItsControl)) continue;
        items.push_back({object->Name(), text, IsClickable(object), RectOf(*object), object});
    }
    return items;
}

bool Driver::Shows(const QString& text) const {
    return std::ranges::any_of(ShownObjects(),
                               [&](const SceneObject* object) { return TextOf(object).contains(text); });
}

QPointF Driver::CentreOf(const QQuickItem* item) {
    if (!item) throw StepError("there is nothing to point at");
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

QQuickItem* Driver::FindTarget(const QString& target) const {
    // A dot alone does not make a field path; the part before it must name a type, so a text such
    // as "Round 2. Fight" is still looked for on screen.
    if (target.contains('.') && TypeNamed(target.section('.', 0, 0))) {
        QObject* linked = Get(target).value<QObject*>();
        const auto* component = qobject_cast<Component*>(linked);
        QQuickItem* item = component ? component->Object() : qobject_cast<QQuickItem*>(linked);
        return item && item->isVisible() ? item : nullptr;
    }
    SceneObject* best = nullptr;
    for (SceneObject* object : ShownObjects()) {
        if (object->Name() != target && TextOf(object) != target) continue;
        // The first clickable match wins. Failing that, the last match is returned, so a plain
        // label can still be pointed at.
        if (IsClickable(object)) return object;
        best = object;
    }
    return best;
}

bool Driver::CanClick(const QString& target) const {
    const QQuickItem* item = FindTarget(target);
    return item && IsClickable(item);
}

QPointF Driver::Locate(const QString& target) const {
    // "100,250.5" is taken as a point and never reaches the search by name; a blank after the
    // comma would make it a name.
    static const QRegularExpression kPoint(R"(^(-?[\d.]+),(-?[\d.]+)$)");
    if (const auto point = kPoint.match(target); point.hasMatch()) {
        return {point.captured(1).toDouble(), point.captured(2).toDouble()};
    }
    const QQuickItem* item = FindTarget(target);
    if (!item) throw StepError("nothing on screen is called \"" + target + '"');
    return CentreOf(item);
}

void Driver::SendMouse(QEvent::Type type, QPointF point) {
    // A move has no button of its own; the one held down goes into the buttons argument, which is
    // what makes the move a drag. Press and Release therefore change held_ before they call this.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, Screen::Window()->mapToGlobal(point), button,
                      held_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(doubleClickTime_.value_or(Timestamp()));
    QCoreApplication::sendEvent(Screen::Window(), &event);
    wait_(0);
}

void Driver::MoveTo(QPointF point) {
    SendMouse(QEvent::MouseMove, point);
}

void Driver::Press(QPointF point) {
    held_ = true;
    SendMouse(QEvent::MouseButtonPress, point);
}

void Driver::Release(QPointF point) {
    held_ = false;
    SendMouse(QEvent::MouseButtonRelease, point);
}

void Driver::Click(QPointF point) {
    // The pointer arrives before the button goes down, so hover handling runs first, as with a
    // real mouse.
    MoveTo(point);
    Press(point);
    Release(point);
}

void Driver::DoubleClick(QPointF point) {
    // Every event until the reset carries this one time, so the waits between them cannot spread
    // the two presses beyond Qt's double-click interval.
    doubleClickTime_ = Timestamp();
    Click(point);
    Press(point);
    Release(point);
    doubleClickTime_.reset();
}

void Driver::Hold(QPointF point, float seconds) {
    MoveTo(point);
    Press(point);
    wait_(seconds);
    Release(point);
}

void Driver::Drag(QPointF from, QPointF to) {
    MoveTo(from);
    Press(from);
    // Dragging from x 0 to x 120 moves to 10, 20 and so on up to 120, so handlers see a path
    // instead of one jump and the last move is exactly on the target.
    for (int step = 1; step <= kDragSteps; ++step) MoveTo(from + (to - from) * step / kDragSteps);
    Release(to);
}

void Driver::TurnWheel(QPointF point, int notches) {
    MoveTo(point);
    // Qt counts a wheel's angle in eighths of a degree, and a usual notch is 15 degrees, hence
    // 120; 3 notches give 360.
    QWheelEvent event(point, Screen::Window()->mapToGlobal(point), {}, {0, notches * 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(Screen::Window(), &event);
    wait_(0);
}

void Driver::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Press and release are each followed by a wait, so code that polls the keys once a frame can
    // see the key down before it goes up.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(Screen::Window(), &event);
        wait_(0);
    }
}

void Driver::Type(const QString& text) {
    // Going by code points keeps a character beyond 16 bits whole instead of sending two
    // surrogates. Qt's letter keys have the upper-case codes, so "a" goes out as Key_A with the
    // text "a".
    for (const char32_t character : text.toUcs4()) {
        SendKey(QChar::toUpper(character), Qt::NoModifier, QString::fromUcs4(&character, 1));
    }
}

void Driver::Key(const QString& name) {
    const QKeySequence keys(name);
    // "Ctrl+K, Ctrl+C" parses as two combinations and is refused like an unknown name.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) throw StepError("there is no key \"" + name + '"');
    // The modifiers go down first and up last, as on a keyboard, so that code that watches them sees them held.
    const Qt::KeyboardModifiers modifiers = keys[0].keyboardModifiers();
    const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    const auto press = [&](QEvent::Type type) {
        for (const auto& [modifier, key] : held) {
            if (!modifiers.testFlag(modifier)) continue;
            QKeyEvent event(type, key, modifiers);
            QCoreApplication::sendEvent(Screen::Window(), &event);
        }
    };
    press(QEvent::KeyPress);
    SendKey(keys[0].key(), modifiers, {});
    press(QEvent::KeyRelease);
    wait_(0);
}

QVariant Driver::Get(const QString& field) {
    const auto [instance, name] = Resolve(field);
    // Lists are tried first so that their elements can be returned. An invalid reference means a
    // plain field or none at all, and FieldOf throws for the latter.
    const QQmlListReference links(instance, name.toUtf8());
    if (!links.isValid()) return FieldOf(*instance, name).read(instance);

    QVariantList linked;
    for (qsizetype i = 0; i < links.count(); ++i) linked.append(QVariant::fromValue(links.at(i)));
    return linked;
}

void Driver::Set(const QString& field, const QVariant& value) {
    const auto [instance, name] = Resolve(field);
    if (!FieldOf(*instance, name).write(instance, value)) throw StepError(field + " cannot take that value");
    // Reached only after a successful write, so the component reacts to the new value.
    instance->OnEdited();
}

QVariant Driver::Call(const QString& method, const QVariantList& arguments) {
    const auto [instance, name] = Resolve(method);
    return CallByName(instance, name, arguments);
}
