#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlListProperty>

#include "engine/core/List.h"

/// A part of a scene that is built after the rest when the scene is loaded in stages (Scenes::LoadStaged), and with it
/// otherwise. What it holds goes into the item that it is declared in, as if it were declared there, after that item's
/// own children: so it comes last.
///
///     MenuShell {
///         LoginScreen {}
///         Later { MainScreen {} }
///     }
///
/// What it holds may use the ids of its file, but declares none: QML would build it at once. Nothing outside it may
/// link into it; what it holds may link into the managers outside it, as a scene loaded over another does.
///
/// A part marked `debugOnly` is made only in a debug build: the players' client never builds the developer tools that
/// it holds, so that they take no memory there and no road can reach them.
///
/// A part marked `whenAsked` is left out of every stage and built by BuildAskedPart, for a large view that few players
/// open: the code that asks for it fills the managers' links into it.
class Later : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> parts READ Parts)
    Q_PROPERTY(bool debugOnly MEMBER debugOnly_)
    Q_PROPERTY(bool whenAsked MEMBER whenAsked_)
    Q_CLASSINFO("DefaultProperty", "parts")
    Q_CLASSINFO("DeferredPropertyNames", "parts")
public:
    using QObject::QObject;

    QQmlListProperty<QObject> Parts();
    bool IsBuilt() const { return built_; }
    /// Whether it is to be built only when asked, and has not been.
    bool IsWaiting() const { return whenAsked_ && !asked_; }
    void Ask() { asked_ = true; }
    /// Makes what it holds, once, and returns it; nothing when the part is for a debug build and this is none.
    List<QObject*> Build();

private:
    static void Append(QQmlListProperty<QObject>* list, QObject* part);

    List<QObject*> made_;
    bool built_ = false, building_ = false, debugOnly_ = false, whenAsked_ = false, asked_ = false;
};
