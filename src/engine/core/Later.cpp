/*
 * Holds back part of a scene until Build runs the deferred QML, which passes each object to
 * Append.
 */
#include "engine/core/Later.h"

#include <qqml.h>

#include <QQmlListReference>
#include <QQuickItem>
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"

QQmlListProperty<QObject> Later::Parts() {
    return {this, nullptr, &Later::Append, nullptr, nullptr, nullptr, nullptr, nullptr};
}

void Later::Append(QQmlListProperty<QObject>* list, QObject* part) {
    auto* later = static_cast<Later*>(list->object);
    if (!later->building_) ReportSceneFault(later, "declares an id, so QML builds it at once; give its objects none");
    later->made_.push_back(part);
    QQmlListReference into(later->parent(), "data");
    if (into.isValid()) into.append(part);
    // An object still owned by this Later would be deleted with it.
    if (part->parent() == later) part->setParent(later->parent());
}

List<QObject*> Later::Build() {
    // Set before the debug check, so a part skipped there also counts as built.
    if (std::exchange(built_, true)) return {};
    if (debugOnly_ && !Platform::IsDebugBuild()) return {};
    building_ = true;
    qmlExecuteDeferred(this);
    building_ = false;
    return std::exchange(made_, {});
}
