#include "journeys/ControlCheck.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QRegularExpression>

#include "engine/core/Component.h"
#include "engine/core/Listener.h"
#include "engine/core/Screen.h"
#include "engine/widgets/Button.h"

namespace {

/// A control that no listener answers, on purpose. `path` is the end of its path in the scene, whole names joined by
/// "/", where "*" stands for any part of a name.
struct Inert {
    const char* path;
    const char* reason;
};

const Inert kInert[] = {
    {"TacticLists/MastermindList_*/Dropdown_Tactic",
     "a developer's choice of the tactic that the next attack on the mastermind defeats: the match holds the list of "
     "the mastermind on the table outside any link, and the attack reads its choice"},
};

/// What a listener calls to give a tap its sound, which is no answer by itself.
const QStringList kFeedback = {"SoundController.", "UIGameButtons.ButtonSound"};

/// A QML type's class name carries the file's name and a number.
QString TypeName(const QObject& object) {
    static const QRegularExpression kSuffix("_QML(TYPE)?_\\d+$");
    return QString(object.metaObject()->className()).remove(kSuffix);
}

/// The names from the scene's root down, with the class and the place among its siblings for an unnamed object.
QString PathOf(const SceneObject& object) {
    QStringList names;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        const QString name = step->Name();
        names.prepend(!name.isEmpty() ? name : QString("%1[%2]").arg(TypeName(*step)).arg(step->SiblingIndex()));
    }
    return names.join('/');
}

/// What a record's links hold, and those of the records nested in it.
void CollectLinks(const QObject& record, QSet<const QObject*>& linked) {
    const QMetaObject& type = *record.metaObject();
    for (int index = 0; index < type.propertyCount(); ++index) {
        const QMetaProperty field = type.property(index);
        if (field.metaType() == QMetaType::fromType<QObject*>()) {
            if (const QObject* one = field.read(&record).value<QObject*>()) linked.insert(one);
        } else if (field.metaType() == QMetaType::fromType<QQmlListProperty<QObject>>() &&
                   QLatin1String(field.name()) != "nested") {
            const QQmlListReference list(const_cast<QObject*>(&record), field.name());
            for (qsizetype at = 0; at < list.count(); ++at) linked.insert(list.at(at));
        }
    }
    // A scene declares nested records inside the one that owns them.
    for (const QObject* child : record.children()) {
        if (qobject_cast<const SceneData*>(child) && !qobject_cast<const Component*>(child))
            CollectLinks(*child, linked);
    }
}

/// The objects that some component holds in a link.
QSet<const QObject*> Linked() {
    QSet<const QObject*> linked;
    for (const Component* component : Component::FindEveryOf(Component::staticMetaObject))
        CollectLinks(*component, linked);
    return linked;
}

/// A listener that only plays a sound answers nothing: the control sounds, and does nothing else.
bool IsFeedback(const Listener& listener) {
    return std::ranges::any_of(kFeedback, [&](const QString& call) { return listener.call.startsWith(call); });
}

/// Some event of the control has a listener of code, or one of the scene that does more than play a sound.
bool IsListenedTo(const Control& control) {
    return std::ranges::any_of(control.Events(), [](const AnyEvent* event) {
        return event->HasCodeListeners() || std::ranges::any_of(event->SceneListeners(), [](const Ref<Listener>& one) {
                   return one && !IsFeedback(*one);
               });
    });
}

/// A button answers by its listeners or its scene's handler. A field, toggle, slider or dropdown also answers when a
/// component links it: the component reads its value when another control asks for it, as a sign-in reads the name
/// and the password.
bool Answers(const Control& control, const QSet<const QObject*>& linked) {
    if (IsListenedTo(control)) return true;
    if (const auto* button = qobject_cast<const Button*>(&control)) return button->HasActivatedHandler();
    return linked.contains(&control);
}

bool IsInert(const QString& path) {
    return std::ranges::any_of(kInert, [&](const Inert& inert) {
        const QString end = QRegularExpression::escape(inert.path).replace("\\*", "[^/]*");
        return QRegularExpression("(^|/)" + end + '$').match(path).hasMatch();
    });
}

void CollectUnanswered(const QQuickItem& item, const QSet<const QObject*>& linked, QStringList& unanswered) {
    if (!item.isVisible() || item.opacity() == 0) return;
    if (const auto* control = qobject_cast<const Control*>(&item)) {
        if (control->IsLive() && control->IsInteractable() && !Answers(*control, linked)) {
            const QString path = PathOf(*control);
            if (!IsInert(path)) unanswered.append(path);
        }
    }
    for (const QQuickItem* child : item.childItems()) CollectUnanswered(*child, linked, unanswered);
}

}  // namespace

QStringList ControlCheck::Unanswered(const QString& menu, const QString& modal) {
    checked_ << menu << modal;
    QStringList unanswered;
    CollectUnanswered(*Screen::Canvas(), Linked(), unanswered);
    return unanswered;
}

QStringList ControlCheck::Unchecked(const QSet<QString>& seen) const {
    QStringList unchecked;
    for (const QString& place : seen) {
        if (!checked_.contains(place)) unchecked.append(place);
    }
    unchecked.sort();
    return unchecked;
}
