/*
 * Records which functions of a named path ran, in what order and for which component. `Step` takes
 * the function's name from the call site, finds the tracer and passes the step to each path of
 * that name, ignoring case. Every frame also serves the flags that start or clear a path.
 */
#include "devtools/tracing/DebugPaths.h"

#include "engine/platform/Platform.h"

namespace {

/// "Class::Method" of a compiler's full signature.
QString FunctionNameOf(const std::source_location& caller) {
    QString name = QString::fromLatin1(caller.function_name());
    // Cuts the parameters, then the return type, then the class: "void Foo::Bar(int)" becomes
    // "void Foo::Bar", "Foo::Bar" and at last "Bar".
    name = name.left(name.lastIndexOf('('));
    return name.mid(name.lastIndexOf(' ') + 1).section("::", -1);
}

}  // namespace

void path::ExecuteStep(const QString& funcName, Component* script, const QString& info) {
    for (const Ref<stepOnPath>& step : stepsOnPath) {
        if (step->functionName.toUpper() != funcName.toUpper()) continue;
        step->executed = true;
        // A function that runs again overwrites its earlier place, so `order` tells of the latest
        // run since the path was cleared.
        step->order = index++;
        step->script = script;
        step->additionalInfo = info;
    }
}

void path::ClearSteps() {
    clear = false;
    index = 0;
    for (const Ref<stepOnPath>& step : stepsOnPath) {
        step->additionalInfo.clear();
        step->executed = false;
        step->script = nullptr;
        step->order = 0;
    }
}

void DebugPaths::Step(const QString& pathName, Component* script, const QString& additionalInfo,
                      std::source_location caller) {
    // Hands `caller` on, so the step is recorded under the function that called and not under this
    // overload.
    Step(QStringList{pathName}, script, additionalInfo, caller);
}

void DebugPaths::Step(const QStringList& pathNames, Component* script, const QString& additionalInfo,
                      std::source_location caller) {
    if (!Platform::IsDebugBuild()) return;
    const Ref<DebugPaths> tracer = FindAny<DebugPaths>();
    if (!tracer) return;
    for (const QString& name : pathNames) tracer->TakeStep(name, FunctionNameOf(caller), script, additionalInfo);
}

void DebugPaths::TakeStep(const QString& pathName, const QString& funcName, Component* script,
                          const QString& additionalInfo) {
    for (const Ref<path>& one : debugPaths) {
        if (one->name.toUpper() == pathName.toUpper()) one->ExecuteStep(funcName, script, additionalInfo);
    }
}

void DebugPaths::OnFrame() {
    for (const Ref<path>& one : debugPaths) {
        // The start flag falls even when no component is linked, so linking one later does not
        // start the path by itself.
        if (!std::exchange(one->startPath, false) || !one->pathStartScript) continue;
        const QByteArray method = one->pathStartFunction.toLatin1();
        // A name that the component does not have is not called.
        QMetaObject::invokeMethod(one->pathStartScript.Untyped(), method.constData());
    }
    // Clearing comes after the starts, so a path with both flags set loses the steps its start
    // method has just recorded.
    for (const Ref<path>& one : debugPaths) {
        if (one->clear) one->ClearSteps();
    }
}
