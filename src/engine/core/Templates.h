#pragma once

#include "engine/core/SceneObject.h"

class Later;
class QQmlComponent;
class QQmlEngine;

/// Called on a new object once its links are set and before its components are created.
using Prepare = std::function<void(SceneObject*)>;

/// Whether a spawn builds the template's `Later` parts with the rest, or leaves them to BuildLaterParts.
enum class LaterParts { Build, Leave };

/// Makes an object from the template at a resource path, such as "Prefabs/DebugCard". Its components have been created
/// and enabled when this returns. Without a parent it joins the active scene. Throws if the template is missing or
/// faulty, naming the file and the field.
Ref<SceneObject> Spawn(const QString& path, SceneObject* parent = nullptr, const Prepare& prepare = {},
                       LaterParts later = LaterParts::Build);
/// Begins compiling a template on QML's own thread, so that a Spawn of it later waits for less or not at all.
void PrepareTemplate(const QString& path);
/// The same for a `Component { … }` declared in a scene and linked with LINK(QQmlComponent, …).
Ref<SceneObject> Spawn(QQmlComponent* source, SceneObject* parent = nullptr, const Prepare& prepare = {},
                       LaterParts later = LaterParts::Build);
/// Builds the Later parts that a spawn has left in the tree, as if they had been built with it: links from afar are
/// set, links checked, and the new components created and enabled. Throws like Spawn.
void BuildLaterParts(SceneObject& root);
bool HasLaterParts(const SceneObject& root);
/// Builds a Later part marked `whenAsked`, and any parts inside it; nothing if it is built.
void BuildAskedPart(Later& part);
bool HasTemplate(const QString& path);

QQmlEngine& QmlEngine();
/// Drops the engine and the compiled templates. No scene may be loaded.
void CloseQmlEngine();

/// Fails the load under way, or reports an error when there is none.
void ReportSceneFault(const QObject* where, const QString& what);
/// The class's name, without what QML adds to it.
QString ClassOf(const QObject* object);
