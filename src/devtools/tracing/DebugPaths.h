#pragma once

#include <source_location>

#include "engine/core/Component.h"

/// A function that a path expects to be called. Scenes call it StepOnPath.
class stepOnPath : public SceneData {
    Q_OBJECT
    QML_NAMED_ELEMENT(StepOnPath)
public:
    SETTING(QString, functionName);
    SETTING(QString, additionalInfo);
    SETTING(bool, executed) = false;
    /// The component that reported the step.
    Ref<Component> script;
    SETTING(int, order) = 0;
};

/// A named sequence of expected calls, ticked off as the functions report themselves. Scenes call it TracedPath.
class path : public SceneData {
    Q_OBJECT
    QML_NAMED_ELEMENT(TracedPath)
public:
    SETTING(QString, name);
    LINKS(stepOnPath, stepsOnPath);
    /// The order number that the next ticked step receives.
    SETTING(int, index) = 0;
    OPTIONAL_LINK(Component, pathStartScript);
    /// A method of that component, called without arguments to start the path.
    SETTING(QString, pathStartFunction);
    SETTING(bool, startPath) = false;
    SETTING(bool, clear) = false;

    void ExecuteStep(const QString& funcName, Component* script, const QString& info);
    void ClearSteps();
};

/// The path tracer.
class DebugPaths : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(path, debugPaths);

    /// Called by code under trace, in a debug build: ticks the steps of that path that name the calling function.
    static void Step(const QString& pathName, Component* script, const QString& additionalInfo = {},
                     std::source_location caller = std::source_location::current());
    static void Step(const QStringList& pathNames, Component* script, const QString& additionalInfo = {},
                     std::source_location caller = std::source_location::current());
    void TakeStep(const QString& pathName, const QString& funcName, Component* script, const QString& additionalInfo);

protected:
    void OnFrame() override;
};
